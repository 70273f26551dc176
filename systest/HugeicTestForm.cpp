#include "systest/HugeicTestForm.h"

#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "sys/CommHander.h"
#include "systest/HugeicDriver.h"
#include "systest/SysTestConfigFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstring>

#define ST_LOG UI_LOG("SysTest")

namespace {
constexpr int kHugeicButtonMinWidth = 140;
constexpr int kSmallScreenRowSpacing = 12;
constexpr int kDriverTextBytes = 50;
// Signals below this are poor; below kLowestSignal there is no station at all.
constexpr int kPoorSignal = -78;
constexpr int kLowestSignal = -127;
// Output kept of a station query: eight stations take well under a kilobyte.
constexpr int kStationOutputLimit = 4096;

const char kConnState[] = "/proc/hgic/conn_state";
const char kTxBitrate[] = "/proc/hgic/tx_bitrate";
const char kStaCount[] = "/proc/hgic/sta_count";
const char kFwVersion[] = "/proc/hgic/fw_ver";

enum HugeicRow { RowRxSignal = 0, RowConnState, RowTxRate, RowStaCount, RowFirmware, RowTxSignal };

const char *const kRowNames[] = {"信号强度(接收):", "连接状态:", "最大传输速率:",
                                 "STA连接数量:", "固件版本:", "信号强度(发送):"};

// Shared by every instance of the page, never reset.
int g_tickCount = 0;
} // namespace

int getHgStaRssi(const QByteArray &output, int index)
{
    if (index > HugeicDriver::kMaxStations - 1)
        return HugeicDriver::kNoStation;
    return HugeicDriver::stationRssi(HugeicDriver::parseStationList(output), index);
}

HugeicTestForm::HugeicTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("HugeicTestForm"));
    QGridLayout *layout = buildGrid(3);
    // One line: wrapped, the centred grid would break it at half its width.
    instructionLabel()->setWordWrap(false);
    // Seven rows under the menu's information box: on the small screen they fit only closer.
    if (CommHander::getInstance()->m_screenType == 1)
        layout->setVerticalSpacing(kSmallScreenRowSpacing);
    for (int row = 1; row <= 6; ++row)
        addValueRow(row, QStringLiteral("-"));
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("HugeicTestForm_btn_1"));
    m_button->setStyleSheet(QLatin1String(kBlueButton));
    m_button->setMinimumWidth(kHugeicButtonMinWidth);
    layout->addWidget(m_button, 1, 2, 2, 1);
    connect(m_button, &QPushButton::clicked, this, &HugeicTestForm::slotActionShowTest);

    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &HugeicTestForm::timeUpdate);
    retranslateUi();
}

HugeicTestForm::~HugeicTestForm()
{
    // The copy holds the public codes.
    std::memset(&m_config, 0, sizeof(m_config));
}

bool HugeicTestForm::isStationQueryRunning() const
{
    return m_query != nullptr;
}

int HugeicTestForm::tickCount()
{
    return g_tickCount;
}

void HugeicTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请使用特定公码的门铃进行测试，检查如下信息是否正确!"));
    for (int i = 0; i < 6; ++i)
        captionLabels().at(i)->setText(QString::fromUtf8(kRowNames[i]));
    m_button->setText(QStringLiteral("开启自动呼叫"));
}

void HugeicTestForm::setHgTestStyle(int style)
{
    m_config.hg_test_style = style != 0 ? 1 : 0;
    m_button->setText(style != 0 ? QStringLiteral("关闭自动呼叫") : QStringLiteral("开启自动呼叫"));
}

void HugeicTestForm::showEvent(QShowEvent *event)
{
    ST_LOG << "HugeicTestForm showEvent";
    loadSysTestConfig(&m_config, SysTestHugeic);
    setHgTestStyle(m_config.hg_test_style);
    timeUpdate();
    m_timer->start(kTickMs);
    SysTestPage::showEvent(event);
}

void HugeicTestForm::hideEvent(QHideEvent *event)
{
    ST_LOG << "HugeicTestForm hideEvent";
    m_timer->stop();
    SysTestPage::hideEvent(event);
}

