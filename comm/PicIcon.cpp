#include "comm/PicIcon.h"

#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"

#include <QPixmap>
#include <QSet>

PicIcon::PicIcon(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QString PicIcon::pictureRoot()
{
    return picRoot();
}

void PicIcon::setPictureRoot(const QString &dir)
{
    setPicRoot(dir);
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
