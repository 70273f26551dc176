/*
 * Sets the fixed mute picture once, in the constructor.
 */
#include "comm/MuteIcon.h"

MuteIcon::MuteIcon(QWidget *parent)
    : PicIcon(parent)
{
    setPicture(QStringLiteral("/pic/comm/mute.png"));
}
