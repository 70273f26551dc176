/*
 * A QIconEngine that reads its picture file only when the icon is first painted, sized, or asked
 * for a pixmap or its sizes. Each of these goes through read(), which fetches the pixmap from
 * SharedPictures once and keeps it in mutable members, so const queries can fill the cache too.
 */
#include "comm/FileIconEngine.h"

#include "comm/SharedPictures.h"

#include <QFileInfo>
#include <QPainter>

QIcon FileIconEngine::icon(const QString &file)
{
    if (!QFileInfo::exists(file))
        return QIcon();
    return QIcon(new FileIconEngine(file));
}

FileIconEngine::FileIconEngine(const QString &file)
    : m_file(file)
{
}

const QIcon &FileIconEngine::read() const
{
    if (!m_read) {
        m_icon = QIcon(SharedPictures::pixmap(m_file));
        m_read = true;
    }
    return m_icon;
}

void FileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    read().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap FileIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return read().pixmap(size, mode, state);
}

QSize FileIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return read().actualSize(size, mode, state);
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return read().availableSizes(mode, state);
}

QIconEngine *FileIconEngine::clone() const
{
    auto *copy = new FileIconEngine(m_file);
    // A clone keeps a picture already read, so the copy does not fetch it again.
    copy->m_icon = m_icon;
    copy->m_read = m_read;
    return copy;
}

QString FileIconEngine::key() const
{
    return QStringLiteral("FileIconEngine");
}
