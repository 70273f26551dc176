#include "comm/PictureLabel.h"

#include <QEvent>

#include <utility>

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PictureLabel::showWhenNeeded(Show show)
{
    m_show = std::move(show);
    if (isVisible())
        loadPicture();
}

void PictureLabel::setPictureNow(const QPixmap &picture)
{
    m_show = nullptr;
    setPixmap(picture);
}

void PictureLabel::loadPicture()
{
    if (!m_show)
        return;
    // Taken first: showing the picture asks for the size hint again.
    const Show show = std::move(m_show);
    m_show = nullptr;
    show();
}

QSize PictureLabel::sizeHint() const
{
    const_cast<PictureLabel *>(this)->loadPicture();
    return QLabel::sizeHint();
}

QSize PictureLabel::minimumSizeHint() const
{
    const_cast<PictureLabel *>(this)->loadPicture();
    return QLabel::minimumSizeHint();
}

bool PictureLabel::event(QEvent *e)
{
    // Painted without being shown: a page grabbed before it was ever opened.
    if (e->type() == QEvent::Show || e->type() == QEvent::Paint)
        loadPicture();
    return QLabel::event(e);
}
