#ifndef SWDEVADMIN_H
#define SWDEVADMIN_H

#include "comm/CommWidget.h"

// The sub-device administration page (pairing and removing devices), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwDevAdmin : public CommWidget
{
    Q_OBJECT
public:
    explicit SwDevAdmin(QWidget *parent = nullptr);
};

#endif // SWDEVADMIN_H
