#ifndef SWTFCARD_H
#define SWTFCARD_H

#include "comm/CommWidget.h"

// The SD-card page (capacity, usage, formatting), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwTFCard : public CommWidget
{
    Q_OBJECT
public:
    explicit SwTFCard(QWidget *parent = nullptr);
};

#endif // SWTFCARD_H
