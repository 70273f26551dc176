#ifndef SWWIFI_H
#define SWWIFI_H

#include "comm/CommWidget.h"

// The Wi-Fi page (switch, connection, saved network, scan), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwWifi : public CommWidget
{
    Q_OBJECT
public:
    explicit SwWifi(QWidget *parent = nullptr);
};

#endif // SWWIFI_H
