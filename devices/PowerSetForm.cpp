/*
 * Builds the power page's five rows in one list, fills them from the device's stored values in
 * refreshViewData, and turns user changes into requests of the request-page base. The threshold is
 * picked in a drum picker inside a centred message box. Its OK sends the percent of the chosen
 * option and writes it into the row at once. Each user toggle of a switch sends its own request.
 * m_loading is set around setSwitch so that values a refresh writes are not sent back. The wall
 * row is built hidden, and the threshold row is hidden when isTuyaApp() holds.
 */
#include "devices/PowerSetForm.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommSwitchButton.h"
#include "comm/RollingWidget.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QDebug>
#include <QLabel>
#include <QPair>

namespace {
// Option index to percent, in the picker's row order; the bands of optionForPercent map back onto
// these indexes.
const int kPercents[PowerSetForm::kOptionCount] = {5, 10, 20, 30};
constexpr int kPickerRows = 6;

const char *boolText(bool b)
{
    return b ? "true" : "false";
}
} // namespace

PowerSetForm::PowerSetForm(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("PowerSetForm"));
    // Device 0 until setDevNo names the real one.
    storeDevNo(0);
    setBusyPanelUsed(true);
    // Leaving the page does not stop a switch's wait.
    setBusyKeptOnHide(true);
    initTopBar();
    auto *list = new CommListWidget;
    // The list takes its place while empty and its rows are made in it: moving finished rows
    // would resolve their style sheets again.
    setContentWidget(list);

    m_batteryRow = new CommListItem(list);
    m_batteryLabel = new QLabel;
    m_batteryRow->addWidget(m_batteryLabel);
    m_supplyRow = new CommListItem(list);
    m_supplyLabel = new QLabel;
    m_supplyRow->addWidget(m_supplyLabel);
    m_thresholdRow = new CommListItem(list);
    m_thresholdLabel = new QLabel;
    m_thresholdLabel->setFont(CommHander::getInstance()->m_font);
    m_thresholdRow->addWidget(m_thresholdLabel);
    // Gives the threshold row its arrow; its nextOptionSignal opens the picker.
    m_thresholdRow->setNextOption();
    connect(m_thresholdRow, &CommListItem::nextOptionSignal, this, &PowerSetForm::nextOptionEvent);
    m_ledRow = new CommListItem(list);
    m_ledSwitch = m_ledRow->addSwitchButton();
    connect(m_ledSwitch, &CommSwitchButton::checkedSignal, this, &PowerSetForm::ledToggled);
    m_wallRow = new CommListItem(list);
    m_wallSwitch = m_wallRow->addSwitchButton();
    connect(m_wallSwitch, &CommSwitchButton::checkedSignal, this, &PowerSetForm::wallToggled);

    // Added in display order: battery, supply, threshold, LED, wall.
    for (CommListItem *row : {m_batteryRow, m_supplyRow, m_thresholdRow, m_ledRow, m_wallRow})
        list->addItem(row);
    // While this row is hidden, refreshViewData skips its switch.
    m_wallRow->hide();
    retranslateUi();
    // With the row hidden the picker cannot be opened from it.
    if (CommHander::isTuyaApp())
        m_thresholdRow->hide();
}

void PowerSetForm::retranslateUi()
{
    setTitle(tr("Power management settings"));
    m_batteryRow->setName(tr("Remaining battery"));
    m_supplyRow->setName(tr("Power supply"));
    m_thresholdRow->setName(tr("Low battery alarm threshold"));
    m_ledRow->setName(tr("LED"));
    m_wallRow->setName(tr("Wireless wall penetration mode"));
    update();
}

bool PowerSetForm::ledRowHidden(const QString &devType, const QString &clientId, const QString &firmware)
{
    // Only these two type and client-id pairs are checked against the build; any other device
    // keeps its LED row.
    const bool gated = (devType == QLatin1String("DOORBELL_P47") && clientId == QLatin1String("TQ00"))
        || (devType == QLatin1String("MONITOR_P47") && clientId == QLatin1String("VB00"));
    if (!gated)
        return false;
    bool ok = false;
    quint64 build = firmware.toULongLong(&ok);
    if (!ok)
        build = 0; // not a number: taken as an old build
    // E.g. firmware "202301040032" hides the row and "202301040033" keeps it.
    return build <= kLastBuildWithoutLed;
}

int PowerSetForm::optionForPercent(int percent)
{
    // Rounds up to the next offered option: 15 % opens on option 2 (20 %), 50 % on option 3 (30
    // %), and 0 or a negative value on option 0.
    if (percent <= 5)
        return 0;
    if (percent <= 10)
        return 1;
    if (percent <= 20)
        return 2;
    return 3;
}

int PowerSetForm::percentForOption(int index)
{
    // Any index outside 1..3, a negative one included, sends 5 %, the same as option 0.
    return index >= 1 && index < kOptionCount ? kPercents[index] : kPercents[0];
}

void PowerSetForm::setSwitch(CommSwitchButton *button, bool value)
{
    // While m_loading is set, ledToggled and wallToggled return at once, so a value the page
    // writes is not sent back to the device as a user change.
    m_loading = true;
    button->setChecked(value);
    m_loading = false;
    if (button == m_ledSwitch)
        m_ledRow->updateLayout();
}

