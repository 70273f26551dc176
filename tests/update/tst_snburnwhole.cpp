#include "sim/stubs/SimIdentityCard.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/SNBurnDriver.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommHander.h"
#include "sys/FieldText.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnForm.h"
#include "update/SNBurnFormUi.h"
#include "update/checkSnBurn.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

#include <cstring>
#include <memory>

// Whole burns, from the first tick to "可以拔卡了！", against the stand-in's installer, remover
// and umount stubs: what ends up on the card, in "/tmp/ztsn/" and in the programs' call log.
namespace {
const QString kInstaller = QStringLiteral("/usr/ztsh/ztsn_add.sh");
const QString kRemover = QStringLiteral("/usr/ztsh/ztsn_remove.sh");
const QString kUmount = QStringLiteral("/bin/umount");
const QString kP2pIndex = QStringLiteral("/mnt/extsd/IPC_CONFIG/p2p_info.txt");
const QString kTuyaIndex = QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG/tuya_info.txt");
const QStringList kLastLines{QStringLiteral("卸载卡"), QStringLiteral("卸载完成"), QStringLiteral("可以拔卡了！")};

QByteArray joinedP2p(int n)
{
    return SimIdentityCard::apiIdLine(n) + '|' + SimIdentityCard::ndtLine(n) + '|' + SimIdentityCard::ipnLine(n);
}

template <typename T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}

void putField(char *field, int width, const QByteArray &text)
{
    copyFieldText(field, width, QString::fromLatin1(text));
}

// The P2P record of entry n of the fixture lists, with the special dummy key set.
QByteArray p2pRecord(int n)
{
    STR_P2P_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    putField(rec.p2p, sizeof rec.p2p, SimIdentityCard::apiIdLine(n));
    putField(rec.ndt, sizeof rec.ndt, SimIdentityCard::ndtLine(n));
    putField(rec.wipn, sizeof rec.wipn, SimIdentityCard::ipnLine(n));
    const QList<QByteArray> keys = SimIdentityCard::specialKeySet();
    putField(rec.aes128Key, sizeof rec.aes128Key, keys.at(0));
    putField(rec.crcKey, sizeof rec.crcKey, keys.at(1));
    putField(rec.initString, sizeof rec.initString, keys.at(2));
    return bytesOf(rec);
}

QByteArray tuyaRecord(int n, bool withUrl = true)
{
    STR_TUYA_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    putField(rec.uuid, sizeof rec.uuid, SimIdentityCard::uuidLine(n));
    putField(rec.key, sizeof rec.key, SimIdentityCard::keyLine(n));
    if (withUrl)
        putField(rec.url, sizeof rec.url, SimIdentityCard::urlLine(n));
    return bytesOf(rec);
}

// The calls of the stubs, as "script arg arg ...".
QStringList calls()
{
    QStringList out;
    for (const SimScriptStubs::Call &c : SimScriptStubs::calls())
        out << (QStringList{c.script} + c.arguments).join(QLatin1Char(' '));
    return out;
}

const QString kUnmountCall = QStringLiteral("/bin/umount -l -v /mnt/extsd");

QString boxes(const SNBurnForm *page)
{
    return page->form()->pteDebug->toPlainText() + QLatin1Char('\n') + page->form()->pteText->toPlainText()
           + QLatin1Char('\n') + page->form()->lbSN->text();
}

// Key texts found in the given text (none is the only right answer).
QStringList keyTextsIn(const QString &text)
{
    QStringList found;
    for (const QByteArray &key : SimIdentityCard::dummyKeyTexts() + QList<QByteArray>{SimIdentityCard::kCloudKeyMark}) {
        if (text.contains(QString::fromLatin1(key)))
            found << QString::fromLatin1(key);
    }
    return found;
}
} // namespace

class TstSNBurnWhole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void p2pCardOnAFreshUnit();
    void cloudCardOnAP2pUnit();
    void failingInstallerKeepsTheOtherIdentity();
    void abandonedOrShortBurns_data();
    void abandonedOrShortBurns();
    void exitDuringStepTwo();
    void cardPulledDuringBurn_data();
    void cardPulledDuringBurn();
    void pageAfterABurn();
    void otherProfile();

