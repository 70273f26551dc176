#ifndef SWLANGUAGE_H
#define SWLANGUAGE_H

#include "comm/CommWidget.h"

// The language page, opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwLanguage : public CommWidget
{
    Q_OBJECT
public:
    explicit SwLanguage(QWidget *parent = nullptr);
};

#endif // SWLANGUAGE_H
