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

void PictureLabel::showFileWhenNeeded(const QString &file, const QSize &size,
                                      Qt::AspectRatioMode aspect, Qt::TransformationMode transform)
{
    showWhenNeeded([this, file, size, aspect, transform] {
        const QPixmap picture(file);
        if (!picture.isNull())
            setPixmap(picture.scaled(size, aspect, transform));
    });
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

void PictureLabel::loadForHint() const
{
    // A layout gives a label of fixed size that size whatever its hints: the picture can wait.
    if (minimumSize() != maximumSize())
        const_cast<PictureLabel *>(this)->loadPicture();
}

QSize PictureLabel::sizeHint() const
{
    loadForHint();
    return QLabel::sizeHint();
}

QSize PictureLabel::minimumSizeHint() const
{
    loadForHint();
    return QLabel::minimumSizeHint();
}

bool PictureLabel::event(QEvent *e)
{
    // Painted without being shown: a page grabbed before it was ever opened.
    if (e->type() == QEvent::Show || e->type() == QEvent::Paint)
        loadPicture();
    return QLabel::event(e);
}