private:
    void writeCard(const QList<SimIdentityCard::File> &files)
    {
        for (const SimIdentityCard::File &f : files)
            QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/") + f.name, f.content));
    }

    std::unique_ptr<TestRoot> m_root;
};

void TstSNBurnWhole::initTestCase()
{
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstSNBurnWhole::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->writeScriptStubs());
    QVERIFY(SimIdentityCard::writeKeySets());
}

void TstSNBurnWhole::cleanup()
{
    m_root.reset();
}

void TstSNBurnWhole::p2pCardOnAFreshUnit()
{
    writeCard(SimIdentityCard::p2pLists(3));
    LogCapture log;
    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    QVERIFY(SNBurnDriver::runToEnd(page.get()));

    QCOMPARE(m_root->readFile(kP2pIndex), "0001\r\n" + joinedP2p(0) + "\r\n");
    // The record as the installer received it: its copy in "/tmp/ztsn/", the hand-over file gone.
    QCOMPARE(m_root->readFile(QLatin1String(kInstalledP2pPath)), p2pRecord(0));
    QVERIFY(!QFileInfo::exists(m_root->path(QLatin1String(kP2pRecordPath))));
    QCOMPARE(page->form()->lbSN->text(), QStringLiteral("RALN-000000-SIMDEMO"));
    QCOMPARE(SNBurnDriver::logLines(page.get()).mid(SNBurnDriver::logLines(page.get()).size() - 3), kLastLines);
    QCOMPARE(calls(), (QStringList{kInstaller + QStringLiteral(" /tmp/p2p.info"), kUnmountCall}));

    // No key text anywhere but in the record: not in the log, the boxes or the card's index.
    QCOMPARE(keyTextsIn(log.lines().join(QLatin1Char('\n'))), QStringList());
    QCOMPARE(keyTextsIn(boxes(page.get())), QStringList());
    QCOMPARE(keyTextsIn(QString::fromLatin1(m_root->readFile(kP2pIndex))), QStringList());

    // The same card again: the identity is there, no page opens.
    log.clear();
    QCOMPARE(checkSnBurn(), int(SnBurnNothing));
    QCOMPARE(log.count(QStringLiteral("find SN -> /tmp/ztsn/p2p.info")), 1);
}

void TstSNBurnWhole::cloudCardOnAP2pUnit()
{
    writeCard(SimIdentityCard::cloudLists(2));
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG/tuya_pid.txt"), "pid-of-the-product\n"));
    QVERIFY(m_root->writeFile(QLatin1String(kInstalledP2pPath), p2pRecord(7)));

    LogCapture log;
    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeTuya));
    QVERIFY(SNBurnDriver::runToEnd(page.get()));

    QCOMPARE(m_root->readFile(QLatin1String(kInstalledTuyaPath)), tuyaRecord(0));
    QVERIFY(!QFileInfo::exists(m_root->path(QLatin1String(kTuyaRecordPath))));
    // The P2P identity was read back, logged on the card (the head counts on from the burn's
    // own) and removed.
    QCOMPARE(m_root->readFile(QStringLiteral("/mnt/extsd/delete_p2p_info.txt")), "0002\r\n" + joinedP2p(7) + "\r\n");
    QVERIFY(!QFileInfo::exists(m_root->path(QLatin1String(kInstalledP2pPath))));
    QCOMPARE(calls(), (QStringList{kInstaller + QStringLiteral(" /tmp/tuya.info"),
                                   kInstaller + QStringLiteral(" /mnt/extsd/TUYA_IPC_CONFIG/tuya_pid.txt"),
                                   kRemover + QStringLiteral(" p2p.info"), kUnmountCall}));
    const QStringList lines = SNBurnDriver::logLines(page.get());
    QVERIFY2(lines.contains(QStringLiteral("删除完成")), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.mid(lines.size() - 3), kLastLines);
    // The cloud page's label names the identity by its url.
    QCOMPARE(page->form()->lbSN->text(), QString::fromLatin1(SimIdentityCard::urlLine(0)));

    QCOMPARE(keyTextsIn(log.lines().join(QLatin1Char('\n'))), QStringList());
    QCOMPARE(keyTextsIn(boxes(page.get())), QStringList());
    QCOMPARE(keyTextsIn(QString::fromLatin1(m_root->readFile(kTuyaIndex))), QStringList());
    QCOMPARE(keyTextsIn(QString::fromLatin1(m_root->readFile(QStringLiteral("/mnt/extsd/delete_p2p_info.txt")))),
             QStringList());
}

