/*
 * Builds the system-test menu: a column of eight radio buttons, a box of version and identity
 * values, and a stack of the eight test pages in SysTestItem order. Each button's object name ends
 * in its index, which OnToggled turns into the stacked page to show. Every show sends the card's
 * test public code to the Wi-Fi chip, pins the widget in GlobalStackedWidget and refreshes the
 * versions and identity; hide releases the pin. Controller replies arrive through recvMsgEvent,
 * and a successful code switch updates the Hugeic page and saves the style to the card.
 */
#include "systest/SysTestMainForm.h"

#include "ctrl/LogTag.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommReplyTable.h"
#include "sys/FieldText.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/PayloadView.h"
#include "systest/HugeicTestForm.h"
#include "systest/InstalledIdentity.h"
#include "systest/MicTestForm.h"
#include "systest/OnOffSwTestForm.h"
#include "systest/ScreenTestForm.h"
#include "systest/SdDetectTestForm.h"
#include "systest/SpeakerTestForm.h"
#include "systest/SysTestConfigFile.h"
#include "systest/TouchTestForm.h"
#include "systest/WifiTestForm.h"
#include "update/IdentityRecords.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

#define ST_LOG UI_LOG("SysTest")

namespace {
// Indexed like m_buttons and m_pages, so this order must match SysTestItem and buildPages.
const char *const kItemTexts[SysTestMainForm::kPageCount] = {
    "屏显测试", "触摸测试", "SD卡插拔测试", "开关机按键测试",
    "WIFI模块测试", "喇叭功放测试", "咪头测试", "泰芯模块测试",
};

// The code-switch reply's own field; its result byte is the reply table's.
constexpr int kCodeStyleOffset = 0;

// Indices into m_captions and m_values, in the order buildInfoBox's cell table creates them.
enum InfoValue { ValueApp = 0, ValueUi = 1, ValueId = 2, ValueSecond = 3 };

void toast(SysTestMainForm *page, const char *text)
{
    page->showMessage(QString::fromUtf8(text), 1000, 2000, 1000);
}

// A text up to (not including) the first `stop`; the whole text without one.
QString upTo(const QString &text, QChar stop)
{
    // For "AB12,xyz" and ',' the result is "AB12"; text without the stop character comes back
    // unchanged.
    const int at = text.indexOf(stop);
    return at < 0 ? text : text.left(at);
}
} // namespace

