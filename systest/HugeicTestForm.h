#ifndef HUGEICTESTFORM_H
#define HUGEICTESTFORM_H

#include "systest/SysTestPage.h"

// The menu's page of the Wi-Fi chip test. For now it only keeps the public-code style the
// controller last confirmed (the menu hands it every confirmed switch); the factory test's
// Wi-Fi, chip, screen and touch work builds the page itself.
class HugeicTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit HugeicTestForm(QWidget *parent = nullptr);

    void retranslateUi() override;
    // The style of the chip's public code now in force: 0 the test code, 1 the unit's own.
    void setHgTestStyle(int style);
    int hgTestStyle() const { return m_hgTestStyle; }

private:
    int m_hgTestStyle = 0;
};

#endif // HUGEICTESTFORM_H
