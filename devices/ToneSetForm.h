#ifndef TONESETFORM_H
#define TONESETFORM_H

#include "devices/DeviceSwitchPage.h"

class CommListItem;
class CommSwitchButton;

// The tone page of one paired device: its motion-detection tone, its call tone and the
// motion-detection mute, one switch each, sent in one request when the page is left after a
// toggle. The monitor camera (type 17) has no call button: its call tone switch is hidden, and
// its stored value is sent back unchanged.
class ToneSetForm : public DeviceSwitchPage
{
    Q_OBJECT
public:
    explicit ToneSetForm(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

    CommSwitchButton *pirToneSwitch() const { return m_pirToneSwitch; }
    CommSwitchButton *callToneSwitch() const { return m_callToneSwitch; }
    CommSwitchButton *muteSwitch() const { return m_muteSwitch; }

protected:
    void sendSwitches() override;

private:
    CommListItem *m_pirToneRow = nullptr;
    CommListItem *m_callToneRow = nullptr;
    CommListItem *m_muteRow = nullptr;
    CommSwitchButton *m_pirToneSwitch = nullptr;
    CommSwitchButton *m_callToneSwitch = nullptr;
    CommSwitchButton *m_muteSwitch = nullptr;
};

#endif // TONESETFORM_H
