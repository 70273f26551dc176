// The power page: the LED gate of the two models (firmware build at and above the last build
// without LED, a firmware text that is not a number), the threshold mapping and picker, battery
// and supply texts, the LED switch set from the file without a request, refused or unanswered
// changes showing the stored values again, a reply for another device, the cloud variant without
// the threshold row. Pictures on both profiles.
#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"
#include "comm/RollingWidget.h"
#include "devices/PowerSetForm.h"
#include "support/PictureRegion.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QTest>

namespace {
// The presence of this file under the harness root selects the cloud variant;
// cloudVariantHasNoThreshold writes it and removes it again, so the slots declared before it see
// the page without the marker.
const char kCloudMarker[] = "/ztdisk/appType/tuyaFlag";

// Device 0: threshold 15, LED off, battery powered; device 1: threshold 30, LED on, mains;
// device 2: supply 2, threshold 5; device 3: threshold 10.
QByteArray settings()
{
    // Each device block is found by its name line, and that device's extra keys go right after it.
    // If a name line is absent, replace changes nothing and the device keeps the harness defaults.
    QByteArray ini = RequestPageHarness::deviceSettings();
    const char *extra[] = {"lowBatteryThr=15\nLEDSwitch=0\ndevPowerSupply=0\n",
                           "lowBatteryThr=30\nLEDSwitch=1\ndevPowerSupply=1\n",
                           "lowBatteryThr=5\nLEDSwitch=1\ndevPowerSupply=2\n",
                           "lowBatteryThr=10\nLEDSwitch=0\ndevPowerSupply=1\n"};
    for (int n = 0; n < 4; ++n) {
        // The trailing newline makes the match cover the whole name line, so only device n's block
        // gets device n's keys.
        const QByteArray key = "szCamName=Device " + QByteArray::number(n) + "\n";
        ini.replace(key, key + extra[n]);
    }
    return ini;
}

PowerSetForm *powerPage(CommRequestPage *page)
{
    // This cast holds only for pages built as PowerSetForm, as every caller here builds them; it
    // relies on open handing back the page it was given.
    return static_cast<PowerSetForm *>(page);
}

// The x where a label's text ends, in the coordinates of `page`.
int textEnd(const QLabel *label, const QWidget *page)
{
    // Worked example for the three alignments. Left with contents left 10 and text width 30 gives
    // 40. Right with box right 99 gives 100. Centred with centre x 50 and width 31 gives 50 + 16 =
    // 66.
    const QRect box = label->contentsRect();
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    int end = box.left() + width;
    if (label->alignment() & Qt::AlignRight)
        end = box.right() + 1;
    else if (label->alignment() & Qt::AlignHCenter)
        end = box.center().x() + (width + 1) / 2;
    return label->mapTo(page, QPoint(end, 0)).x();
}

void tap(CommSwitchButton *s)
{
    // The click lands at the switch's centre, and the short wait runs the event loop before the
    // caller checks the switch or sends anything.
    QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
    QTest::qWait(1);
}
} // namespace

// QtTest runs these slots in declaration order, so screenshot and otherProfile come first.
// otherProfile reruns selected slots in a child process on profile 1.
class TstPowerSetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void screenshot();
    void otherProfile();

    void ledGate_data();
    void ledGate();
    void thresholdOptions_data();
    void thresholdOptions();
    void pickerOpensOnStoredOptionAndSaves();
    void labels_data();
    void labels();
    void openingSetsLedWithoutRequest();
    void refusedOrLostChangeShowsStoredValue_data();
    void refusedOrLostChangeShowsStoredValue();
    void cloudVariantHasNoThreshold();

private:
    // One harness serves every slot. Each slot opens a fresh PowerSetForm on its stack for the
    // device it needs.
    RequestPageHarness *m_h = nullptr;
};

