// Record-database and time-line figures for bench/records.sh (not a test). On a database of
// one day with 10,000 events, each with a recording, it prints for the message and playback
// data threads the time from operate() to the answer in the GUI thread, beside a plain SQLite
// query of the same rows in this process; and the paint time per frame of the time line
// showing that day (unzoomed and zoomed, still and advancing) beside an empty time line.
//
// Usage: recordsbench [--profile 0|1] [--runs 20] [--frames 60]
#include "BenchSupport.h"
#include "devices/MessageDataHandle.h"
#include "devices/PlaybackDataHandle.h"
#include "devices/RecordDays.h"
#include "devices/TimeLineWidget.h"
#include "sys/CommHander.h"
#include "sys/CommSqliteHelper.h"
#include "sys/GlobalClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using BenchSupport::Figures;
using BenchSupport::out;
using BenchSupport::report;
using BenchSupport::summarise;

namespace {
// The one day the database is seeded with; the worker requests, the plain queries (as a yyyy-MM-dd
// string) and the time line all use it.
const QDate kDay(2024, 3, 10);
constexpr int kEvents = 10000;
// Passed to seedDay to lay out the seeded events' times.
constexpr int kZoneHours = 8;

// Runs `send` and waits in the GUI thread's event loop until `done` is called.
double timeAnswer(const std::function<void()> &send, QObject *source, const char *signal)
{
    // A local loop per call, so each wait ends on this request's answer or its own timer.
    QEventLoop loop;
    QElapsedTimer clock;
    double ms = -1;
    // Connected before send() runs, so the answer signal quits this loop.
    QMetaObject::Connection c = QObject::connect(source, signal, &loop, SLOT(quit()));
    // Bounds the wait at 30 s: without an answer the loop still ends, and the returned figure is
    // then about 30000 ms.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    clock.start();
    send();
    loop.exec();
    // Measured after exec() returns, so the time covers send(), the worker's query and the
    // delivery of its answer to the GUI thread's loop.
    ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return ms;
}

// Times the same rows read straight through Qt's SQLite driver in this thread: each run opens,
// queries, reads and closes, so open and close count in every figure.
Figures plainQuery(const QString &path, const QString &sql, const QVariantList &values, int runs)
{
    QVector<double> ms;
    {
        // A named connection of its own keeps the query apart from the default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        // Opened read-only, since it only reads the seeded file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            db.open();
            {
                QSqlQuery q(db);
                q.prepare(sql);
                // Bound positionally, so `values` must follow the order of the placeholders in
                // `sql`.
                for (const QVariant &v : values)
                    q.addBindValue(v);
                q.exec();
                int columns = 0;
                while (q.next()) {
                    // Each row's first twelve values are fetched, so the rows are read as well as
                    // found; the count is kept only so the reads stay in.
                    for (int c = 0; c < 12; ++c)
                        columns += q.value(c).isValid() ? 1 : 0;
                }
                Q_UNUSED(columns)
            }
            db.close();
            ms << clock.nsecsElapsed() / 1e6;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return summarise(ms);
}

// Renders `line` into one reused image `frames` times; with `advancing`, slotRefreshTimeout is
// called before each frame and outside its timing, so only the paint is measured.
Figures paintFrames(TimeLineWidget &line, int frames, bool advancing)
{
    QImage frame(line.size(), QImage::Format_ARGB32_Premultiplied);
    QVector<double> ms;
    for (int i = 0; i < frames; ++i) {
        if (advancing)
            line.slotRefreshTimeout();
        QElapsedTimer clock;
        clock.start();
        // Clearing is inside the timing, as a fresh frame would be painted over a cleared buffer.
        frame.fill(Qt::transparent);
        line.render(&frame);
        ms << clock.nsecsElapsed() / 1e6;
    }
    return summarise(ms);
}
} // namespace

int main(int argc, char **argv)
{
    // The temporary root is set up before QApplication and the singletons, so the database and
    // pictures go under it and are removed on exit.
    QTemporaryDir root;
    BenchSupport::useRoot(root);

    QApplication app(argc, argv);
    const BenchSupport::Options options = BenchSupport::parseOptions(app.arguments());
    const int profile = options.profile, runs = options.runs, frames = options.frames;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    CommHander *hander = CommHander::getInstance(profile);
    const QString path = CommSqliteHelper::getInstance()->path();
    const auto picture = [](int i) { return QStringLiteral("/mnt/extsd/rec/%1.jpg").arg(i); };
    // Fails with exit code 1 when the database cannot be seeded.
    if (!BenchSupport::seedDay(path, kDay, kEvents, kZoneHours, picture))
        return 1;

    BenchSupport::printLoadAverage();
    out() << QStringLiteral("profile %1, %2 events with recordings on %3, %4 runs, %5 frames\n")
                 .arg(profile)
                 .arg(kEvents)
                 .arg(kDay.toString(Qt::ISODate))
                 .arg(runs)
                 .arg(frames);

    const QString day = kDay.toString(QStringLiteral("yyyy-MM-dd"));
    // Both data handles live for the whole run; each answers by its finish signals, connected per
    // request in timeAnswer.
    MessageDataHandle message;
    PlaybackDataHandle playback;
    // Both threads and the file's pages warm up before the figures are taken.
    for (int i = 0; i < 5; ++i) {
        // Five rounds of the heaviest request of each handle, their times discarded.
        timeAnswer([&] { emit message.operate(1, 0, 0, kDay); }, &message,
                   SIGNAL(finishGetCurrDateRecord(QList<RECORD_EVENT>)));
        timeAnswer([&] { emit playback.operate(1, 0, kDay); }, &playback,
                   SIGNAL(finishGetCurrDateRecord(QList<RECORD_EVENT>, QList<QPair<QTime, QTime>>)));
    }
    // Times `runs` answers of one request and reports median and worst against a 50 ms goal.
    auto worker = [&](const QString &what, const std::function<void()> &send, QObject *source,
                      const char *signal) {
        QVector<double> ms;
        for (int run = 0; run < runs; ++run)
            ms << timeAnswer(send, source, signal);
        report(what, summarise(ms), 50);
    };
    worker(QStringLiteral("message worker: day list"),
           [&] { emit message.operate(0, 0, 0, kDay); }, &message,
           SIGNAL(finishGetDateList(QList<QDate>)));
    // The plain queries are reported with 0 as the third argument, where the workers pass 50.
    report(QStringLiteral("  plain SQLite: distinct days"),
           plainQuery(path, QStringLiteral("SELECT DISTINCT date_str FROM RecordTable where feDevChan = ?"),
                      {0}, runs), 0);
    worker(QStringLiteral("message worker: day records, all kinds"),
           [&] { emit message.operate(1, 0, 0, kDay); }, &message,
           SIGNAL(finishGetCurrDateRecord(QList<RECORD_EVENT>)));
    report(QStringLiteral("  plain SQLite: the same rows"),
           plainQuery(path, QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND date_str = ? AND "
                                           "eventType != ? AND eventType != ? ORDER BY recTime_utc desc"),
                      {0, day, 3, 5}, runs), 0);
    worker(QStringLiteral("message worker: day records, one kind (motion)"),
           [&] { emit message.operate(1, 0, 2, kDay); }, &message,
           SIGNAL(finishGetCurrDateRecord(QList<RECORD_EVENT>)));
    report(QStringLiteral("  plain SQLite: the same rows"),
           plainQuery(path, QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND date_str = ? AND "
                                           "eventType = ? ORDER BY recTime_utc desc"),
                      {0, day, 1}, runs), 0);
    worker(QStringLiteral("playback worker: day list"),
           [&] { emit playback.operate(0, 0, kDay); }, &playback,
           SIGNAL(finishGetDateList(QList<QDate>)));
    worker(QStringLiteral("playback worker: recordings with segments"),
           [&] { emit playback.operate(1, 0, kDay); }, &playback,
           SIGNAL(finishGetCurrDateRecord(QList<RECORD_EVENT>, QList<QPair<QTime, QTime>>)));
    report(QStringLiteral("  plain SQLite: the same rows"),
           plainQuery(path, QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND date_str = ? AND "
                                           "recFileSize > 0"),
                      {0, day}, runs), 0);

    // The time line as the playback bar sizes it.
    const int width = hander->m_screenWidth;
    const int height = hander->m_screenHeight / 3 - (profile == 1 ? 114 : 150);
    // The rows are read once here and turned into the segments that the filled time lines get.
    const QList<RECORD_EVENT> records = CommSqliteHelper::getInstance()->selectRecordTable(
        QStringLiteral("bench"), 7, 0, 0, 0, 0, day);
    const QList<QPair<QTime, QTime>> segments = RecordDays::segmentsOf(records);
    // Eight combinations, filled or empty, unzoomed or zoomed, still or advancing, each on a new
    // widget, so no state carries over from the last.
    for (bool filled : {true, false}) {
        for (bool zoomed : {false, true}) {
            for (bool advancing : {false, true}) {
                TimeLineWidget line;
                line.setFixedSize(width, height);
                line.setStyleSheet(QStringLiteral("background-color:#E2E2E2;"));
                line.setCurrDate(kDay);
                line.setZoomIn(zoomed);
                line.setTimeLineList(filled ? segments : QList<QPair<QTime, QTime>>());
                // Every line is set to noon of the day before painting.
                line.selectTime(GlobalClock::localSecsOf(kDay, QTime(12, 0)));
                if (advancing)
                    line.startLinePlay();
                report(QStringLiteral("time line %1x%2, %3, %4, %5")
                           .arg(width)
                           .arg(height)
                           .arg(filled ? QStringLiteral("10,000 recordings") : QStringLiteral("empty"))
                           .arg(zoomed ? QStringLiteral("zoomed") : QStringLiteral("unzoomed"))
                           .arg(advancing ? QStringLiteral("advancing") : QStringLiteral("still")),
                       paintFrames(line, frames, advancing), 16);
            }
        }
    }
    return 0;
}
