#ifndef HWLOG_H
#define HWLOG_H

#include <QDebug>
#include <QString>

// The common log prefix of the hardware threads: "<Qt,TAG>:file,line:". Used through HW_LOG,
// which opens a debug stream without quotes around texts:
//     HW_LOG("FBIO") << "open dev fb0 fail.";
class HwLog
{
public:
    static QString prefix(const char *tag, const char *file, int line);
};

#define HW_LOG(tag) qDebug().noquote() << HwLog::prefix(tag, __FILE__, __LINE__)

#endif // HWLOG_H
