#ifndef SWDEVINFO_H
#define SWDEVINFO_H

#include "comm/CommWidget.h"

// The device information page (model, run time, versions, update, reboot, power off), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwDevInfo : public CommWidget
{
    Q_OBJECT
public:
    explicit SwDevInfo(QWidget *parent = nullptr);
};

#endif // SWDEVINFO_H
