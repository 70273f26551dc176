#include "comm/PictureCheckButton.h"

#include "comm/SharedPictures.h"

#include <QPainter>

PictureCheckButton::PictureCheckButton(const QString &offFile, const QString &onFile, QWidget *parent)
    : QPushButton(parent)
    , m_offFile(offFile)
    , m_onFile(onFile)
{
    setCheckable(true);
    // No frame nor panel of the style: only the picture shows.
    setStyleSheet(QStringLiteral("QPushButton{border:0px;}"));
}

void PictureCheckButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter p(this);
    SharedPictures::drawStretched(p, rect(), isChecked() ? m_onFile : m_offFile);
}
