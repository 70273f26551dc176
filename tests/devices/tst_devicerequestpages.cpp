// Every request the device pages send while they are open, in one table through the
// request-page harness: the request's bytes, the reply-table row (reply id, result offset), and
// per answer the toast and the busy panel: success, failure, a reply for another device (no
// toast; a waiting panel and its time-out go on), a reply one byte short (dropped), no reply (the
// time-out text, or nothing for requests without a wait). The push notice and tone pages send
// only when they are left, when replies no longer reach them: their own tests cover them.
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommSlider.h"
#include "comm/CommSwitchButton.h"
#include "comm/RollingWidget.h"
#include "devices/DeviceInfoForm.h"
#include "devices/MonitorTimeSetForm.h"
#include "devices/MotionSetForm.h"
#include "devices/NvrSetMenu.h"
#include "devices/PowerSetForm.h"
#include "devices/VolumeSetForm.h"
#include "settings/SwDevAdmin.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QPushButton>
#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
QByteArray head(int dev)
{
    return char(dev) + QByteArrayLiteral("48:3F:DA:10:00:0") + char('1' + dev) + '\0';
}

void tap(CommSwitchButton *s)
{
    QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
    QTest::qWait(1);
}

template<typename Page>
std::function<CommRequestPage *(QWidget *)> make()
{
    return [](QWidget *parent) { return new Page(parent); };
}

RequestPageHarness *g_harness = nullptr;

const QString kOk = QStringLiteral("Set successfully!");
const QString kFailed = QStringLiteral("Set failed!");
const QString kTimeout = QStringLiteral("Set timeout!");

QList<Case> cases()
{
    QList<Case> c;
    c << Case{"NvrSetMenu: push notice off", make<NvrSetMenu>(), 1,
              [](CommRequestPage *p) { tap(static_cast<NvrSetMenu *>(p)->pushSwitch()); },
              SET_DEV_PUSH_NOTIFY_REQ, head(1) + '\0', SET_DEV_PUSH_NOTIFY_RESP, 20, kOk, kFailed, QString()};
    c << Case{"NvrSetMenu: reboot", make<NvrSetMenu>(), 1,
              [](CommRequestPage *p) { static_cast<NvrSetMenu *>(p)->slotActionReboot(); },
              REBOOT_DEV_REQ, head(1), REBOOT_DEV_RESP, 19, "Restarting!", "Reboot failed!", "Reboot timeout!"};
    c << Case{"NvrSetMenu: delete", make<NvrSetMenu>(), 2,
              [](CommRequestPage *p) { static_cast<NvrSetMenu *>(p)->slotActionDelete(); },
              DELETE_DEV_REQ, head(2), DELETE_DEV_RESP, 19, QString(), "Delete device failed",
              "Delete device timeout!"};
    c << Case{"DeviceInfoForm: check", make<DeviceInfoForm>(), 3,
              [](CommRequestPage *p) {
                  CommHander::getInstance()->m_wifiState = 3;
                  emit static_cast<DeviceInfoForm *>(p)->updateButton()->released();
              },
              UPDATE_DEV_REQ, head(3) + '\0', UPDATE_DEV_RESP, 50,
              "The current version is the latest, no need to update!", "Check update failed!", "Check update timeout!"};
    c << Case{"MotionSetForm: high", make<MotionSetForm>(), 1,
              [](CommRequestPage *p) { static_cast<MotionSetForm *>(p)->buttons().at(3)->click(); },
              SET_DEV_PIR_SENSITIVITY_REQ, head(1) + char(3), SET_DEV_PIR_SENSITIVITY_RESP, 20, kOk, kFailed, kTimeout};
    c << Case{"PowerSetForm: threshold 30 %", make<PowerSetForm>(), 0,
              [](CommRequestPage *p) {
                  auto *page = static_cast<PowerSetForm *>(p);
                  page->nextOptionEvent();
                  page->picker()->setCurrentValue(3);
                  page->slotActionSave();
              },
              SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, head(0) + char(30), SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP, 20,
              kOk, kFailed, QString()};
    c << Case{"PowerSetForm: LED on", make<PowerSetForm>(), 2,
              [](CommRequestPage *p) { tap(static_cast<PowerSetForm *>(p)->ledSwitch()); },
              SET_DEV_LED_SWITCH_REQ, head(2) + '\1', SET_DEV_LED_SWITCH_RESP, 20, kOk, kFailed, kTimeout};
    c << Case{"VolumeSetForm: talk volume", make<VolumeSetForm>(), 1,
              [](CommRequestPage *p) {
                  CommSlider *s = static_cast<VolumeSetForm *>(p)->talkSlider();
                  s->setValue(70);
                  emit s->endValueChanged(70);
              },
              SET_DEV_TALK_VOLUME_REQ, head(1) + char(70), SET_DEV_TALK_VOLUME_RESP, 20, kOk, kFailed, kTimeout};
    c << Case{"MonitorTimeSetForm: four minutes", make<MonitorTimeSetForm>(), 3,
              [](CommRequestPage *p) { static_cast<MonitorTimeSetForm *>(p)->buttons().at(3)->click(); },
              SET_DEV_MONITOR_TIME_REQ, head(3) + char(4), SET_DEV_MONITOR_TIME_RESP, 20, kOk, kFailed, QString()};
    c << Case{"SwDevAdmin: pair", make<SwDevAdmin>(), -1,
              [](CommRequestPage *p) {
                  // Three devices paired: room for a fourth.
                  QByteArray ini = RequestPageHarness::deviceSettings();
                  g_harness->writeSettings(ini.replace("dev3=1\n", "dev3=0\n"));
                  static_cast<SwDevAdmin *>(p)->refreshDevList();
                  static_cast<SwDevAdmin *>(p)->addButton()->click();
              },
              ADD_DEV_REQ, QByteArray(4, '\0'), ADD_DEV_RESP, 4, "Pair successfully", "Pair failed", "Pair timeout!"};
    c << Case{"SwDevAdmin: delete", make<SwDevAdmin>(), -1,
              [](CommRequestPage *p) {
                  auto *page = static_cast<SwDevAdmin *>(p);
                  page->slotShowDeleteDev(1);
                  // The user confirms.
                  CommCenterMessageBox *asked = nullptr;
                  for (CommCenterMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>()) {
                      if (box->owner() == page)
                          asked = box;
                  }
                  if (asked) {
                      emit asked->okSignal();
                      asked->close();
                  }
              },
              DELETE_DEV_REQ, head(1), DELETE_DEV_RESP, 19, "Delete device successfully", "Delete device failed",
              "Delete device timeout!"};
    return c;
}
} // namespace

class TstDeviceRequestPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void requests_data();
    void requests();
    void answerOfAnEarlierVisit_data();
    void answerOfAnEarlierVisit();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstDeviceRequestPages::initTestCase()
{
    // Wi-Fi: the full menu and the update row.
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), 0);
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    g_harness = m_h;
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray()));
}

void TstDeviceRequestPages::cleanupTestCase()
{
    delete m_h;
}

void TstDeviceRequestPages::requests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    const struct
    {
        Answer answer;
        const char *name;
    } answers[] = {{RequestPageHarness::Success, "success"},
                   {RequestPageHarness::Failure, "failure"},
                   {RequestPageHarness::OtherDevice, "reply for another device"},
                   {RequestPageHarness::Short, "short reply"},
                   {RequestPageHarness::Timeout, "no reply"}};
    for (const Case &c : cases()) {
        for (const auto &a : answers) {
            // The pairing reply names no device; a confirmed delete leaves the menu at once
            // (its success: tst_nvrsetmenu).
            if (a.answer == RequestPageHarness::OtherDevice && c.requestId == ADD_DEV_REQ)
                continue;
            if (a.answer == RequestPageHarness::Success && c.page == QLatin1String("NvrSetMenu: delete"))
                continue;
            QTest::newRow(qPrintable(c.page + QStringLiteral(", ") + QLatin1String(a.name))) << c << a.answer;
        }
    }
}

void TstDeviceRequestPages::requests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    QCOMPARE(m_h->check(c, answer), QString());
}

void TstDeviceRequestPages::answerOfAnEarlierVisit_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<RequestPageHarness::Revisit>("how");
    QTest::addColumn<int>("result");
    for (const Case &c : cases()) {
        // A pairing reply is the device list's news whenever it comes (tst_swdevadmin).
        if (c.requestId == ADD_DEV_REQ)
            continue;
        for (int result : {0, 1}) {
            const QString outcome = result == 0 ? QStringLiteral("accepted") : QStringLiteral("refused");
            QTest::newRow(qPrintable(QStringLiteral("%1: reopened, the earlier %2 answer").arg(c.page, outcome)))
                << c << RequestPageHarness::ReopenSameDevice << result;
            if (c.devNo >= 0) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1: reopened for another device, the earlier %2 answer").arg(c.page, outcome)))
                    << c << RequestPageHarness::ReopenOtherDevice << result;
            }
        }
    }
}

void TstDeviceRequestPages::answerOfAnEarlierVisit()
{
    QFETCH(Case, c);
    QFETCH(RequestPageHarness::Revisit, how);
    QFETCH(int, result);
    QCOMPARE(m_h->checkRevisit(c, how, quint8(result)), QString());
}

QTEST_MAIN(TstDeviceRequestPages)
#include "tst_devicerequestpages.moc"
