#ifndef SWTIMESET_H
#define SWTIMESET_H

#include "comm/CommWidget.h"

// The date and time page, opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwTimeSet : public CommWidget
{
    Q_OBJECT
public:
    explicit SwTimeSet(QWidget *parent = nullptr);
};

#endif // SWTIMESET_H
