#ifndef MUTEICON_H
#define MUTEICON_H

#include "comm/PicIcon.h"

// The mute picture.
class MuteIcon : public PicIcon
{
public:
    explicit MuteIcon(QWidget *parent = nullptr);
};

#endif // MUTEICON_H