void TstSNBurnWhole::failingInstallerKeepsTheOtherIdentity()
{
    writeCard(SimIdentityCard::p2pLists(2));
    QVERIFY(m_root->writeFile(QLatin1String(kInstalledTuyaPath), tuyaRecord(4)));
    QVERIFY(SimScriptStubs::setOutcome(kInstaller, 1));

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    QVERIFY(SNBurnDriver::runToEnd(page.get()));

    const QStringList lines = SNBurnDriver::logLines(page.get());
    QVERIFY2(lines.contains(QStringLiteral("烧号失败：exit 1")), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.contains(QStringLiteral("烧号未成功，保留已安装的号")));
    QVERIFY(!lines.contains(QStringLiteral("烧号完成")));
    QCOMPARE(lines.mid(lines.size() - 3), kLastLines);
    // Nothing removed, nothing left in "/tmp", the unit keeps its cloud identity.
    QCOMPARE(calls(), (QStringList{kInstaller + QStringLiteral(" /tmp/p2p.info"), kUnmountCall}));
    QCOMPARE(m_root->readFile(QLatin1String(kInstalledTuyaPath)), tuyaRecord(4));
    QVERIFY(!QFileInfo::exists(m_root->path(QLatin1String(kInstalledP2pPath))));
    QVERIFY(!QFileInfo::exists(m_root->path(QLatin1String(kP2pRecordPath))));
    QVERIFY(!QFileInfo::exists(m_root->path(QStringLiteral("/mnt/extsd/delete_tuya_info.txt"))));
}

void TstSNBurnWhole::abandonedOrShortBurns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");   // in the log box
    QTest::addColumn<bool>("installed");    // the installer ran and its copy is there

    QTest::newRow("api_id line of 23 characters") << int(SNBurnForm::TypeP2p) << "short api_id"
                                                  << "api_id -> 没号了！" << false;
    QTest::newRow("write-protected card") << int(SNBurnForm::TypeP2p) << "index not writable"
                                          << "索引未保存，不烧号" << false;
    QTest::newRow("empty url.txt") << int(SNBurnForm::TypeTuya) << "empty url" << "url -> 没号了！" << true;
}

void TstSNBurnWhole::abandonedOrShortBurns()
{
    QFETCH(int, type);
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    QFETCH(bool, installed);

    const bool p2p = type == SNBurnForm::TypeP2p;
    const QString index = p2p ? kP2pIndex : kTuyaIndex;
    if (p2p)
        writeCard(SimIdentityCard::p2pLists(4));
    else
        writeCard(SimIdentityCard::cloudLists(2));
    QByteArray indexBefore;
    if (fixture == QLatin1String("short api_id")) {
        // Two handed out; the next line holds "," but is one character short of an id.
        indexBefore = "0002\r\n" + joinedP2p(0) + "\r\n" + joinedP2p(1) + "\r\n";
        QVERIFY(m_root->writeFile(index, indexBefore));
        const QByteArray shortLine = "RALN-000002-SIMDEMO,P2P";
        QCOMPARE(shortLine.size(), 23);
        QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/IPC_CONFIG/api_id.txt"),
                                  SimIdentityCard::apiIdLine(0) + "\r\n" + SimIdentityCard::apiIdLine(1) + "\r\n"
                                      + shortLine + "\r\n"));
    } else if (fixture == QLatin1String("index not writable")) {
        // The tests run as root, which modes do not stop: a folder in the index file's place
        // stands for a card that refuses the write.
        QVERIFY(QDir().mkpath(m_root->path(index)));
    } else if (fixture == QLatin1String("empty url")) {
        QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG/url.txt"), QByteArray()));
    }

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(type));
    QVERIFY(SNBurnDriver::runToEnd(page.get()));

    const QStringList lines = SNBurnDriver::logLines(page.get());
    QVERIFY2(lines.contains(message), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.mid(lines.size() - 3), kLastLines);
    const QString installedPath = QLatin1String(p2p ? kInstalledP2pPath : kInstalledTuyaPath);
    const QString recordFile = QLatin1String(p2p ? "/tmp/p2p.info" : "/tmp/tuya.info");
    QCOMPARE(QFileInfo::exists(m_root->path(installedPath)), installed);
    QVERIFY(!QFileInfo::exists(m_root->path(recordFile)));
    const QStringList expectedCalls =
        installed ? QStringList{kInstaller + QLatin1Char(' ') + recordFile, kUnmountCall} : QStringList{kUnmountCall};
    QCOMPARE(calls(), expectedCalls);
    if (!indexBefore.isEmpty())
        QCOMPARE(m_root->readFile(index), indexBefore);
    if (fixture == QLatin1String("empty url")) {
        // The burn completes with the url field empty.
        QCOMPARE(m_root->readFile(installedPath), tuyaRecord(0, false));
        QCOMPARE(m_root->readFile(index), "0001\r\n" + SimIdentityCard::uuidLine(0) + "\r\n");
    }
}

