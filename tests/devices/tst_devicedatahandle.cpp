// The device grid's data thread on a record database and settings file the test writes: the
// last pictures (newest recording, none, a path that fills its field), the live-view requests
// of commands 3 and 4 for one to four devices byte by byte, empty lists, the echo, the reload
// of the device records, the signal requests and the database read check, in the order sent.
#include "devices/DeviceDataHandle.h"
#include "devices/VideoViewForm.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/PayloadView.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The record database path inside the test root; init removes the file before each test, so every
// test starts without a database.
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
constexpr int kWaitMs = 10000;

QByteArray macOf(int dev)
{
    // Gives each device its own text, the fixed prefix followed by the device number. Both the
    // settings file and monitorPayload use it, so the monitor check also compares the device's
    // stored text.
    return QByteArray("A0:B1:C2:D3:E4:F") + QByteArray::number(dev);
}

// Devices 0 to 3 with monitor times of 1, 2, 3 and 5 minutes; `paired` lists the paired ones.
QByteArray settings(const QList<int> &paired)
{
    // Index i holds device i's monitor minutes, which reach the payload as seconds; for example,
    // device 3's 5 minutes are 300 seconds.
    const int minutes[] = {1, 2, 3, 5};
    // count is the number of paired devices, and devN is 1 only for listed devices. All four
    // device sections are written either way, so an unpaired device keeps its text and monitor
    // time.
    QByteArray ini = "[Subdevice]\ncount=" + QByteArray::number(paired.size()) + "\n";
    for (int i = 0; i < 4; ++i)
        ini += "dev" + QByteArray::number(i) + "=" + (paired.contains(i) ? "1" : "0") + "\n";
    for (int i = 0; i < 4; ++i)
        ini += "[dev" + QByteArray::number(i) + "]\ntqMac=" + macOf(i) + "\nmonitorTime="
            + QByteArray::number(minutes[i]) + "\n";
    return ini;
}

SimRecordRow row(int dev, qint64 index, qint64 fileSize, const QByteArray &pic)
{
    // The event time is 08:00 plus index seconds, so a higher index is also a later row; for
    // example, index 5 is 08:00:05.
    SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(QDate(2024, 3, 1), QTime(8, 0).addSecs(int(index))));
    r.index = index;
    // A file size of 0 marks a row without a recording; lastPictures expects such rows to be
    // passed over.
    r.fileSize = fileSize;
    r.picPath = pic;
    return r;
}

// The DEV_MONITOR_REQ payload for a device: head, flags at 19 and 20, the rectangles from 24,
// the monitor seconds at 88.
QByteArray monitorPayload(int dev, int flagA, int flagB, const QList<QRect> &rects, int seconds)
{
    // The buffer is zero filled, so every byte the builder does not set must also be zero in the
    // sent request.
    QByteArray b(100, '\0');
    b[0] = char(dev);
    // The 17-character device text fills bytes 1 to 17, leaving byte 18 and bytes 21 to 23 zero.
    b.replace(1, macOf(dev).size(), macOf(dev));
    b[19] = char(flagA);
    b[20] = char(flagB);
    // Each rectangle takes 16 bytes of four 32-bit values. The fourth starts at 24 + 48 = 72 and
    // ends at byte 87, just before the seconds at 88. Fewer rectangles leave the rest zero.
    for (int i = 0; i < rects.size(); ++i) {
        PayloadView::putI32(b, 24 + 16 * i, rects.at(i).x());
        PayloadView::putI32(b, 28 + 16 * i, rects.at(i).y());
        PayloadView::putI32(b, 32 + 16 * i, rects.at(i).width());
        PayloadView::putI32(b, 36 + 16 * i, rects.at(i).height());
    }
    PayloadView::putU16(b, 88, quint16(seconds));
    return b;
}

QByteArray payload(const STR_MSG_DATA &rec)
{
    return QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
}

QRect tile(int i, int type)
{
    // Tile i of the given layout type on a 1280 x 800 screen. Type 1 is used for two devices and
    // type 2 for the quarters.
    return VideoViewForm::getItemRect(i, 1280, 800, type);
}
} // namespace

// Lets QTest hold QList<QByteArray> in a data column, which liveViewRequests_data needs.
Q_DECLARE_METATYPE(QList<QByteArray>)

class TstDeviceDataHandle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void lastPictures();
    void pictureFillingItsField();
    void noDatabase();
    void liveViewRequests_data();
    void liveViewRequests();
    void echoAndDatabaseCheck();
    void reloadAndSignals();

private:
    // Runs a command and returns its result list; the requests it queued are in *sent.
    QStringList run(int cmd, const QList<int> &devs, QList<STR_MSG_DATA> *sent = nullptr);

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<DeviceDataHandle> m_handle;
};

