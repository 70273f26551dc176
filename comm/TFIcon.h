#ifndef TFICON_H
#define TFICON_H

#include "comm/PicIcon.h"

// The SD card: the normal picture, or the error picture for a card without capacity.
class TFIcon : public PicIcon
{
public:
    explicit TFIcon(bool error = false, QWidget *parent = nullptr);

    void setError(bool error);
};

#endif // TFICON_H
