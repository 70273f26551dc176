/*
 * Runs the speaker test page. showEvent reloads the SPEAKER_TEST group from the card's
 * configuration into the 64-byte m_testFile and shows the path in green or red, by whether it
 * exists under SysRoot. The play button asks CommHander to play that path, and hideEvent stops the
 * audio and clears any message. The name is therefore read once per show, not at each press, so a
 * card edited while the page is open takes effect only after it is shown again.
 */
#include "systest/SpeakerTestForm.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CommHander.h"
#include "systest/SysTestConfigFile.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cstring>

namespace {
constexpr int kSpeakerButtonMinWidth = 250;
} // namespace

SpeakerTestForm::SpeakerTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("SpeakerTestForm"));
    QGridLayout *layout = buildGrid(3);
    QLabel *value = addValueRow(1, QStringLiteral("-"));
    value->setWordWrap(true);
    m_button = new QPushButton(this);
    m_button->setStyleSheet(QLatin1String(kBlueButton));
    m_button->setMinimumWidth(kSpeakerButtonMinWidth);
    layout->addWidget(m_button, 1, 2);
    retranslateUi();
    connect(m_button, &QPushButton::clicked, this, &SpeakerTestForm::slotActionDealTest);
}

SpeakerTestForm::~SpeakerTestForm() = default;

void SpeakerTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请点击如下按钮，检查铃声是否播放正常!"));
    captionLabels().first()->setText(QStringLiteral("铃声文件:"));
    m_button->setText(QStringLiteral("播放测试"));
}

QString SpeakerTestForm::testFile() const
{
    // The length is bounded by the buffer's size, so the conversion never reads past the array.
    return QString::fromUtf8(m_testFile, int(qstrnlen(m_testFile, sizeof(m_testFile))));
}

bool SpeakerTestForm::testFileExists() const
{
    // The path is the device's; the controller plays it from there.
    return m_testFile[0] != '\0' && QFileInfo::exists(SysRoot::path(testFile()));
}

void SpeakerTestForm::showEvent(QShowEvent *event)
{
    UI_LOG("SysTest") << "SpeakerTestForm showEvent";
    SysTestConfig config;
    loadSysTestConfig(&config, SysTestSpeaker);
    // Clearing first and copying at most 63 bytes leaves a zero in the last byte, so testFile and
    // the first-byte check always find an end.
    std::memset(m_testFile, 0, sizeof(m_testFile));
    std::memcpy(m_testFile, config.test_file, qstrnlen(config.test_file, sizeof(m_testFile) - 1));
    QLabel *value = valueLabels().first();
    if (testFileExists()) {
        value->setText(testFile());
        value->setStyleSheet(QStringLiteral("color:green"));
    } else {
        value->setText(testFile() + QStringLiteral("(文件不存在)"));
        value->setStyleSheet(QStringLiteral("color:red"));
    }
    SysTestPage::showEvent(event);
}

void SpeakerTestForm::hideEvent(QHideEvent *event)
{
    UI_LOG("SysTest") << "SpeakerTestForm hideEvent";
    // Stopping here means that switching to another test item or leaving the menu ends any
    // playback the button started.
    CommHander::getInstance()->stopAudio();
    hideMessage(0);
    SysTestPage::hideEvent(event);
}

void SpeakerTestForm::slotActionDealTest()
{
    if (!testFileExists()) {
        showMessage(QStringLiteral("播放失败,铃声不存在,请修改SD卡上配置文件中的铃声路径"), 30, 1000,
                    2000, 1000);
        return;
    }
    CommHander::getInstance()->playAudio(testFile());
}
