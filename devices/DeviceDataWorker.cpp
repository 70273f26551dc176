/*
 * Carries out one device command per call and always answers with finishDealCmd, whatever the
 * command. Only LastPictures fills the result list. Reloading, signal requests, monitoring and the
 * database copy act through the shared singletons and return an empty list, as does an unknown
 * code. Monitoring builds a fixed array of four rectangles, zeroes the unused entries and passes
 * that same array for every device.
 */
#include "devices/DeviceDataWorker.h"

#include "devices/VideoViewForm.h"
#include "sys/CommHander.h"
#include "sys/CommMsgRecords.h"
#include "sys/CommSqliteHelper.h"
#include "sys/FieldText.h"

#include <QDebug>

#include <cstring>

namespace {
// The last recorded picture of a device: the newest record with a recording.
constexpr int kModeLastRecording = 4;

STR_VIDEO_RECT workerVideoRect(const QRect &r)
{
    // QRect edges are inclusive: QRect(0, 0, 640, 360) has right 639, so the width comes back as
    // 640.
    return STR_VIDEO_RECT{r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1};
}
} // namespace

DeviceDataWorker::DeviceDataWorker(QObject *parent)
    : QObject(parent)
{
}

void DeviceDataWorker::dealMsgCmdData(int cmd, QList<int> dev_list)
{
    CommHander *h = CommHander::getInstance();
    QStringList result;
    switch (cmd) {
    case ReloadDevices:
        h->loadAllDevInfo();
        break;
    case RequestSignals:
        for (int dev : dev_list)
            h->getDevSignalReq(dev);
        break;
    case LastPictures:
        result = getLastPic(dev_list);
        break;
    case MonitorOne:
        // Only the first device is monitored, over the whole screen; an empty list sends no
        // request.
        if (!dev_list.isEmpty()) {
            STR_VIDEO_RECT rects[4];
            std::memset(rects, 0, sizeof(rects));
            rects[0] = STR_VIDEO_RECT{0, 0, h->m_screenWidth, h->m_screenHeight};
            h->devMonitorReq(dev_list.first(), 0, 1, rects);
        }
        break;
    case MonitorAll:
        monitor(dev_list);
        break;
    case CopyDatabase:
        CommSqliteHelper::getInstance()->copyRecordDb();
        break;
    default:
        break;
    }
    emit finishDealCmd(cmd, result);
}

QStringList DeviceDataWorker::getLastPic(const QList<int> &dev_list)
{
    QStringList paths;
    for (int dev : dev_list) {
        const QList<RECORD_EVENT> records = CommSqliteHelper::getInstance()->selectRecordTable(
            QStringLiteral("Record"), kModeLastRecording, dev, 0, 0, 0, QString());
        // The field carries no terminator when the path fills it.
        const QString path = records.isEmpty()
            ? QString()
            : fieldText(records.first().picPath, int(sizeof(records.first().picPath)));
        qDebug() << "getLastPic dev_no:" << dev << ",pic_path:" << path;
        // There is one entry per device, empty when the device has no record, so the paths line up
        // with dev_list by index.
        paths << path;
    }
    return paths;
}

void DeviceDataWorker::monitor(const QList<int> &dev_list)
{
    CommHander *h = CommHander::getInstance();
    const int w = h->m_screenWidth;
    const int hh = h->m_screenHeight;
    const int n = dev_list.size();
    STR_VIDEO_RECT rects[4];
    std::memset(rects, 0, sizeof(rects));
    // The rectangles are zeroed first, but an empty list returns before any request.
    if (n == 0)
        return;
    if (n == 1) {
        rects[0] = STR_VIDEO_RECT{0, 0, w, hh};
        h->devMonitorReq(dev_list.first(), 0, 1, rects);
        return;
    }
    // Two side by side in the middle band; three or four in the 2 x 2 grid (all four filled).
    const int type = n == 2 ? 1 : 2;
    const int count = n == 2 ? 2 : 4;
    for (int i = 0; i < count; ++i) {
        rects[i] = workerVideoRect(VideoViewForm::getItemRect(i, w, hh, type));
        qDebug() << "i:" << i << ",x:" << rects[i].x << ",y:" << rects[i].y << ",width:" << rects[i].w
                 << ",height:" << rects[i].h;
    }
    const int flagA = n == 2 ? 0 : 1;
    for (int dev : dev_list)
        h->devMonitorReq(dev, flagA, 0, rects);
}
