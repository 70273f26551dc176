// The date and time, language and volume pages end to end: the real link threads and queues,
// the stand-in controller in its own process answering as its console says. An accepted
// daylight-saving change reaches the clock at once through the time request that follows it;
// a refused zone puts the stored zone back on the row and, through the same time request, on
// the clock; a lost change shows nothing. The language switches before its late reply, whose
// toast then speaks the new language. A refused volume shows the stored value again.
#include "AppSetup.h"
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommMessageBox.h"
#include "comm/CommSlider.h"
#include "comm/CommSwitchButton.h"
#include "comm/CommTopBar.h"
#include "comm/RollingWidget.h"
#include "settings/SwLanguage.h"
#include "settings/SwLanguageList.h"
#include "settings/SwTimeSet.h"
#include "settings/SwVolume.h"
#include "support/RequestPageHarness.h"
#include "support/SimProcess.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
constexpr int kWaitMs = 15000;
const QString kPath = QStringLiteral("/ztdisk/sysconfig.ini");
// 2024-02-29 02:30:00 UTC.
constexpr qint64 kUtc = 1709173800;

const QByteArray kSettings = "[Time]\nisAutoGetTime=0\ntimeZone=8\nisDst=0\n"
                             "[Talk]\nVolume=40\n"
                             "[Language]\nlanguage=0\n";

void press(QWidget *w, const QPoint &p)
{
    QMouseEvent down(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
}

void release(QWidget *w)
{
    press(w, QPoint(w->width() / 2, w->height() / 2));
}

// The clock's offset of local time from UTC, in hours.
int clockOffsetHours()
{
    GlobalClock *clock = GlobalClock::getInstance();
    return int((clock->getLocal() - clock->getUtc()) / 3600);
}
} // namespace

class TstSysSettingsPagesSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void timeReplies_data();
    void timeReplies();
    void languageSwitchesBeforeTheReply_data();
    void languageSwitchesBeforeTheReply();
    void volumeReplies_data();
    void volumeReplies();

private:
    QVariant stored(const QString &key) const;

    RequestPageHarness *m_h = nullptr;
    SimProcess *m_sim = nullptr;
    QTimer *m_clockTimer = nullptr;
};

void TstSysSettingsPagesSim::initTestCase()
{
    m_h = new RequestPageHarness(kSettings, 0);
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    // A unit with a Wi-Fi client (automatic time row shown), not the cloud variant.
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray()));
    AppSetup::setupApplication(qApp, CommHander::getInstance());
    // The clock moves only when the controller or a page sets it.
    m_clockTimer = GlobalClock::getInstance()->findChild<QTimer *>(QStringLiteral("GClockTmr"));
    QVERIFY(m_clockTimer);
    m_clockTimer->stop();

    // The boxes cover the full-screen window: the inner stack goes into it.
    FullScreenWidget *full = FullScreenWidget::getInstance();
    FullScreenWidget::addPageWidget(GlobalStackedWidget::getInstance());
    FullScreenWidget::pushWidget(GlobalStackedWidget::getInstance());
    full->show();
    QVERIFY(QTest::qWaitForWindowExposed(full));

    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
}

void TstSysSettingsPagesSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
    delete m_h;
}

void TstSysSettingsPagesSim::init()
{
    QVERIFY(m_h->writeSettings(kSettings));
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(8);
    clock->setDst(false);
    clock->setUtc(kUtc);
    m_sim->clearOutput();
}

void TstSysSettingsPagesSim::cleanup()
{
    for (CommMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommMessageBox *>())
        delete box;
    m_h->leave();
    CommHander::getInstance()->loadLanguage(0);
    QCoreApplication::processEvents();
}

QVariant TstSysSettingsPagesSim::stored(const QString &key) const
{
    QSettings s(m_h->root().path(kPath), QSettings::IniFormat);
    return s.value(key);
}

void TstSysSettingsPagesSim::timeReplies_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("policy");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("storedZone");
    QTest::addColumn<int>("storedDst");
    QTest::addColumn<QString>("zoneShown");
    QTest::addColumn<bool>("dstShown");
    QTest::addColumn<int>("clockOffset");
    QTest::newRow("daylight saving accepted: the controller's hour on the clock at once")
        << "dst" << QByteArray() << "Set successfully!" << 8 << 1 << "GMT+8" << true << 9;
    QTest::newRow("zone -5 refused: the stored zone back on the row and the clock")
        << "zone" << QByteArray("fail next SET_SYS_TIME_REQ") << "Set failed!" << 8 << 0 << "GMT+8" << false << 8;
    QTest::newRow("zone -5 accepted") << "zone" << QByteArray() << "Set successfully!" << -5 << 0 << "GMT-5" << false
                                      << -5;
    QTest::newRow("daylight saving lost: nothing shown, nothing stored")
        << "dst" << QByteArray("silent next SET_SYS_TIME_REQ") << "" << 8 << 0 << "GMT+8" << true << 8;
}