void HugeicTestForm::timeUpdate()
{
    const int n = ++g_tickCount;
    const QList<QLabel *> &values = valueLabels();
    if (n % 2 == 0) {
        // Row 1 follows when the station list arrives; a query still under way is not doubled.
        if (!m_query)
            startStationQuery();
        const int rate = HugeicDriver::readProcValue(kTxBitrate);
        if (rate < 0)
            showFailed(values.at(RowTxRate));
        else
            showNumber(values.at(RowTxRate), rate);
    } else if (n % 3 == 0) {
        showDriverText(values.at(RowConnState), kConnState, true);
        const int count = HugeicDriver::readProcValue(kStaCount);
        if (count < 0)
            showFailed(values.at(RowStaCount));
        else
            showNumber(values.at(RowStaCount), count);
        int apRssi = 0;
        int rssi = 0;
        CommHander::getInstance()->getDevApInfo(0, &apRssi, &rssi);
        if (rssi == 0)
            values.at(RowTxSignal)->setText(QStringLiteral("-"));
        else
            showSignal(values.at(RowTxSignal), rssi);
    } else if (n % 5 == 0) {
        showDriverText(values.at(RowFirmware), kFwVersion, false);
        CommHander::getInstance()->getDevApInfoReq(0);
    }
}

void HugeicTestForm::startStationQuery()
{
    m_query = new ProgramRunner(QLatin1String(kStationCommand),
                                {QStringLiteral("hg0"), QStringLiteral("get"), QStringLiteral("sta_list")},
                                this);
    m_query->setTimeout(kStationQueryMs);
    m_query->setOutputLimit(kStationOutputLimit);
    connect(m_query, &ProgramRunner::finished, this, &HugeicTestForm::stationQueryDone);
    m_query->start();
}

void HugeicTestForm::stationQueryDone(const ProgramResult &result)
{
    if (m_query)
        m_query->deleteLater();
    m_query = nullptr;
    // A command cut off at its bound still counts with what it printed so far.
    if (result.outcome != ProgramResult::Exited && result.outcome != ProgramResult::TimedOut)
        ST_LOG << "station list:" << result.program << result.describe();
    const int rssi = getHgStaRssi(result.output, 0);
    QLabel *label = valueLabels().at(RowRxSignal);
    if (rssi < kLowestSignal)
        showFailed(label);
    else
        showSignal(label, rssi);
    emit stationQueryFinished(rssi);
}

void HugeicTestForm::showSignal(QLabel *label, int rssi)
{
    if (rssi < kPoorSignal) {
        label->setText(QString::number(rssi) + QStringLiteral("(信号差)"));
        label->setStyleSheet(QStringLiteral("color:red"));
    } else {
        showNumber(label, rssi);
    }
}

void HugeicTestForm::showFailed(QLabel *label)
{
    label->setText(QStringLiteral("获取失败"));
    label->setStyleSheet(QStringLiteral("color:red"));
}

void HugeicTestForm::showNumber(QLabel *label, int value)
{
    label->setText(QString::number(value));
    label->setStyleSheet(QStringLiteral("color:black"));
}

void HugeicTestForm::showDriverText(QLabel *label, const char *path, bool redWhenDisconnected)
{
    QByteArray raw;
    if (HugeicDriver::readProcText(path, &raw, kDriverTextBytes) != 0) {
        showFailed(label);
        return;
    }
    // Driver output is shown as it is, never as markup (the value labels show plain text).
    const QString text = QString::fromUtf8(HugeicDriver::displayText(raw));
    label->setText(text);
    const bool red = redWhenDisconnected && text == QLatin1String("Disconnect");
    label->setStyleSheet(red ? QStringLiteral("color:red") : QStringLiteral("color:black"));
}

void HugeicTestForm::slotActionShowTest()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (button)
        button->setEnabled(false);
    // The request only goes out; the style changes with the controller's confirmation. An
    // empty code would leave the chip without one: it is not sent (the codes are never logged).
    const bool toOwnCode = m_config.hg_test_style == 0;
    const char *code = toOwnCode ? m_config.hg_k218_code : m_config.hg_test_code;
    if (code[0] == '\0')
        ST_LOG << (toOwnCode ? "hg_k218_code" : "hg_test_code") << "is empty (card and deployment), not sent";
    else
        CommHander::getInstance()->changeHgPublicCode(toOwnCode ? 1 : 0, code);
    if (button)
        button->setEnabled(true);
}
