#ifndef WIFITESTFORM_H
#define WIFITESTFORM_H

#include "systest/SysTestPage.h"

// The menu's page of the Wi-Fi test. An empty page for now: the factory test's
// Wi-Fi, chip, screen and touch work fills it in.
class WifiTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit WifiTestForm(QWidget *parent = nullptr);

    void retranslateUi() override;
};

#endif // WIFITESTFORM_H