void TstPowerSetForm::initTestCase()
{
    m_h = new RequestPageHarness(settings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstPowerSetForm::cleanupTestCase()
{
    delete m_h;
}

void TstPowerSetForm::otherProfile()
{
    // The child runs profile 1 itself, and skipping there keeps the child from starting another
    // child.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Only screenshot and labels depend on the profile. The child's output comes back in log and
    // is shown if the exit code is not 0.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot"), QStringLiteral("labels")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstPowerSetForm::screenshot()
{
    // The level is set before the page opens, so the page reads 76 when it opens.
    CommHander::getInstance()->setDevRemainingBattery(1, 76);
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), 1));
    // The profile number goes into the file name, so the pictures of both profiles sit side by
    // side.
    const int profile = CommHander::getInstance()->m_screenType;
    const QImage shot = m_h->grab();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("settings-power-profile%1.png").arg(profile)));
    // The picture shows the reported level and every value of the page.
    QCOMPARE(page->batteryLabel()->text(), QStringLiteral("76%"));
    // A value label that is laid out but not painted in the grab fails here, with its text as the
    // message.
    for (QLabel *value : {page->batteryLabel(), page->supplyLabel(), page->thresholdLabel()})
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(value, m_h->stack())), qPrintable(value->text()));
}

void TstPowerSetForm::ledGate_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("hidden");
    // The firmware text is compared as a number. Build 202301040032 hides the LED row and
    // 202301040033 shows it, and a text that is not a number hides it.
    QTest::newRow("doorbell TQ00 at the last build without LED") << "DOORBELL_P47" << "TQ00" << "202301040032" << true;
    QTest::newRow("doorbell TQ00 one build later") << "DOORBELL_P47" << "TQ00" << "202301040033" << false;
    QTest::newRow("doorbell TQ00, firmware not a number") << "DOORBELL_P47" << "TQ00" << "V1.2" << true;
    QTest::newRow("doorbell, another client") << "DOORBELL_P47" << "VB00" << "202001010000" << false;
    // In these rows the gate hides the LED for the DOORBELL_P47 and TQ00 pair and for MONITOR_P47
    // with VB00, not for the crossed pairs. The type must match exactly, lower case included.
    QTest::newRow("monitor VB00, old build") << "MONITOR_P47" << "VB00" << "202201010000" << true;
    QTest::newRow("monitor TQ00, old build") << "MONITOR_P47" << "TQ00" << "202201010000" << false;
    QTest::newRow("case matters") << "doorbell_p47" << "TQ00" << "1" << false;
}

void TstPowerSetForm::ledGate()
{
    QFETCH(QString, type);
    QFETCH(QString, client);
    QFETCH(QString, firmware);
    QFETCH(bool, hidden);
    // The static rule is checked first, then the same three values go through device 3's settings
    // file to reach the page.
    QCOMPARE(PowerSetForm::ledRowHidden(type, client, firmware), hidden);
    // And on the page, from the settings file.
    QByteArray ini = settings();
    ini.replace("szCamName=Device 3\n", "szCamName=Device 3\nszDevType=" + type.toUtf8() + "\nclientID="
                                            + client.toUtf8() + "\nfirmware=" + firmware.toUtf8() + "\n");
    QVERIFY(m_h->writeSettings(ini));
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), 3));
    QCOMPARE(page->ledRow()->isVisible(), !hidden);
    // Writing the unmodified settings back keeps later slots from seeing device 3's changed type,
    // client or firmware.
    QVERIFY(m_h->writeSettings(settings()));
}

void TstPowerSetForm::thresholdOptions_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("option");
    // Only these points of the percent-to-option mapping are fixed: 0 to 5 give option 0, 6 to 10
    // give 1, 15 to 20 give 2, and 21 up to 255 give 3.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("5") << 5 << 0;
    QTest::newRow("6") << 6 << 1;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("15") << 15 << 2;
    QTest::newRow("20") << 20 << 2;
    QTest::newRow("21") << 21 << 3;
    QTest::newRow("255") << 255 << 3;
}

