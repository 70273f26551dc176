#ifndef MICTESTFORM_H
#define MICTESTFORM_H

#include "systest/SysTestPage.h"

class QPushButton;

// Factory test of the microphone: switches the controller's capture-and-playback loop (talk
// request for device 255) on and off, so that what the microphone hears comes out of the
// speaker. Leaving the page always switches the loop off.
class MicTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit MicTestForm(QWidget *parent = nullptr);

    void retranslateUi() override;

    QPushButton *loopButton() const { return m_button; }
    bool isLoopbackOn() const { return m_loopbackOn; }

public slots:
    void slotActionDealTest();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setLoopback(bool on);

    QPushButton *m_button = nullptr;
    bool m_loopbackOn = false;
};

#endif // MICTESTFORM_H
