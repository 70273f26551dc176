/*
 * The system-settings screen: a top bar over the settings menu on a grey background. Each show
 * asks the system-data worker to reload the system record, the run time and the SD-card state, so
 * the menu's pages get fresh values.
 */
#include "settings/SysSettings.h"

#include "comm/CommTopBar.h"
#include "settings/SwSysSettings.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/SysDataHandle.h"

#include <QPalette>

namespace {
// The system-data worker's commands: reload the system record, ask for the run time, ask for
// the SD-card state.
constexpr int kReloadSysInfo = 0;
constexpr int kRunTime = 1;
constexpr int kSdInfo = 2;
} // namespace

SysSettings::SysSettings(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SysSettings"));
    initTopBar(CommTopBar::Look::White);
    m_menu = new SwSysSettings;
    // The menu fills its own background so the grey shows behind its rows.
    QPalette palette = m_menu->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(229, 229, 229));
    m_menu->setAutoFillBackground(true);
    m_menu->setPalette(palette);
    setContentWidget(m_menu);
    retranslateUi();
}

void SysSettings::retranslateUi()
{
    setTitle(tr("SystemSettings"));
    m_menu->retranslateUi();
}

void SysSettings::showEvent(QShowEvent *event)
{
    SysDataHandle *data = SysDataHandle::getInstance();
    emit data->operate(kReloadSysInfo);
    emit data->operate(kRunTime);
    emit data->operate(kSdInfo);
    // Hiding the stack while this screen is up does not send the user to the home page.
    GlobalStackedWidget::setGoHomeOnHide(false);
    CommWidget::showEvent(event);
}

void SysSettings::hideEvent(QHideEvent *event)
{
    CommWidget::hideEvent(event);
}
