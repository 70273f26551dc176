#ifndef SWVOLUME_H
#define SWVOLUME_H

#include "comm/CommRequestPage.h"

class CommListItem;
class CommSlider;

// The monitor volume page of the settings menu: one row with the talk-volume slider (0 to
// 100 %). Letting go of the slider sends the value to the controller, whose reply gives a
// toast. The slider shows what the controller stored in the settings file: it is read again on
// every show and after a refused change.
class SwVolume : public CommRequestPage
{
    Q_OBJECT
public:
    explicit SwVolume(QWidget *parent = nullptr);

    void retranslateUi() override;
    // The stored talk volume on the slider (sends nothing).
    void refreshViewData() override;

    CommListItem *volumeItem() const { return m_item; }
    CommSlider *slider() const { return m_slider; }
    int sliderWidth() const { return m_sliderWidth; }

public slots:
    void volumeEvent(int volume);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    CommListItem *createVolumeItem(QWidget *list);

    int m_sliderWidth = 0;
    CommListItem *m_item = nullptr;
    CommSlider *m_slider = nullptr;
};

#endif // SWVOLUME_H
