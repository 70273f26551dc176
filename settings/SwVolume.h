#ifndef SWVOLUME_H
#define SWVOLUME_H

#include "comm/CommWidget.h"

class CommListItem;
class CommSlider;

// The monitor volume page of the settings menu: one row with the talk-volume slider (0 to
// 100 %). Letting go of the slider sends the value to the controller, whose reply gives a
// toast. The slider shows what the controller stored in the settings file: it is read again on
// every show.
class SwVolume : public CommWidget
{
    Q_OBJECT
public:
    explicit SwVolume(QWidget *parent = nullptr);

    void retranslateUi() override;

    CommListItem *volumeItem() const { return m_item; }
    CommSlider *slider() const { return m_slider; }
    int sliderWidth() const { return m_sliderWidth; }

public slots:
    void volumeEvent(int volume);
    void setRespEvent(bool success);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    CommListItem *createVolumeItem();
    // The stored talk volume on the slider (sends nothing).
    void showStoredVolume();

    int m_sliderWidth = 0;
    CommListItem *m_item = nullptr;
    CommSlider *m_slider = nullptr;
};

#endif // SWVOLUME_H
