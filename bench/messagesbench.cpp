// Message centre figures for bench/messages.sh (not a test). On a database of one day with
// 10,000 events, each with a recording and a snapshot on the card (twelve different JPEG
// pictures), it prints for the message centre page at the profile's size
//   - the time from the record list's arrival in the GUI thread to the first page filled and
//     painted (six picture tiles decoded at their drawn size), median and worst of RUNS;
//   - the paint time per frame of that page, and of the page after a page turn (the turn, its
//     six pictures and the paint);
//   - beside them, the paint time per frame of the quiet-day page.
// The goal is one frame at 60 Hz, 16 ms.
//
// Usage: messagesbench [--profile 0|1] [--runs 20] [--frames 60]
#include "BenchSupport.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/MessageDataHandle.h"
#include "sys/CommHander.h"
#include "sys/CommSqliteHelper.h"
#include "sys/GlobalClock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

using BenchSupport::Figures;
using BenchSupport::out;
using BenchSupport::report;
using BenchSupport::summarise;

namespace {
const QDate kDay(2024, 3, 10);
constexpr int kEvents = 10000;
constexpr int kPictures = 12;
constexpr int kZoneHours = 8;
constexpr int kWaitMs = 30000;

QString picturePath(int i)
{
    return QStringLiteral("/mnt/extsd/pic/%1.jpg").arg(i % kPictures);
}

// Snapshots as the controller stores them: 640x360 JPEG files.
bool writePictures(const QString &root)
{
    QDir().mkpath(root + QStringLiteral("/mnt/extsd/pic"));
    for (int i = 0; i < kPictures; ++i) {
        QImage img(640, 360, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 30, 110, 210));
        QPainter p(&img);
        p.fillRect(0, 240, 640, 120, QColor(90, 110, 80));
        p.setBrush(QColor(150, 70, 40));
        p.drawRect(260, 80, 120, 280);
        p.end();
        if (!img.save(root + picturePath(i), "JPG", 85))
            return false;
    }
    return true;
}

double paint(QWidget &page, QImage &frame)
{
    QElapsedTimer clock;
    clock.start();
    page.render(&frame);
    return clock.nsecsElapsed() / 1e6;
}

Figures paintFrames(QWidget &page, int frames)
{
    QImage frame(page.size(), QImage::Format_ARGB32_Premultiplied);
    QVector<double> ms;
    for (int i = 0; i < frames; ++i)
        ms << paint(page, frame);
    return summarise(ms);
}

// Shows the page for `day` (a full reload) and returns the time from the record list's arrival
// to the page painted; -1 when no list came.
double reload(MessageCenterFormN730 &page, const QDate &day, const QElapsedTimer &sinceAnswer)
{
    GlobalClock::getInstance()->setLocal(GlobalClock::localSecsOf(day, QTime(12, 0)));
    page.hide();
    page.show();
    if (!BenchSupport::waitFor([&page] { return page.isLoaded(); }, kWaitMs))
        return -1;
    QImage frame(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&frame);
    return sinceAnswer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    BenchSupport::useRoot(root);

    QApplication app(argc, argv);
    const BenchSupport::Options options = BenchSupport::parseOptions(app.arguments());
    const int profile = options.profile, runs = options.runs, frames = options.frames;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    CommHander *hander = CommHander::getInstance(profile);
    hander->stopTimer();
    if (!writePictures(root.path())
        || !BenchSupport::seedDay(CommSqliteHelper::getInstance()->path(), kDay, kEvents, kZoneHours, picturePath))
        return 1;
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(kZoneHours);
    clock->setDst(false);

    BenchSupport::printLoadAverage();
    out() << QStringLiteral("profile %1, %2 events with recordings and pictures on %3, %4 runs, %5 frames\n")
                 .arg(profile)
                 .arg(kEvents)
                 .arg(kDay.toString(Qt::ISODate))
                 .arg(runs)
                 .arg(frames);

    // The page as the inner stack holds it: the screen less the status bar.
    MessageCenterFormN730 page;
    page.setFixedSize(hander->m_screenWidth, hander->m_screenHeight - hander->m_screenHeight / 14);
    page.setDevNo(0);
    // The clock starts when the list reaches the GUI thread, before the page takes it.
    MessageDataHandle *handle = page.dataHandle();
    QElapsedTimer sinceAnswer;
    QObject::disconnect(handle, &MessageDataHandle::finishGetCurrDateRecord, &page, nullptr);
    QObject::connect(handle, &MessageDataHandle::finishGetCurrDateRecord, &page,
                     [&sinceAnswer](const QList<RECORD_EVENT> &) { sinceAnswer.start(); });
    QObject::connect(handle, &MessageDataHandle::finishGetCurrDateRecord, &page,
                     &MessageCenterFormN730::slotRecvDateRecordList);

    // The first reload warms the thread, the database file and the decoder.
    if (reload(page, kDay, sinceAnswer) < 0) {
        out() << "the message centre got no record list\n";
        return 1;
    }
    QVector<double> shown;
    for (int run = 0; run < runs; ++run)
        shown << reload(page, kDay, sinceAnswer);
    report(QStringLiteral("answer to first page painted (6 picture tiles)"), summarise(shown), 0);
    report(QStringLiteral("paint per frame, 6 picture tiles"), paintFrames(page, frames), 16);

    QImage frame(page.size(), QImage::Format_ARGB32_Premultiplied);
    QVector<double> turns;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer turn;
        turn.start();
        page.slotChangePage(false);
        page.render(&frame);
        turns << turn.nsecsElapsed() / 1e6;
    }
    report(QStringLiteral("page turn to page painted"), summarise(turns), 16);

    if (reload(page, kDay.addDays(1), sinceAnswer) < 0) {
        out() << "the message centre got no record list for the quiet day\n";
        return 1;
    }
    report(QStringLiteral("paint per frame, quiet day"), paintFrames(page, frames), 16);
    return 0;
}
