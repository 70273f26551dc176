#include "update/UpdateErr.h"

#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "update/UpdateFiles.h"

namespace {
// "reboot" returns once the system has taken the request; a hung one is killed and logged.
constexpr int kErrRebootTimeoutMs = 10000;
}

UpdateErr::UpdateErr(QWidget *parent)
    : ErrDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMessage(tr("Upgrade file verification error, click OK to restore.") + QStringLiteral("\n\n")
               + tr("The upgrade can be retried after restart."));
}

void UpdateErr::okEvent()
{
    UpdateFiles::remove(UpdateFiles::restore());
    UI_LOG("UpdateF") << "reboot";
    const ProgramResult result =
        ProgramRunner::run(QStringLiteral("reboot"), {}, kErrRebootTimeoutMs);
    // The dialog stays either way: OK can be pressed again.
    if (!result.succeeded())
        UI_LOG("UpdateF") << "reboot:" << result.describe();
}
