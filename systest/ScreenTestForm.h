#ifndef SCREENTESTFORM_H
#define SCREENTESTFORM_H

#include "systest/SysTestPage.h"

class QPushButton;

// The system-test menu's page of the screen tests: three buttons, each running one colour
// pattern in a screen-filling dialog so that the tester can look for dead pixels and colour
// faults. The button that started a pattern stays disabled until the pattern has ended. Its
// texts are fixed Chinese texts; retranslateUi only sets them again.
class ScreenTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit ScreenTestForm(QWidget *parent = nullptr);

    void retranslateUi() override;

public slots:
    // Runs the pattern of the button that sent the click, modally, until it ends.
    void slotActionShowTest();

private:
    QPushButton *m_buttons[3] = {};
};

#endif // SCREENTESTFORM_H
