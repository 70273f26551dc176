/*
 * Builds a frameless, always-on-top dialog the size of the running profile's screen, dimmed, with
 * a fixed-size white label in the middle. watch connects a runner's finished signal to
 * scriptEnded. On success scriptEnded leaves the dialog open; on failure it sets m_failed and
 * rejects, so callers can tell a failed script from other ways of closing.
 */
#include "update/UpgradingOverlay.h"

#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "sys/CommHander.h"

#include <QGridLayout>
#include <QLabel>

UpgradingOverlay::UpgradingOverlay(QWidget *parent)
    : QDialog(parent)
{
    const CommHander *hander = CommHander::getInstance();
    auto *plate = new QLabel(QStringLiteral("升级中，请稍等..."), this);
    plate->setAlignment(Qt::AlignCenter);
    plate->setFixedSize(kPlateWidth, kPlateHeight);
    plate->setStyleSheet(
        QStringLiteral("QLabel{border-radius:15px;background-color:#ffffff;border:2px solid #B0B0B0;}"));

    // Covers the screen of the profile that runs, not a fixed 1280 by 800.
    setFixedSize(hander->m_screenWidth, hander->m_screenHeight);
    setObjectName(QStringLiteral("upgradingDialog"));
    setStyleSheet(QStringLiteral("QWidget#upgradingDialog{background-color:rgba(0, 0, 0, 0.6);}"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto *grid = new QGridLayout(this);
    // Stretching rows and columns 0 and 2 around cell (1, 1) keeps the plate centred at any screen
    // size.
    grid->addWidget(plate, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
}

void UpgradingOverlay::watch(ProgramRunner *script)
{
    if (script)
        connect(script, &ProgramRunner::finished, this, &UpgradingOverlay::scriptEnded);
}

void UpgradingOverlay::scriptEnded(const ProgramResult &result)
{
    if (result.succeeded()) {
        // The script has handed over to the update: the device restarts from here.
        UI_LOG("SdCheck") << "update script done, waiting for the restart:" << result.program;
        return;
    }
    UI_LOG("SdCheck") << "update script failed (" << result.describe() << "), overlay closed:"
                      << result.program;
    // Set before reject, so the flag already holds when the rejected result is seen.
    m_failed = true;
    reject();
}
