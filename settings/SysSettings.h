#ifndef SYSSETTINGS_H
#define SYSSETTINGS_H

#include "comm/CommWidget.h"

class SwSysSettings;

// The system settings page opened from the home screen: the white title bar above the settings
// menu (SwSysSettings), which builds and opens the system settings pages. Every time it is
// shown the system-data thread reloads the cached system record and asks the controller for
// its run time and the SD-card state, so the pages opened from here find fresh values; and the
// inner page stack stops returning to the home page when it is hidden.
class SysSettings : public CommWidget
{
    Q_OBJECT
public:
    explicit SysSettings(QWidget *parent = nullptr);

    void retranslateUi() override;
    SwSysSettings *menu() const { return m_menu; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    SwSysSettings *m_menu = nullptr;
};

#endif // SYSSETTINGS_H