void TstSNBurnWhole::exitDuringStepTwo()
{
    writeCard(SimIdentityCard::p2pLists(2));
    QPointer<SNBurnForm> page = SNBurnDriver::newPage(SNBurnForm::TypeP2p);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(SNBurnDriver::runUntilStep(page, 2));
    QCOMPARE(page->step(), 2);
    QTest::mouseClick(page->form()->btnExit, Qt::LeftButton);
    QVERIFY(!page->isVisible());

    // The machine runs on behind the hidden page: index, record and unmount still follow,
    // then the page goes.
    QVERIFY(SNBurnDriver::runToEnd(page));
    QCOMPARE(m_root->readFile(kP2pIndex), "0001\r\n" + joinedP2p(0) + "\r\n");
    QCOMPARE(m_root->readFile(QLatin1String(kInstalledP2pPath)), p2pRecord(0));
    QCOMPARE(calls(), (QStringList{kInstaller + QStringLiteral(" /tmp/p2p.info"), kUnmountCall}));
    QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), int(TimeScale::ms(5000)));
}

void TstSNBurnWhole::cardPulledDuringBurn_data()
{
    QTest::addColumn<int>("pullAtStep");
    QTest::addColumn<bool>("newCard");   // another card is inserted right after the pull
    QTest::addColumn<bool>("installed"); // the installer had started before the pull
    QTest::addColumn<bool>("stops");     // the pull ends the burn
    QTest::newRow("pulled before the lists are read") << 1 << false << false << true;
    QTest::newRow("pulled, another card inserted") << 2 << true << false << true;
    QTest::newRow("pulled while the installer runs") << 6 << false << true << true;
    // A controller reports the card gone once the page's own unmount has taken it away.
    QTest::newRow("reported gone while the page unmounts it") << 8 << false << true << false;
}

