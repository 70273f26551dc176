#ifndef UPDATEFILES_H
#define UPDATEFILES_H

#include <QString>
#include <QStringList>

// The files of a pending update (device paths, under the path root) and their removal. The
// writer removes the files of the image it wrote once the image reads back as expected; the
// update error dialog removes every application and checksum file before its restart.
class UpdateFiles
{
public:
    // Checksum files staged from outside ("/tmp/img/") and those of the data partition and SD card.
    static constexpr const char *kTmpAppMd5 = "/tmp/img/app_md5";
    static constexpr const char *kTmpUiMd5 = "/tmp/img/ui_md5";
    static constexpr const char *kAppImage = "/ztdisk/img/indoor.bin";
    static constexpr const char *kAppMd5 = "/ztdisk/img/app_md5";
    static constexpr const char *kUiMd5 = "/ztdisk/img/ui_md5";
    static constexpr const char *kCardAppImage = "/mnt/extsd/ztTimg/indoor.bin";
    static constexpr const char *kCardAppMd5 = "/mnt/extsd/ztTimg/app_md5";

    // Removed after the application image was written: both images and checksum files.
    static QStringList appWritten();
    // Removed after the interface image was written: its checksum file (the image named in it stays).
    static QStringList uiWritten();
    // Removed by the error dialog's OK: the application images and all three checksum files.
    static QStringList restore();

    // Removes each file that exists; a file that cannot be removed is logged. A file on the
    // card is removed only when it is a usable card file (sys/CardFile), else it stays and
    // the refusal is logged. True when none of them is left.
    static bool remove(const QStringList &devicePaths);
};

#endif // UPDATEFILES_H