void PowerSetForm::refreshViewData()
{
    const int dev = devNo();
    CommHander *hander = CommHander::getInstance();
    QString firmware;
    QString clientId;
    QString type;
    CommSettingsHelper::getInstance()->getDevVersionInfo(dev, firmware, clientId, type);
    const int battery = hander->getDevRemainingBattery(dev);
    const int supply = hander->getDevPowerSupply(dev);
    const int threshold = hander->getDevLowBatteryAlarmThreshold(dev);
    qDebug() << "-----------" << firmware << clientId << type;

    // Shown first, so a device of another model shows the row again after a gated one hid it.
    m_ledRow->show();
    if (ledRowHidden(type, clientId, firmware))
        m_ledRow->hide();
    if (!m_ledRow->isHidden()) {
        const bool on = hander->getDevLEDSwitch(dev) != 0;
        qDebug() << "11111111111111" << boolText(on) << boolText(m_ledSwitch->isChecked());
        // Set only when it differs from the stored value.
        if (on != m_ledSwitch->isChecked()) {
            qDebug() << "2222222222222" << boolText(on);
            setSwitch(m_ledSwitch, on);
        }
    }
    if (!m_wallRow->isHidden()) {
        const bool on = hander->getDevSupperPwr(dev) != 0;
        if (on != m_wallSwitch->isChecked())
            setSwitch(m_wallSwitch, on);
    }

    // A battery of 0 % is as good as none reported.
    m_batteryLabel->setText(battery < 1 ? QStringLiteral("-") : QStringLiteral("%1%").arg(battery));
    const QString supplyTexts[] = {tr("Battery powered"), tr("Mains power supply")};
    // Supply 0 and 1 index the two texts; any other value shows as its number.
    m_supplyLabel->setText(supply == 0 || supply == 1 ? supplyTexts[supply] : QString::number(supply));
    m_thresholdLabel->setText(QStringLiteral("%1%").arg(threshold));
    // Kept as the option the picker opens on next time.
    m_optionIndex = optionForPercent(threshold);
    sizeLabels();
}

void PowerSetForm::sizeLabels()
{
    // Every value ends where the threshold's does, left of its arrow: the rows without an arrow
    // keep its room (the row's height and half its inset, as the row lays it out) free at the
    // right of their right-aligned value.
    const QPair<CommListItem *, QLabel *> values[] = {{m_batteryRow, m_batteryLabel}, {m_supplyRow, m_supplyLabel}};
    for (const auto &value : values) {
        CommListItem *row = value.first;
        value.second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // E.g. a row 600 wide and 60 high leaves 60 + 600 / 20 / 2 = 75 px at the right of the
        // value.
        value.second->setContentsMargins(0, 0, row->height() + row->width() / 20 / 2, 0);
        row->updateLayout();
    }
    m_thresholdRow->updateLayout();
}

// --- threshold -------------------------------------------------------------------------------

void PowerSetForm::nextOptionEvent()
{
    CommHander *hander = CommHander::getInstance();
    auto *picker = new RollingWidget(Qt::Horizontal, this); // items one above the other
    picker->setAttribute(Qt::WA_StyledBackground);
    picker->setStyleSheet(QStringLiteral("border:1px solid #B0B0B0"));
    // Half the screen wide and two thirds of it high.
    picker->setFixedSize(hander->m_screenWidth / 2, hander->m_screenHeight * 2 / 3);
    picker->m_showCount = kPickerRows;
    QStringList texts;
    for (int percent : kPercents)
        texts << QStringLiteral("%1%").arg(percent);
    picker->setTextList(texts);
    picker->setCurrentValue(m_optionIndex);
    // Held in a QPointer, so slotActionSave sees null once the picker is destroyed.
    m_picker = picker;

    auto *box = new CommCenterMessageBox(this);
    box->setObjectName(QStringLiteral("PowerSetThresholdBox"));
    box->setContentWidget(picker);
    // Only OK saves; no other signal of the box is connected here.
    connect(box, &CommMessageBox::okSignal, this, &PowerSetForm::slotActionSave);
    box->show();
}

void PowerSetForm::slotActionSave()
{
    // Without a live picker, the last known option is sent.
    if (m_picker)
        m_optionIndex = m_picker->currentValue();
    const int percent = percentForOption(m_optionIndex);
    const int dev = devNo();
    sendRequest(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ,
                [dev, percent] { CommHander::getInstance()->setDevLowBatteryAlarmThreshold(dev, percent); });
    // The row shows the new percent at once, before the device replies.
    m_thresholdLabel->setText(QStringLiteral("%1%").arg(percent));
    m_thresholdRow->updateLayout();
}

// --- switches --------------------------------------------------------------------------------

void PowerSetForm::ledToggled(bool checked)
{
    if (m_loading)
        return;
    const int dev = devNo();
    // dev and checked are captured by value, so the request carries the values of this toggle.
    sendRequest(SET_DEV_LED_SWITCH_REQ, [dev, checked] { CommHander::getInstance()->setDevLEDSwitch(dev, checked); });
}

void PowerSetForm::wallToggled(bool checked)
{
    if (m_loading)
        return;
    const int dev = devNo();
    sendRequest(SET_DEV_SUPPER_PWR_REQ, [dev, checked] { CommHander::getInstance()->setDevSupperPwr(dev, checked); });
}

CommRequestPage::Texts PowerSetForm::requestTexts(quint32 requestId) const
{
    // Starts from the base texts, so the threshold keeps the base's other texts.
    Texts t = CommRequestPage::requestTexts(requestId);
    // The threshold is sent without a wait: only its reply gives a toast.
    if (requestId == SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ)
        t.busy.clear();
    return t;
}
