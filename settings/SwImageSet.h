#ifndef SWIMAGESET_H
#define SWIMAGESET_H

#include "comm/CommWidget.h"

// The display page (backlight and screen-saver time), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwImageSet : public CommWidget
{
    Q_OBJECT
public:
    explicit SwImageSet(QWidget *parent = nullptr);
};

#endif // SWIMAGESET_H
