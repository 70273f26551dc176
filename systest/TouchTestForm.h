#ifndef TOUCHTESTFORM_H
#define TOUCHTESTFORM_H

#include "systest/SysTestPage.h"

class QPushButton;

// The system-test menu's page of the touch tests: one button opens the touch target test, the
// other the line-drawing check, each in a screen-filling modal dialog; the button stays
// disabled until its dialog has closed. Its texts are fixed Chinese texts; retranslateUi only
// sets them again.
class TouchTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit TouchTestForm(QWidget *parent = nullptr);

    void retranslateUi() override;

public slots:
    // Runs the test of the button that sent the click, modally, until its dialog closes.
    void slotActionShowTest();

private:
    QPushButton *m_targetButton = nullptr;
    QPushButton *m_lineButton = nullptr;
};

#endif // TOUCHTESTFORM_H