void TstSysSettingsPagesSim::timeReplies()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, policy);
    QFETCH(QString, toast);
    QFETCH(int, storedZone);
    QFETCH(int, storedDst);
    QFETCH(QString, zoneShown);
    QFETCH(bool, dstShown);
    QFETCH(int, clockOffset);

    if (!policy.isEmpty())
        QVERIFY(m_sim->type(policy, QStringLiteral("policy: ")));
    auto *page = static_cast<SwTimeSet *>(m_h->open(new SwTimeSet(m_h->stack())));
    QCOMPARE(GlobalStackedWidget::topWidget(), page);
    m_sim->clearOutput();
    QSignalSpy received(CommMsgHander::getInstance(), &CommMsgHander::sigRecvMsg);
    const auto timeReplyTaken = [&received] {
        for (const QList<QVariant> &message : received) {
            if (message.at(0).toUInt() == GET_SYS_TIME_RESP)
                return true;
        }
        return false;
    };

    if (action == QLatin1String("dst")) {
        release(page->dstSwitch());
    } else {
        // Zone -5 is position 7 of the chooser.
        QTimer::singleShot(0, [] {
            for (CommCenterMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>()) {
                if (!box->isVisible())
                    continue;
                box->findChild<RollingWidget *>()->setCurrentValue(7);
                QTest::mouseClick(box->okButton(), Qt::LeftButton);
            }
        });
        page->setZoneEvent();
        QCOMPARE(GlobalClock::getInstance()->getZone(), -5); // set at once, before the reply
    }

    if (toast.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("policy silent")), kWaitMs);
        // Whatever could still come would come within a moment.
        QTest::qWait(300);
        QCOMPARE(RequestPageHarness::toast(page), QString());
        QVERIFY(!timeReplyTaken());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(page), toast, kWaitMs);
        // The page asks for the time once after the reply; the clock takes the answer.
        QTRY_VERIFY_WITH_TIMEOUT(timeReplyTaken(), kWaitMs);
        QCOMPARE(clockOffsetHours(), clockOffset);
    }
    if (toast == QLatin1String("Set successfully!")) {
        // The stand-in's clock was set to what the page sent and runs on from there.
        QVERIFY(qAbs(GlobalClock::getInstance()->getUtc() - kUtc) <= 10);
    }
    QCOMPARE(stored(QStringLiteral("Time/timeZone")).toInt(), storedZone);
    QCOMPARE(stored(QStringLiteral("Time/isDst")).toInt(), storedDst);
    QCOMPARE(page->zoneLabel()->text(), zoneShown);
    QCOMPARE(page->dstSwitch()->isChecked(), dstShown);
    if (toast.isEmpty())
        QCOMPARE(clockOffsetHours(), clockOffset);
}

void TstSysSettingsPagesSim::languageSwitchesBeforeTheReply_data()
{
    QTest::addColumn<QByteArray>("policy");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("storedLanguage");
    // The replies leave late, so that what the page shows before them can be seen.
    QTest::newRow("Deutsch, accepted") << QByteArray("delay 1500") << 1 << "Spracheinstellungen"
                                             << "Erfolgreich eingestellt!" << 6;
    QTest::newRow("Japanese, refused: the interface stays Japanese") << QByteArray("delay 1500\nfail next SET_LANGUAGE_REQ") << 8
                                                                     << QString::fromUtf8("言語設定")
                                                                     << QString::fromUtf8("設定に失敗しました！") << 0;
}

void TstSysSettingsPagesSim::languageSwitchesBeforeTheReply()
{
    QFETCH(QByteArray, policy);
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QString, toast);
    QFETCH(int, storedLanguage);

    for (const QByteArray &line : policy.split('\n'))
        QVERIFY(m_sim->type(line, QStringLiteral("policy: ")));
    auto *page = static_cast<SwLanguage *>(m_h->open(new SwLanguage(m_h->stack())));
    QCOMPARE(GlobalStackedWidget::topWidget(), page);
    release(page->languageItem());
    QTRY_VERIFY(page->chooser() && page->chooser()->isVisible());
    SwLanguageList *list = page->chooserList();
    const QString name = list->nameLabel(row)->text();
    press(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);

    // Translated at once, in the new language's own name, before the controller answers.
    QTRY_COMPARE(page->topBar()->titleLabel()->text(), title);
    QCOMPARE(page->languageLabel()->text(), name);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(page), toast, kWaitMs);
    QCOMPARE(page->topBar()->titleLabel()->text(), title);
    QCOMPARE(stored(QStringLiteral("Language/language")).toInt(), storedLanguage);
    QVERIFY(m_sim->type("delay 0", QStringLiteral("policy: ")));
}

void TstSysSettingsPagesSim::volumeReplies_data()
{
    QTest::addColumn<QByteArray>("policy");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("shown");
    QTest::newRow("accepted: stored") << QByteArray() << "Set successfully!" << 75;
    QTest::newRow("refused: the stored volume again") << QByteArray("fail next SET_TALK_VOLUME_REQ") << "Set failed!"
                                                      << 40;
}

void TstSysSettingsPagesSim::volumeReplies()
{
    QFETCH(QByteArray, policy);
    QFETCH(QString, toast);
    QFETCH(int, shown);

    if (!policy.isEmpty())
        QVERIFY(m_sim->type(policy, QStringLiteral("policy: ")));
    auto *page = static_cast<SwVolume *>(m_h->open(new SwVolume(m_h->stack())));
    QCOMPARE(page->slider()->value(), 40);
    page->slider()->setValue(75);
    emit page->slider()->endValueChanged(75);
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(page), toast, kWaitMs);
    QCOMPARE(page->slider()->value(), shown);
    QCOMPARE(stored(QStringLiteral("Talk/Volume")).toInt(), shown);
}

QTEST_MAIN(TstSysSettingsPagesSim)
#include "tst_syssettingspagessim.moc"
