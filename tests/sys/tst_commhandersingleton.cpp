// The process-wide facade: the profile of the first call sticks, and its construction sends
// the first start-up request and creates the link, the status bar and the settings reader.
#include "comm/MuteIcon.h"
#include "ctrl/SendMsgThread.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/MainStatusBar.h"

#include <QTest>
#include <QTimer>

#include <cstring>

class TstCommHanderSingleton : public QObject
{
    Q_OBJECT
private slots:
    void firstProfileSticks();
};

void TstCommHanderSingleton::firstProfileSticks()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));

    CommHander *first = CommHander::getInstance(5);
    first->stopTimer();
    QCOMPARE(first->m_screenType, 5);
    QCOMPARE(first->m_screenWidth, 1280);
    QCOMPARE(first->m_screenHeight, 800);
    CommHander *again = CommHander::getInstance(1);
    QCOMPARE(again, first);
    QCOMPARE(again->m_screenType, 5);
    QCOMPARE(again->m_screenWidth, 1280);

    // The status bar of profile 0 exists, its Wi-Fi icon hidden.
    MainStatusBar *bar = MainStatusBar::getInstance();
    QVERIFY(bar);
    QVERIFY(!bar->isWifiShow());
    MainStatusBar profile0(0);
    MainStatusBar profile1(1);
    QVERIFY(profile0.muteIcon()->sizeHint() != profile1.muteIcon()->sizeHint());
    QCOMPARE(bar->muteIcon()->sizeHint(), profile0.muteIcon()->sizeHint());

    STR_MSG_DATA rec;
    QVERIFY(CommMsgHander::getInstance()->sendThread()->takeFirst(rec));
    QCOMPARE(rec.cmd, SET_UI_STATE_REQ);
    qint32 state = -1;
    std::memcpy(&state, rec.data, sizeof(state));
    QCOMPARE(state, 0);

    QTimer *timer = first->findChild<QTimer *>(QStringLiteral("CHandlerTmr"));
    QVERIFY(timer && !timer->isActive());
}

QTEST_MAIN(TstCommHanderSingleton)
#include "tst_commhandersingleton.moc"