void TstPowerSetForm::thresholdOptions()
{
    QFETCH(int, percent);
    QFETCH(int, option);
    QCOMPARE(PowerSetForm::optionForPercent(percent), option);
    // The percent sent for each option, indexed by option. For example, 15 % maps to option 2,
    // which sends 20.
    const int sent[] = {5, 10, 20, 30};
    QCOMPARE(PowerSetForm::percentForOption(option), sent[option]);
    // Indices outside 0 to 3 fall back to 5 %.
    QCOMPARE(PowerSetForm::percentForOption(-1), 5);
    QCOMPARE(PowerSetForm::percentForOption(4), 5);
}

void TstPowerSetForm::pickerOpensOnStoredOptionAndSaves()
{
    // Device 0 stores 15, which is option 2, so the picker must open on option 2, not on option 0.
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), 0));
    QCOMPARE(page->thresholdLabel()->text(), QStringLiteral("15%"));
    page->nextOptionEvent();
    QVERIFY(page->picker());
    QCOMPARE(page->picker()->currentValue(), 2);
    // Clearing what was sent so far means takeRequest finds the request made by the save.
    m_h->takeSent();
    page->slotActionSave();
    const QByteArray request = m_h->takeRequest(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ);
    // The request is 20 bytes, and its last byte carries the percent: option 2 sends 20.
    QCOMPARE(request.size(), 20);
    QCOMPARE(int(request.at(19)), 20);
    // The label takes the new value at once, before any reply.
    QCOMPARE(page->thresholdLabel()->text(), QStringLiteral("20%"));
    // No wait belongs to the threshold: only its reply toasts.
    QVERIFY(!RequestPageHarness::panelUp(page));
    m_h->deliver(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP,
                 RequestPageHarness::reply(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, request));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set successfully!"));
}

void TstPowerSetForm::labels_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<int>("battery");
    QTest::addColumn<QString>("batteryText");
    QTest::addColumn<QString>("supplyText");
    // A level of -1, meaning not reported yet, and a level of 0 both show "-". Supply 0 and 1 have
    // texts, and any other value shows as its number.
    QTest::newRow("not reported yet, battery powered") << 0 << -1 << "-" << "Battery powered";
    QTest::newRow("0 %, mains") << 1 << 0 << "-" << "Mains power supply";
    QTest::newRow("55 %, supply 2") << 2 << 55 << "55%" << "2";
}

void TstPowerSetForm::labels()
{
    QFETCH(int, dev);
    QFETCH(int, battery);
    QFETCH(QString, batteryText);
    QFETCH(QString, supplyText);
    CommHander::getInstance()->setDevRemainingBattery(dev, battery);
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), dev));
    QCOMPARE(page->batteryLabel()->text(), batteryText);
    QCOMPARE(page->supplyLabel()->text(), supplyText);
    // The three values end at the same x, left of the threshold's arrow.
    QCoreApplication::processEvents();
    const int end = textEnd(page->thresholdLabel(), page);
    // The threshold's text ending past the middle places the value column on the right half.
    QVERIFY(end > page->width() / 2);
    // A tolerance of one pixel absorbs the rounding in the centred case of textEnd.
    for (QLabel *value : {page->batteryLabel(), page->supplyLabel()})
        QVERIFY2(qAbs(textEnd(value, page) - end) <= 1,
                 qPrintable(QStringLiteral("%1 ends at %2, the threshold at %3").arg(value->text()).arg(textEnd(value, page)).arg(end)));
}

