/*
 * A one-button page whose button text doubles as the loop state. A click compares that text with
 * the switch-on wording and calls setLoopback, which updates the text, the colour, the controller
 * request and m_loopbackOn together. Showing resets the button to its off look, and hiding
 * switches an active loop off before stopping audio.
 */
#include "systest/MicTestForm.h"

#include "ctrl/LogTag.h"
#include "sys/CommHander.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kMicButtonMinWidth = 250;
// Not a paired device: the controller's own capture-and-playback loop.
constexpr int kLoopbackDevice = 255;

QString switchOnText()
{
    return QStringLiteral("开启自采自放");
}
} // namespace

MicTestForm::MicTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("MicTestForm"));
    QGridLayout *layout = buildGrid(1);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("btn_mux"));
    m_button->setStyleSheet(QLatin1String(kBlueButton));
    m_button->setMinimumWidth(kMicButtonMinWidth);
    layout->addWidget(m_button, 1, 0);
    retranslateUi();
    connect(m_button, &QPushButton::clicked, this, &MicTestForm::slotActionDealTest);
}

void MicTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请先开启自采自放功能,检查录音功能是否正常!"));
    m_button->setText(m_loopbackOn ? QStringLiteral("停止自采自放") : switchOnText());
}

void MicTestForm::showEvent(QShowEvent *event)
{
    UI_LOG("SysTest") << "MicTestForm showEvent";
    // Only the button is reset here, not m_loopbackOn; hideEvent has already cleared that flag
    // whenever a loop was left on.
    m_button->setText(switchOnText());
    m_button->setStyleSheet(QLatin1String(kBlueButton));
    SysTestPage::showEvent(event);
}

void MicTestForm::hideEvent(QHideEvent *event)
{
    UI_LOG("SysTest") << "MicTestForm hideEvent";
    if (m_loopbackOn)
        setLoopback(false);
    CommHander::getInstance()->stopAudio();
    SysTestPage::hideEvent(event);
}

void MicTestForm::slotActionDealTest()
{
    // Only clicks from the button named "btn_mux" act; a direct call with no sender does nothing.
    if (!sender() || sender()->objectName() != QLatin1String("btn_mux"))
        return;
    setLoopback(m_button->text() == switchOnText());
}

void MicTestForm::setLoopback(bool on)
{
    m_button->setText(on ? QStringLiteral("停止自采自放") : switchOnText());
    m_button->setStyleSheet(QLatin1String(on ? kRedButton : kBlueButton));
    CommHander::getInstance()->devTalkReq(kLoopbackDevice, on ? 1 : 0, 0);
    m_loopbackOn = on;
}
