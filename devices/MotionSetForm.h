#ifndef MOTIONSETFORM_H
#define MOTIONSETFORM_H

#include "devices/DeviceChoicePage.h"

// The motion-detection page of one paired device: its PIR sensitivity, "Closed", "Low",
// "Middle" or "High" (stored and sent as 0 to 3). A choice is sent at once behind the busy
// panel; a refused or unanswered one gives way to the stored value again. Built once and serving
// every device: the settings menu hands it the device number (setDevNo marks the stored value).
class MotionSetForm : public DeviceChoicePage
{
    Q_OBJECT
public:
    static constexpr int kChoices = 4;

    explicit MotionSetForm(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

protected:
    void sendChoice(int index) override;
};

#endif // MOTIONSETFORM_H