void TstPowerSetForm::openingSetsLedWithoutRequest()
{
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), 1));
    QVERIFY(page->ledSwitch()->isChecked());
    // Sends from opening the page are cleared, so the count below covers only the two setDevNo
    // calls.
    m_h->takeSent();
    // setDevNo rereads the LED value from the settings file: device 0 stores it off and device 1
    // on.
    page->setDevNo(0);
    QVERIFY(!page->ledSwitch()->isChecked());
    page->setDevNo(1);
    QVERIFY(page->ledSwitch()->isChecked());
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstPowerSetForm::refusedOrLostChangeShowsStoredValue_data()
{
    // answer codes: 0 means the device refuses, 1 means no reply, 2 means a reply for another
    // device followed by no reply.
    QTest::addColumn<int>("answer"); // 0 failure, 1 time-out, 2 another device then time-out
    QTest::newRow("refused") << 0;
    QTest::newRow("no reply") << 1;
    QTest::newRow("reply for another device, then no reply") << 2;
}

void TstPowerSetForm::refusedOrLostChangeShowsStoredValue()
{
    QFETCH(int, answer);
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), 0));
    m_h->takeSent();
    // Device 0 stores the LED off, so the tap turns it on, sends 1 in byte 19 and raises the busy
    // panel.
    tap(page->ledSwitch());
    QVERIFY(page->ledSwitch()->isChecked());
    const QByteArray led = m_h->takeRequest(SET_DEV_LED_SWITCH_REQ);
    QCOMPARE(led.at(19), '\1');
    QVERIFY(RequestPageHarness::panelUp(page));
    // And a threshold change refused meanwhile.
    page->nextOptionEvent();
    // Option 3 sends 30 %, and the label shows that value until the reply comes.
    page->picker()->setCurrentValue(3);
    page->slotActionSave();
    const QByteArray threshold = m_h->takeRequest(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ);
    QCOMPARE(page->thresholdLabel()->text(), QStringLiteral("30%"));
    // A reply with status 1 is a refusal. The label goes back to the stored 15 % and the option
    // index back to 2.
    m_h->deliver(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP,
                 RequestPageHarness::reply(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, threshold, 1));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set failed!"));
    QCOMPARE(page->thresholdLabel()->text(), QStringLiteral("15%"));
    QCOMPARE(page->optionIndex(), 2);
    // The LED wait goes on through the threshold's reply.
    QVERIFY(RequestPageHarness::panelUp(page));

    if (answer == 0) {
        m_h->deliver(SET_DEV_LED_SWITCH_RESP, RequestPageHarness::reply(SET_DEV_LED_SWITCH_REQ, led, 1));
        QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set failed!"));
    } else {
        if (answer == 2) {
            // A reply naming another device leaves the LED request pending, so the panel stays up
            // until the time-out.
            m_h->deliver(SET_DEV_LED_SWITCH_RESP, RequestPageHarness::otherDevice(
                                                      SET_DEV_LED_SWITCH_RESP,
                                                      RequestPageHarness::reply(SET_DEV_LED_SWITCH_REQ, led)));
            QVERIFY(RequestPageHarness::panelUp(page));
        }
        QVERIFY(RequestPageHarness::fireTimeout(page));
        QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set timeout!"));
    }
    // Every path ends with the panel down and the switch back at device 0's stored value, which is
    // off.
    QVERIFY(!RequestPageHarness::panelUp(page));
    QVERIFY(!page->ledSwitch()->isChecked());
    // Putting the stored value back sends nothing.
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstPowerSetForm::cloudVariantHasNoThreshold()
{
    // With the marker present, the threshold row stays hidden for each device shown, including
    // after setDevNo, while the LED row is still shown.
    QVERIFY(m_h->root().writeFile(QLatin1String(kCloudMarker), QByteArray()));
    auto *page = powerPage(m_h->open(new PowerSetForm(m_h->stack()), 1));
    QVERIFY(!page->thresholdRow()->isVisible());
    page->setDevNo(2);
    QVERIFY(!page->thresholdRow()->isVisible());
    QVERIFY(page->ledRow()->isVisible());
    // Removing the marker restores the non-cloud page for anything run after this slot.
    QVERIFY(QFile::remove(m_h->root().path(QLatin1String(kCloudMarker))));
}

QTEST_MAIN(TstPowerSetForm)
#include "tst_powersetform.moc"