void TstDeviceDataHandle::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    // All four devices are paired at the start; reloadAndSignals checks that count before it
    // rewrites the file.
    QVERIFY(m_root->writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings({0, 1, 2, 3})));
    CommHander::getInstance(0)->stopTimer();
    m_handle.reset(new DeviceDataHandle);
}

void TstDeviceDataHandle::cleanupTestCase()
{
    // The handle goes first, then any frames it queued are dropped.
    m_handle.reset();
    SentFrames::takeQueued();
}

void TstDeviceDataHandle::init()
{
    QFile::remove(m_root->path(kDb));
    // Drops frames left from an earlier test, so run's list and reloadAndSignals' queue hold only
    // this test's frames.
    SentFrames::takeQueued();
}

QStringList TstDeviceDataHandle::run(int cmd, const QList<int> &devs, QList<STR_MSG_DATA> *sent)
{
    // The spy is made before operate is emitted, so an answer that arrives at once is still
    // counted.
    QSignalSpy done(m_handle.get(), &DeviceDataHandle::finishGetResult);
    emit m_handle->operate(cmd, devs);
    // A time-out, an extra answer or an answer for another command gives the single entry <no
    // answer>. No expected list contains that entry, so the comparison fails with a readable
    // value.
    if (!done.wait(kWaitMs) || done.size() != 1 || done.first().at(0).toInt() != cmd)
        return {QStringLiteral("<no answer>")};
    if (sent) {
        // Key click frames are skipped, and the other frames keep their queue order.
        for (const STR_MSG_DATA &rec : SentFrames::takeQueued())
            if (rec.cmd != KEY_CLICK_REQ)
                *sent << rec;
    }
    return done.first().at(1).toStringList();
}

void TstDeviceDataHandle::lastPictures()
{
    SimRecordDb db(m_root->path(kDb));
    // Device 0's newest recording is row 5, because row 9 has size 0. Device 2 has only a size 0
    // row.
    QVERIFY(db.insert({row(0, 1, 5000, "/mnt/extsd/rec/pic/old.jpg"),
                       row(0, 5, 7000, "/mnt/extsd/rec/pic/new.jpg"),
                       row(0, 9, 0, "/mnt/extsd/rec/pic/nothing-recorded.jpg"),
                       row(2, 3, 0, "/mnt/extsd/rec/pic/dev2-event.jpg"),
                       row(1, 7, 100, "/mnt/extsd/rec/pic/dev1.jpg")}));
    // Device 2 has events but no recording: its entry is the empty text.
    QCOMPARE(run(2, {0, 2}), (QStringList{QStringLiteral("/mnt/extsd/rec/pic/new.jpg"), QString()}));
    // Entries follow the order of the requested list, not device number.
    QCOMPARE(run(2, {2, 1, 0}),
             (QStringList{QString(), QStringLiteral("/mnt/extsd/rec/pic/dev1.jpg"),
                          QStringLiteral("/mnt/extsd/rec/pic/new.jpg")}));
    QCOMPARE(run(2, {}), QStringList());
}

void TstDeviceDataHandle::pictureFillingItsField()
{
    SimRecordDb db(m_root->path(kDb));
    // 64 characters fill the picture field. The stored path is longer, and only those 64 come
    // back.
    const QByteArray full(64, 'p');
    QVERIFY(db.insert({row(3, 1, 100, full + "-beyond-the-field")}));
    const QStringList pics = run(2, {3});
    QCOMPARE(pics.size(), 1);
    QCOMPARE(pics.first(), QString::fromLatin1(full));
}

void TstDeviceDataHandle::noDatabase()
{
    // With no database file, each requested device still gets its own empty entry.
    QCOMPARE(run(2, {0, 1}), (QStringList{QString(), QString()}));
}

