#ifndef SPEAKERTESTFORM_H
#define SPEAKERTESTFORM_H

#include "comm/CommMessageLabel.h"
#include "systest/SysTestPage.h"

#include <QPointer>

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

    // The page's own toast over the whole page; a toast still shown fades out in 500 ms.
    void showMessage(const QString &text, int fontPx, int fadeInMs, int showMs, int fadeOutMs);
    void hideMessage(int fadeOutMs);

    QPushButton *playButton() const { return m_button; }
    QString testFile() const;
    CommMessageLabel *message() const { return m_message; }

public slots:
    void slotActionDealTest();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool testFileExists() const;

    QPushButton *m_button = nullptr;
    char m_testFile[64] = {};
    QPointer<CommMessageLabel> m_message;
};

#endif // SPEAKERTESTFORM_H
