#ifndef STATUSPICTURES_H
#define STATUSPICTURES_H

#include <QString>
#include <QTemporaryDir>

// A private picture folder with simple drawings for the status bar's pictures
// ("pic/comm/TF.png", "TF_ERR.png", "mute.png", "MissPir.png", "MissCall.png",
// "MissMessage.png"), pointed to by PicIcon::setPictureRoot while the object lives.
// The SD-card pictures are 40 by 52 pixels, the others 48 by 48.
class StatusPictures
{
public:
    StatusPictures();
    ~StatusPictures();
    StatusPictures(const StatusPictures &) = delete;
    StatusPictures &operator=(const StatusPictures &) = delete;

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

#endif // STATUSPICTURES_H
