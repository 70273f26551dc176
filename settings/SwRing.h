#ifndef SWRING_H
#define SWRING_H

#include "comm/CommWidget.h"

// The ring-tone page (ring volume, call time, motion and call tones), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwRing : public CommWidget
{
    Q_OBJECT
public:
    explicit SwRing(QWidget *parent = nullptr);
};

#endif // SWRING_H