SysTestMainForm::SysTestMainForm(QWidget *parent)
    : CommWidget(parent)
{
    initTopBar();
    setObjectName(QStringLiteral("SysTestMainForm"));

    auto *content = new QWidget(this);
    content->setStyleSheet(QStringLiteral("background-color:white;"));
    auto *grid = new QGridLayout(content);
    // The item list spans both rows of column 0; the info box sits above the pages in column 1,
    // and the stretches give the pages the remaining space.
    grid->addWidget(buildItemBox(), 0, 0, 2, 1);
    grid->addWidget(buildInfoBox(), 0, 1);
    m_stack = new QStackedWidget(content);
    grid->addWidget(m_stack, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    setContentWidget(content);

    buildPages();
    retranslateUi();
    GlobalStackedWidget::setGoHomeOnHide(false);
}

SysTestMainForm::~SysTestMainForm() = default;

QWidget *SysTestMainForm::buildItemBox()
{
    const bool small = CommHander::getInstance()->m_screenType == 1;
    m_itemBox = new QGroupBox(this);
    auto *layout = new QVBoxLayout(m_itemBox);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(small ? 23 : 30);
    for (int i = 0; i < kPageCount; ++i) {
        auto *button = new QRadioButton;
        // Only the first button starts checked, matching page 0 of the stack; showEvent checks it
        // again at each show.
        button->setChecked(i == 0);
        // The number after the underscore is what OnToggled parses as the page index, so it must
        // equal the page's position in m_pages.
        button->setObjectName(QStringLiteral("testProRadioBtn_%1").arg(i));
        connect(button, &QRadioButton::toggled, this, &SysTestMainForm::OnToggled);
        getRadioButtonStyle(button, small ? 15 : 20, QStringLiteral("#D7DBDE"),
                            QStringLiteral("#34495E"));
        layout->addWidget(button);
        m_buttons << button;
    }
    return m_itemBox;
}

QWidget *SysTestMainForm::buildInfoBox()
{
    m_infoBox = new QGroupBox(this);
    auto *layout = new QGridLayout(m_infoBox);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(15);
    QFont valueFont = CommHander::getInstance()->m_font;
    // Values use one point less than the app font; a size of 1 stays, and a font set in pixels
    // reports -1 and is left as it is.
    if (valueFont.pointSize() > 1)
        valueFont.setPointSize(valueFont.pointSize() - 1);
    // (row, column) of each caption; its value stands right of it, the identity rows across
    // the remaining three columns.
    const struct
    {
        int row;
        int column;
        int span;
    } cells[] = {{0, 0, 1}, {0, 2, 1}, {1, 0, 3}, {2, 0, 3}};
    for (const auto &c : cells) {
        auto *caption = new QLabel(m_infoBox);
        auto *value = new QLabel(QStringLiteral("-"), m_infoBox);
        // Versions and identities come from files: shown as they are, never as markup.
        value->setTextFormat(Qt::PlainText);
        value->setFont(valueFont);
        layout->addWidget(caption, c.row, c.column);
        layout->addWidget(value, c.row, c.column + 1, 1, c.span);
        m_captions << caption;
        m_values << value;
    }
    return m_infoBox;
}

void SysTestMainForm::buildPages()
{
    // hugeicPage relies on the index SysTestHugeic in this list, and OnToggled relies on each
    // button's number.
    m_pages << new ScreenTestForm(this) << new TouchTestForm(this) << new SdDetectTestForm(this)
            << new OnOffSwTestForm(this) << new WifiTestForm(this) << new SpeakerTestForm(this)
            << new MicTestForm(this) << new HugeicTestForm(this);
    for (SysTestPage *page : m_pages)
        m_stack->addWidget(page);
    m_stack->setCurrentIndex(0);
}

HugeicTestForm *SysTestMainForm::hugeicPage() const
{
    // The cast holds only while the page at that index is the HugeicTestForm added in buildPages;
    // an index past the list gives null.
    return static_cast<HugeicTestForm *>(m_pages.value(SysTestHugeic));
}

void SysTestMainForm::retranslateUi()
{
    setTitle(QStringLiteral("系统测试"));
    m_itemBox->setTitle(QStringLiteral("测试项目"));
    m_infoBox->setTitle(QStringLiteral("基本信息"));
    for (int i = 0; i < m_buttons.size() && i < kPageCount; ++i)
        m_buttons.at(i)->setText(QString::fromUtf8(kItemTexts[i]));
    setCaptions();
    for (SysTestPage *page : m_pages)
        page->retranslateUi();
}

void SysTestMainForm::setCaptions()
{
    // UUID and KEY name the cloud app's values, and P2P and WIPN numbers name the others',
    // matching the record that showVersionsAndIdentity reads.
    const bool cloud = CommHander::isTuyaApp();
    m_captions.at(ValueApp)->setText(QStringLiteral("固件版本:"));
    m_captions.at(ValueUi)->setText(QStringLiteral("UI版本:"));
    m_captions.at(ValueId)->setText(cloud ? QStringLiteral("UUID:") : QStringLiteral("P2P号:"));
    m_captions.at(ValueSecond)->setText(cloud ? QStringLiteral("KEY:") : QStringLiteral("WIPN号:"));
}

void SysTestMainForm::showEvent(QShowEvent *event)
{
    m_isShown = true;
    ST_LOG << "SysTestMainForm showEvent";
    // HUGEIC_TEST is loaded afresh at each show, so an edited card's test code is sent the next
    // time the menu opens.
    switchToTestCode();
    // Paired with keepWidgetForeverBroken in hideEvent, so each show and hide changes the pin
    // once.
    GlobalStackedWidget::keepWidgetForever(this);
    CommHander::getInstance()->m_showApInfo = true;
    showVersionsAndIdentity();
    // Checking emits toggled only if the first button was not already checked; the stack is also
    // set directly, so page 0 shows either way.
    m_buttons.first()->setChecked(true);
    m_stack->setCurrentIndex(0);
    CommWidget::showEvent(event);
}

void SysTestMainForm::hideEvent(QHideEvent *event)
{
    m_isShown = false;
    GlobalStackedWidget::keepWidgetForeverBroken(this);
    ST_LOG << "SysTestMainForm hideEvent";
    CommWidget::hideEvent(event);
}

void SysTestMainForm::switchToTestCode()
{
    SysTestConfig config;
    loadSysTestConfig(&config, SysTestHugeic);
    // An empty code would leave the chip without one: nothing is sent. The code is never logged.
    if (config.hg_test_code[0] == '\0') {
        ST_LOG << "hg_test_code is empty (card and deployment), the chip's code is not switched";
        return;
    }
    // The result comes back as CHANGE_HG_PUBLIC_CODE_RESP, which codeSwitchReply handles.
    CommHander::getInstance()->changeHgPublicCode(0, config.hg_test_code);
}

void SysTestMainForm::showVersionsAndIdentity()
{
    // The captions follow the variant whose files are read, so they always name the values.
    setCaptions();
    m_values.at(ValueApp)->setText(CommHander::getAppVersion());
    m_values.at(ValueUi)->setText(CommHander::getUiVersion());
    // The identity values are reset to "-" first, so a failed read shows dashes instead of the
    // previous values.
    m_values.at(ValueId)->setText(QStringLiteral("-"));
    m_values.at(ValueSecond)->setText(QStringLiteral("-"));
    if (CommHander::isTuyaApp()) {
        STR_TUYA_INFO info;
        std::memset(&info, 0, sizeof(info));
        // Only a return of 0 fills the values; any other result leaves the dashes.
        if (readTuyaInfo(&info) == 0) {
            m_values.at(ValueId)->setText(fieldText(info.uuid, int(sizeof(info.uuid))));
            // The key itself is never shown: one asterisk per character.
            const int length = fieldText(info.key, int(sizeof(info.key))).size();
            // A 32-character key shows as 32 asterisks.
            m_values.at(ValueSecond)->setText(QString(length, QLatin1Char('*')));
        }
        // The record is cleared before returning, as in the P2P branch, so the key does not stay
        // on the stack.
        std::memset(&info, 0, sizeof(info));
        return;
    }
    STR_P2P_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (readP2pInfo(&info) == 0) {
        // For example, "ABC-123,extra" shows "ABC-123"; the second value stops at its first '#'.
        m_values.at(ValueId)->setText(upTo(fieldText(info.p2p, int(sizeof(info.p2p))), QLatin1Char(',')));
        m_values.at(ValueSecond)->setText(upTo(fieldText(info.wipn, int(sizeof(info.wipn))), QLatin1Char('#')));
    }
    // The record holds the key set too: not kept in memory longer than needed.
    std::memset(&info, 0, sizeof(info));
}

void SysTestMainForm::OnToggled(bool flag)
{
    const QString name = sender() ? sender()->objectName() : QString();
    ST_LOG << "objectName:" << name << ",flag:" << (flag ? "true" : "false");
    // A change of selection emits toggled twice, once for the button being unchecked and once for
    // the button being checked; only the checked one switches the page.
    if (!flag)
        return;
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return;
    bool ok = false;
    // "testProRadioBtn_3" splits into "testProRadioBtn" and "3", giving page 3. A non-number falls
    // back to page 0, and an index beyond the stack is ignored.
    int index = parts.at(1).toInt(&ok, 10);
    if (!ok)
        index = 0;
    if (index >= 0 && index < m_stack->count())
        m_stack->setCurrentIndex(index);
}

void SysTestMainForm::recvMsgEvent(unsigned int cmd, const char *data, int len)
{
    // Only these two reply ids are handled here; this page ignores every other command.
    switch (cmd) {
    case SET_DEV_PIR_SENSITIVITY_RESP:
        pirSensitivityReply(data, len);
        break;
    case CHANGE_HG_PUBLIC_CODE_RESP:
        codeSwitchReply(data, len);
        break;
    default:
        break;
    }
}

void SysTestMainForm::pirSensitivityReply(const char *data, int len)
{
    const PayloadView reply(data, len);
    const int result = CommReplyTable::resultOf(SET_DEV_PIR_SENSITIVITY_RESP, reply);
    if (result == CommReplyTable::kNone)
        return; // the dispatcher drops such replies before they get here
    // Only a reply for device 0 shows a toast.
    if (CommReplyTable::deviceOf(SET_DEV_PIR_SENSITIVITY_RESP, reply) != 0)
        return;
    toast(this, result == 0 ? "设置PIR灵敏度成功" : "设置PIR灵敏度失败");
}

void SysTestMainForm::codeSwitchReply(const char *data, int len)
{
    const PayloadView reply(data, len);
    const int result = CommReplyTable::resultOf(CHANGE_HG_PUBLIC_CODE_RESP, reply);
    if (result == CommReplyTable::kNone)
        return; // the dispatcher drops such replies before they get here
    // The style byte is read even when the result reports failure, so it can be checked and logged
    // below.
    const int style = reply.u8(kCodeStyleOffset);
    // Only the two styles exist; any other byte is not a switch the card could keep.
    if (result != 0 || (style != 0 && style != 1)) {
        // A failing result with a valid style logs nothing; only an out-of-range style is logged
        // before the same failure toast.
        if (style != 0 && style != 1)
            ST_LOG << "code switch reply with style" << style << "taken as a failure";
        toast(this, "切换泰芯公码失败,请恢复出厂设置后再试!");
        return;
    }
    // On success the page takes the style first, then the card's file; the success toast shows
    // whatever saveHgTestStyle returns.
    hugeicPage()->setHgTestStyle(style);
    saveHgTestStyle(style);
    toast(this, "切换泰芯公码成功");
}
