#ifndef SYSSETTINGS_H
#define SYSSETTINGS_H

#include "comm/CommWidget.h"

// The settings page opened from the home screen; the settings work fills in its menu.
class SysSettings : public CommWidget
{
    Q_OBJECT
public:
    explicit SysSettings(QWidget *parent = nullptr);
};

#endif // SYSSETTINGS_H
