/*
 * Chooses between the normal and error SD-card pictures; setError switches them at any time.
 */
#include "comm/TFIcon.h"

TFIcon::TFIcon(bool error, QWidget *parent)
    : PicIcon(parent)
{
    setError(error);
}

void TFIcon::setError(bool error)
{
    setPicture(error ? QStringLiteral("/pic/comm/TF_ERR.png") : QStringLiteral("/pic/comm/TF.png"));
}
