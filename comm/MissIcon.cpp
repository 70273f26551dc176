/*
 * Picks one of three missed-event pictures from the kind, which is read only in the constructor;
 * any other kind sets no picture.
 */
#include "comm/MissIcon.h"

MissIcon::MissIcon(int kind, QWidget *parent)
    : PicIcon(parent)
{
    switch (kind) {
    case Motion:
        setPicture(QStringLiteral("/pic/comm/MissPir.png"));
        break;
    case Call:
        setPicture(QStringLiteral("/pic/comm/MissCall.png"));
        break;
    case Message:
        setPicture(QStringLiteral("/pic/comm/MissMessage.png"));
        break;
    default:
        break;
    }
}
