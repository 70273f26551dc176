#ifndef MONITORTIMESETFORM_H
#define MONITORTIMESETFORM_H

#include "devices/DeviceChoicePage.h"

// The monitor-time page of one paired device: how many minutes (1 to 5) a live view of it
// lasts, one row with a check mark each. A choice is sent at once, with no busy panel and no
// time-out; the reply gives its toast. Built once and serving every device: the settings menu
// hands it the device number (setDevNo, which marks the stored value) before it opens it.
class MonitorTimeSetForm : public DeviceChoicePage
{
    Q_OBJECT
public:
    static constexpr int kChoices = 5;

    explicit MonitorTimeSetForm(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;
    // Marks `button` alone and sends its minutes, also when it was marked already.
    void selectMonitorTime(QWidget *button) { selectChoice(button); }

protected:
    void sendChoice(int index) override;
};

#endif // MONITORTIMESETFORM_H
