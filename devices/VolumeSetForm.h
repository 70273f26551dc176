#ifndef VOLUMESETFORM_H
#define VOLUMESETFORM_H

#include "comm/CommRequestPage.h"

class CommListItem;
class CommSlider;

// The volume page of one paired device: its intercom (talk) volume and its ring-tone volume,
// one slider each. Releasing a slider sends that volume; the busy panel waits 9 s for the
// reply. The page is built once and serves every device: the settings menu hands it the
// device number (setDevNo, which loads both values from the settings file) before it opens it.
class VolumeSetForm : public CommRequestPage
{
    Q_OBJECT
public:
    explicit VolumeSetForm(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

    CommSlider *talkSlider() const { return m_talkSlider; }
    CommSlider *ringSlider() const { return m_ringSlider; }

public slots:
    void slotActionVolumeChange(int volume);
    void slotActionRingVolumeChange(int volume);

private:
    CommSlider *addSliderRow(CommListItem *row);

    CommListItem *m_talkRow = nullptr;
    CommListItem *m_ringRow = nullptr;
    CommSlider *m_talkSlider = nullptr;
    CommSlider *m_ringSlider = nullptr;
    // False while stored values are put into the sliders: their changes then send nothing.
    bool m_loaded = false;
};

#endif // VOLUMESETFORM_H
