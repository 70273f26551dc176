#include "systest/checkSysTestConfig.h"

#include "comm/CommCenterMessageBox.h"
#include "sys/CardFile.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "systest/SysTestConfigFile.h"
#include "systest/SysTestMainForm.h"

QPointer<SysTestMainForm> gSysTestMainForm;

void checkSysTestConfig()
{
    // A link, a FIFO or an oversized file is no test configuration.
    QByteArray bytes;
    if (CardFile::read(QLatin1String(kSysTestConfigPath), CardFile::kTestConfig, &bytes) != CardFile::Read)
        return;
    if (!gSysTestMainForm || !gSysTestMainForm->isShownFlag())
        showSysTestPrompt();
}

void showSysTestPrompt()
{
    auto *box = new CommCenterMessageBox(nullptr);
    box->setOptionWidgetMinimumSize(480, 252);
    box->setMessage(QStringLiteral("温馨提示"),
                    QStringLiteral("检测到sd卡里有系统测试配置文件，是否跳转到系统测试界面？\n"),
                    Qt::AlignLeft);
    box->connectFullScreenWidget();
    if (box->exec() != 1)
        return;

    SysTestConfig config;
    loadSysTestConfig(&config, SysTestHugeic);
    // Each show of the menu switches the chip to the test code (style 0); the card follows.
    if (config.hg_test_style != 0)
        saveHgTestStyle(0);

    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    if (!gSysTestMainForm)
        gSysTestMainForm = new SysTestMainForm(FullScreenWidget::getInstance());
    if (stack->indexOf(gSysTestMainForm) < 0) {
        GlobalStackedWidget::addPageWidget(gSysTestMainForm);
        // Built at the full screen's size, the page is fitted to the stack under the status bar.
        gSysTestMainForm->setFixedSize(stack->size());
    }
    GlobalStackedWidget::pushWidget(gSysTestMainForm);
}
