#include "comm/PicIcon.h"

#include "ctrl/LogTag.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSet>

namespace {
QString &pictureRootOverride()
{
    static QString dir;
    return dir;
}
} // namespace

PicIcon::PicIcon(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QString PicIcon::pictureRoot()
{
    const QString &dir = pictureRootOverride();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void PicIcon::setPictureRoot(const QString &dir)
{
    pictureRootOverride() = dir;
}

void PicIcon::setPicture(const QString &path)
{
    m_picPath = path;
    refresh();
}

void PicIcon::setHeight(int height)
{
    m_height = height;
    refresh();
}

void PicIcon::refresh()
{
    if (m_picPath.isEmpty()) {
        clear();
        return;
    }
    const QString file = pictureRoot() + m_picPath;
    const QPixmap picture(file);
    if (picture.isNull()) {
        static QSet<QString> reported;
        if (!reported.contains(file)) {
            reported.insert(file);
            UI_LOG("ICON") << "picture missing:" << file;
        }
        clear();
        return;
    }
    if (m_height < 1)
        setPixmap(picture);
    else
        setPixmap(picture.scaledToHeight(m_height, Qt::SmoothTransformation));
}