void TstSNBurnWhole::cardPulledDuringBurn()
{
    QFETCH(int, pullAtStep);
    QFETCH(bool, newCard);
    QFETCH(bool, installed);
    QFETCH(bool, stops);
    writeCard(SimIdentityCard::p2pLists(3));
    // The unit holds a cloud identity: a finished burn would log it on the card and remove it.
    QVERIFY(m_root->writeFile(QLatin1String(kInstalledTuyaPath), tuyaRecord(4)));
    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    QVERIFY(SNBurnDriver::runUntilStep(page.get(), pullAtStep));
    emit CommHander::getInstance()->sdCardChange(false, 0, 0);
    const QByteArray otherIndex = "0002\r\n" + joinedP2p(0) + "\r\n" + joinedP2p(1) + "\r\n";
    if (newCard) {
        QVERIFY(m_root->writeFile(kP2pIndex, otherIndex));
        emit CommHander::getInstance()->sdCardChange(true, 1000, 500);
    }
    QVERIFY(SNBurnDriver::runToEnd(page.get()));
    const QStringList lines = SNBurnDriver::logLines(page.get());
    if (!stops) {
        // The burn ends as it would without the report, telling the operator to pull the card.
        QCOMPARE(lines.mid(lines.size() - 3), kLastLines);
        QVERIFY2(!lines.contains(QStringLiteral("卡已拔出，停止烧号")), qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(calls(), (QStringList{kInstaller + QStringLiteral(" /tmp/p2p.info"),
                                       kRemover + QStringLiteral(" tuya.info"), kUnmountCall}));
        QCOMPARE(m_root->readFile(QLatin1String(kInstalledP2pPath)), p2pRecord(0));
        QVERIFY(!page->isCardGone());
        return;
    }

    // Nothing read or written on a card after the pull, nothing unmounted; the unit keeps the
    // identity it had.
    QVERIFY2(lines.contains(QStringLiteral("卡已拔出，停止烧号")), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(!lines.contains(QStringLiteral("卸载卡")));
    QCOMPARE(calls(), installed ? QStringList{kInstaller + QStringLiteral(" /tmp/p2p.info")} : QStringList());
    if (newCard)
        QCOMPARE(m_root->readFile(kP2pIndex), otherIndex);
    else if (!installed)
        QVERIFY(!QFileInfo::exists(m_root->path(kP2pIndex)));
    QVERIFY(!QFileInfo::exists(m_root->path(QStringLiteral("/mnt/extsd/delete_tuya_info.txt"))));
    QCOMPARE(m_root->readFile(QLatin1String(kInstalledTuyaPath)), tuyaRecord(4));
    QVERIFY(!QFileInfo::exists(m_root->path(QLatin1String(kP2pRecordPath))));
    QVERIFY(page->isCardGone());
}

void TstSNBurnWhole::pageAfterABurn()
{
    writeCard(SimIdentityCard::p2pLists(2));
    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    // Lines that came before the page was shown fill the log box beyond its height.
    for (int i = 0; i < 60; ++i)
        page->form()->pteDebug->appendPlainText(QStringLiteral("earlier line %1").arg(i));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // The box shows its first lines, as after an operator's scroll back: the burn's lines must
    // bring the view down to the newest all the same.
    QPlainTextEdit *logBox = page->form()->pteDebug;
    QScrollBar *bar = logBox->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the lines fit the box: nothing to show");
    bar->setValue(0);
    QVERIFY(SNBurnDriver::runToEnd(page.get()));
    QCoreApplication::processEvents();

    const CommHander *facade = CommHander::getInstance();
    QCOMPARE(page->size(), QSize(facade->m_screenWidth, facade->m_screenHeight));
    // Every part of the form lies within the page and none covers another.
    const QList<QWidget *> parts{page->form()->lbSN, page->form()->pteText, page->form()->btnExit,
                                 page->form()->pteDebug};
    for (int i = 0; i < parts.size(); ++i) {
        const QRect r(parts.at(i)->mapTo(page.get(), QPoint(0, 0)), parts.at(i)->size());
        QVERIFY2(page->rect().contains(r), qPrintable(parts.at(i)->objectName()));
        for (int j = i + 1; j < parts.size(); ++j) {
            const QRect other(parts.at(j)->mapTo(page.get(), QPoint(0, 0)), parts.at(j)->size());
            QVERIFY2(!r.intersects(other), qPrintable(parts.at(i)->objectName() + QLatin1Char('/')
                                                      + parts.at(j)->objectName()));
        }
    }
    // The log's last line is in view without scrolling.
    QCOMPARE(SNBurnDriver::logLines(page.get()).last(), kLastLines.last());
    QCOMPARE(bar->value(), bar->maximum());
    const QRect lastLine = logBox->cursorRect(QTextCursor(logBox->document()->lastBlock()));
    QVERIFY2(logBox->viewport()->rect().contains(lastLine),
             qPrintable(QStringLiteral("last line at y %1, box %2 high").arg(lastLine.y()).arg(logBox->viewport()->height())));
    QVERIFY(ProfileRunner::saveScreenshot(page->grab().toImage(),
                                          QStringLiteral("snburn-after-burn-profile%1.png").arg(facade->m_screenType)));
}

void TstSNBurnWhole::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("pageAfterABurn")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSNBurnWhole)
#include "tst_snburnwhole.moc"