void TstDeviceDataHandle::liveViewRequests_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QList<int>>("devs");
    QTest::addColumn<QList<QByteArray>>("requests");
    const QList<QRect> whole = {QRect(0, 0, 1280, 800)};
    const QList<QRect> pair = {tile(0, 1), tile(1, 1)};
    const QList<QRect> quarters = {tile(0, 2), tile(1, 2), tile(2, 2), tile(3, 2)};
    QTest::newRow("3, one device: whole screen, flag 20") << 3 << QList<int>{2}
                                                          << QList<QByteArray>{monitorPayload(2, 0, 1, whole, 180)};
    // Command 3 sends only the first listed device, here device 3 with 300 seconds.
    QTest::newRow("3 with more devices: the first only") << 3 << QList<int>{3, 0}
                                                         << QList<QByteArray>{monitorPayload(3, 0, 1, whole, 300)};
    QTest::newRow("4, one device: as 3") << 4 << QList<int>{1} << QList<QByteArray>{monitorPayload(1, 0, 1, whole, 120)};
    QTest::newRow("4, two devices: side by side, no flags")
        << 4 << QList<int>{0, 3}
        << QList<QByteArray>{monitorPayload(0, 0, 0, pair, 60), monitorPayload(3, 0, 0, pair, 300)};
    // Three devices still carry all four quarter rectangles, with one request for each listed
    // device in list order.
    QTest::newRow("4, three devices: four quarters, flag 19")
        << 4 << QList<int>{0, 1, 3}
        << QList<QByteArray>{monitorPayload(0, 1, 0, quarters, 60), monitorPayload(1, 1, 0, quarters, 120),
                             monitorPayload(3, 1, 0, quarters, 300)};
    QTest::newRow("4, four devices")
        << 4 << QList<int>{0, 1, 2, 3}
        << QList<QByteArray>{monitorPayload(0, 1, 0, quarters, 60), monitorPayload(1, 1, 0, quarters, 120),
                             monitorPayload(2, 1, 0, quarters, 180), monitorPayload(3, 1, 0, quarters, 300)};
    QTest::newRow("3, empty list: nothing") << 3 << QList<int>{} << QList<QByteArray>{};
    QTest::newRow("4, empty list: nothing") << 4 << QList<int>{} << QList<QByteArray>{};
}

void TstDeviceDataHandle::liveViewRequests()
{
    QFETCH(int, cmd);
    QFETCH(QList<int>, devs);
    QFETCH(QList<QByteArray>, requests);
    QList<STR_MSG_DATA> sent;
    QCOMPARE(run(cmd, devs, &sent), QStringList());
    QList<QByteArray> payloads;
    for (const STR_MSG_DATA &rec : sent) {
        // Every frame other than a key click must be a monitor request.
        QCOMPARE(rec.cmd, DEV_MONITOR_REQ);
        payloads << payload(rec);
    }
    QCOMPARE(payloads, requests);
}

void TstDeviceDataHandle::echoAndDatabaseCheck()
{
    QList<STR_MSG_DATA> sent;
    // Command 5 answers with an empty list and sends no frame.
    QCOMPARE(run(5, {0, 1}, &sent), QStringList());
    QVERIFY(sent.isEmpty());
    SimRecordDb db(m_root->path(kDb));
    QVERIFY(db.insert({row(0, 1, 100, "/mnt/extsd/rec/pic/a.jpg")}));
    db.close();
    QCOMPARE(run(6, {}, &sent), QStringList());
    QVERIFY(sent.isEmpty());
    // After command 6 the database is still in place, and no temporary copy is left beside it.
    QVERIFY(QFile::exists(m_root->path(kDb)));
    QVERIFY(!QFile::exists(m_root->path(QStringLiteral("/mnt/extsd/rec/record_tmp.db"))));
}

void TstDeviceDataHandle::reloadAndSignals()
{
    CommHander *h = CommHander::getInstance();
    QCOMPARE(h->getPairedDevMap().size(), 4);
    QVERIFY(m_root->writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings({1, 3})));
    // Command 0 rereads the rewritten settings, which leaves only devices 1 and 3 paired.
    QCOMPARE(run(0, {0, 1, 2, 3}), QStringList());
    const QMap<int, STR_DEV_INFO> paired = h->getPairedDevMap();
    QCOMPARE(paired.size(), 2);
    // The map is keyed from 0 in device order, so key 0 holds device 1 and key 1 holds device 3.
    QCOMPARE(int(paired.value(0).devNo), 1);
    QCOMPARE(int(paired.value(1).devNo), 3);

    // Commands sent together are answered in that order.
    QSignalSpy done(m_handle.get(), &DeviceDataHandle::finishGetResult);
    emit m_handle->operate(1, {3, 1});
    emit m_handle->operate(5, {3, 1});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, kWaitMs);
    QCOMPARE(done.at(0).at(0).toInt(), 1);
    QCOMPARE(done.at(1).at(0).toInt(), 5);
    QList<int> polled;
    for (const STR_MSG_DATA &rec : SentFrames::takeQueued()) {
        QCOMPARE(rec.cmd, GET_DEV_SIGNAL_REQ);
        // Each signal request is 19 bytes, and its first byte is the device number.
        QCOMPARE(int(rec.len), 19);
        polled << rec.data[0];
    }
    // Requests follow the order of the list given to command 1, not device order.
    QCOMPARE(polled, (QList<int>{3, 1}));
    // Writing back the settings with all four devices and running command 0 leaves them paired
    // again; that result is not checked.
    QVERIFY(m_root->writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings({0, 1, 2, 3})));
    run(0, {});
}

QTEST_MAIN(TstDeviceDataHandle)
#include "tst_devicedatahandle.moc"
