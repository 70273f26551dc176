/*
 * Resolves a picture path against the shared picture root and passes the reading to PictureLabel's
 * deferred show, so the file is loaded only when the label is needed.
 */
#include "comm/PicIcon.h"

#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"

#include <QPixmap>
#include <QSet>

PicIcon::PicIcon(QWidget *parent)
    : PictureLabel(parent)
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
        showWhenNeeded([this] { clear(); });
        return;
    }
    const QString file = pictureRoot() + m_picPath;
    const int height = m_height;
    // Root, path and height are captured now; a later setPicture or setHeight replaces the waiting
    // closure.
    showWhenNeeded([this, file, height] { readPicture(file, height); });
}

void PicIcon::readPicture(const QString &file, int height)
{
    const QPixmap picture(file);
    if (picture.isNull()) {
        // Shared by all icons, so each missing path is logged once per process.
        static QSet<QString> reported;
        if (!reported.contains(file)) {
            reported.insert(file);
            UI_LOG("ICON") << "picture missing:" << file;
        }
        clear();
        return;
    }
    if (height < 1)
        setPixmap(picture);
    else
        setPixmap(picture.scaledToHeight(height, Qt::SmoothTransformation));
}
