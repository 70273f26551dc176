/*
 * Lists the request-page harness rows for the device pages and the sub-device admin page. Each
 * Case gives a name, a page factory, a device index (-1 on the admin page), the action that makes
 * the page send, the expected request command and payload, the response command, a count, and the
 * success, failure and timeout texts; an empty QString stands where a row has none. all() builds
 * the rows on each call, and byName() searches them.
 */
#include "support/DeviceRequestCases.h"

#include "comm/CommCenterMessageBox.h"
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
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QPushButton>
#include <QTest>

using Case = RequestPageHarness::Case;

namespace {
void tap(CommSwitchButton *s)
{
    // Clicks the switch's centre as a user would.
    QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
    // Lets pending events run so the switch's reaction happens before the harness looks for a
    // request.
    QTest::qWait(1);
}

template<typename Page>
std::function<CommRequestPage *(QWidget *)> make()
{
    // A factory rather than a page, so each check builds a fresh page under the harness's parent.
    return [](QWidget *parent) { return new Page(parent); };
}

const QString kOk = QStringLiteral("Set successfully!");
const QString kFailed = QStringLiteral("Set failed!");
const QString kTimeout = QStringLiteral("Set timeout!");

} // namespace

QByteArray DeviceRequestCases::head(int dev)
{
    // 1 byte of device number, 16 characters, 1 digit and a terminating zero make 19 bytes. For
    // example, head(1) is byte 1 then "48:3F:DA:10:00:02" and '\0'; a head plus one value byte is
    // 20 bytes.
    return char(dev) + QByteArrayLiteral("48:3F:DA:10:00:0") + char('1' + dev) + '\0';
}

QList<Case> DeviceRequestCases::all(RequestPageHarness *harness)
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
                  // The facade's wifi state is set to 3 before the update button is clicked.
                  CommHander::getInstance()->m_wifiState = 3;
                  static_cast<DeviceInfoForm *>(p)->updateButton()->click();
              },
              UPDATE_DEV_REQ, head(3) + '\0', UPDATE_DEV_RESP, 50,
              "The current version is the latest, no need to update!", "Check update failed!", "Check update timeout!"};
    c << Case{"MotionSetForm: high", make<MotionSetForm>(), 1,
              [](CommRequestPage *p) { static_cast<MotionSetForm *>(p)->buttons().at(3)->click(); },
              SET_DEV_PIR_SENSITIVITY_REQ, head(1) + char(3), SET_DEV_PIR_SENSITIVITY_RESP, 20, kOk, kFailed, kTimeout};
    c << Case{"PowerSetForm: threshold 30 %", make<PowerSetForm>(), 0,
              [](CommRequestPage *p) {
                  auto *page = static_cast<PowerSetForm *>(p);
                  // Moves to the threshold option, picks entry 3 and saves; the expected payload
                  // byte is 30, the "30 %" of the row name.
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
                  // The value is set and endValueChanged emitted by hand, standing in for the end
                  // of a drag.
                  emit s->endValueChanged(70);
              },
              SET_DEV_TALK_VOLUME_REQ, head(1) + char(70), SET_DEV_TALK_VOLUME_RESP, 20, kOk, kFailed, kTimeout};
    c << Case{"VolumeSetForm: ring volume", make<VolumeSetForm>(), 3,
              [](CommRequestPage *p) {
                  CommSlider *s = static_cast<VolumeSetForm *>(p)->ringSlider();
                  s->setValue(5);
                  emit s->endValueChanged(5);
              },
              SET_DEV_RINGTONE_VOLUME_REQ, head(3) + char(5), SET_DEV_RINGTONE_VOLUME_RESP, 20, kOk, kFailed, kTimeout};
    c << Case{"MonitorTimeSetForm: four minutes", make<MonitorTimeSetForm>(), 3,
              [](CommRequestPage *p) { static_cast<MonitorTimeSetForm *>(p)->buttons().at(3)->click(); },
              SET_DEV_MONITOR_TIME_REQ, head(3) + char(4), SET_DEV_MONITOR_TIME_RESP, 20, kOk, kFailed, QString()};
    c << Case{"SwDevAdmin: pair", make<SwDevAdmin>(), -1,
              [harness](CommRequestPage *p) {
                  // Three devices paired: room for a fourth.
                  QByteArray ini = RequestPageHarness::deviceSettings();
                  // The harness's settings get dev3=0 so that only three devices count as paired,
                  // and the list is refreshed so the page sees room before Add is clicked.
                  harness->writeSettings(ini.replace("dev3=1\n", "dev3=0\n"));
                  static_cast<SwDevAdmin *>(p)->refreshDevList();
                  static_cast<SwDevAdmin *>(p)->addButton()->click();
              },
              ADD_DEV_REQ, QByteArray(4, '\0'), ADD_DEV_RESP, 4, "Pair successfully", "Pair failed", "Pair timeout!"};
    c << Case{"SwDevAdmin: delete", make<SwDevAdmin>(), -1,
              [](CommRequestPage *p) {
                  auto *page = static_cast<SwDevAdmin *>(p);
                  // Asks to delete device 1, which opens a confirmation box owned by the page.
                  page->slotShowDeleteDev(1);
                  // The user confirms.
                  CommCenterMessageBox *asked = nullptr;
                  for (CommCenterMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>()) {
                      // Only the box owned by this page is taken; boxes from other pages on the
                      // full-screen window are ignored.
                      if (box->owner() == page)
                          asked = box;
                  }
                  if (asked) {
                      // Confirming means emitting okSignal and then closing the box. If no box was
                      // found, nothing is confirmed and no request is expected to leave.
                      emit asked->okSignal();
                      asked->close();
                  }
              },
              DELETE_DEV_REQ, head(1), DELETE_DEV_RESP, 19, "Delete device successfully", "Delete device failed",
              "Delete device timeout!"};
    return c;
}

Case DeviceRequestCases::byName(const QString &name, RequestPageHarness *harness)
{
    // Builds every row on each call and compares the name with c.page.
    for (const Case &c : all(harness)) {
        if (c.page == name)
            return c;
    }
    // A default-built Case when no row has that name.
    return Case();
}
