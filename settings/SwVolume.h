#ifndef SWVOLUME_H
#define SWVOLUME_H

#include "comm/CommWidget.h"

// The monitor volume page, opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwVolume : public CommWidget
{
    Q_OBJECT
public:
    explicit SwVolume(QWidget *parent = nullptr);
};

#endif // SWVOLUME_H
