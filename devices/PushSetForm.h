#ifndef PUSHSETFORM_H
#define PUSHSETFORM_H

#include "devices/DeviceSwitchPage.h"

class CommListItem;
class CommSwitchButton;

// The push notice page of one paired device: whether its motion (PIR) events and its calls are
// pushed as notices, one switch each. Sent in one request when the page is left after a toggle.
// The call row is hidden for the monitor camera (type 17) and in the cloud variant; the call
// switch then still carries this device's stored value, so a change of the motion switch
// never sends another device's call setting.
class PushSetForm : public DeviceSwitchPage
{
    Q_OBJECT
public:
    explicit PushSetForm(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

    CommListItem *pirRow() const { return m_pirRow; }
    CommListItem *callRow() const { return m_callRow; }
    CommSwitchButton *pirSwitch() const { return m_pirSwitch; }
    CommSwitchButton *callSwitch() const { return m_callSwitch; }

protected:
    void sendSwitches() override;

private:
    CommListItem *m_pirRow = nullptr;
    CommListItem *m_callRow = nullptr;
    CommSwitchButton *m_pirSwitch = nullptr;
    CommSwitchButton *m_callSwitch = nullptr;
};

#endif // PUSHSETFORM_H
