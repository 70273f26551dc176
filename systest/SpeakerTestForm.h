#ifndef SPEAKERTESTFORM_H
#define SPEAKERTESTFORM_H

#include "systest/SysTestPage.h"

class QPushButton;

// Factory test of the speaker: "播放测试" asks the controller to play the sound file named by
// the card's test configuration (reloaded at every show); leaving the page stops it. A missing
// file is shown in red and a press then only shows a toast.
class SpeakerTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit SpeakerTestForm(QWidget *parent = nullptr);
    ~SpeakerTestForm() override;

    void retranslateUi() override;

    QPushButton *playButton() const { return m_button; }
    QString testFile() const;

public slots:
    void slotActionDealTest();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool testFileExists() const;

    QPushButton *m_button = nullptr;
    char m_testFile[64] = {};
};

#endif // SPEAKERTESTFORM_H
