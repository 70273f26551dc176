#ifndef MISSICON_H
#define MISSICON_H

#include "comm/PicIcon.h"

// A missed event: kind 0 motion, 1 call, 2 message; any other kind shows no picture.
class MissIcon : public PicIcon
{
public:
    enum Kind { Motion = 0, Call = 1, Message = 2 };

    explicit MissIcon(int kind, QWidget *parent = nullptr);
};

#endif // MISSICON_H
