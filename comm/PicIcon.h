#ifndef PICICON_H
#define PICICON_H

#include "comm/PictureLabel.h"

#include <QString>

// One picture of the application's "pic" folder, shown at its natural size or scaled to a
// height (aspect ratio kept, smooth filtering). A missing or unreadable picture leaves the icon
// empty and is logged once per path. The picture is read when the icon is first needed: most
// icons wait hidden until there is something to show (a card, a missed call).
class PicIcon : public PictureLabel
{
public:
    explicit PicIcon(QWidget *parent = nullptr);

    // `path` is relative to the picture folder's parent, e.g. "/pic/comm/TF.png".
    void setPicture(const QString &path);
    void setHeight(int height);

    QString picture() const { return m_picPath; }
    int pictureHeight() const { return m_height; }

    // The folder that holds "pic/", shared with getPicPath: the application directory unless
    // set otherwise (a test or a desktop run may point it at a folder of its own).
    static QString pictureRoot();
    static void setPictureRoot(const QString &dir);

private:
    void refresh();
    void readPicture(const QString &file, int height);

    QString m_picPath;
    int m_height = -1;
};

#endif // PICICON_H
