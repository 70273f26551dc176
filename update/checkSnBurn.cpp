#include "update/checkSnBurn.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CardFile.h"
#include "update/IdentityCard.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnForm.h"

#include <QFileInfo>

namespace {
// Any kind of entry counts, a dangling link included.
bool entryExists(const char *devicePath)
{
    const QFileInfo info(SysRoot::path(devicePath));
    return info.exists() || info.isSymLink();
}

void openPage(int type)
{
    auto *page = new SNBurnForm(type, nullptr);
    page->show();
    page->raise();
}
} // namespace

int checkSnBurn()
{
    // A family's folder counts as any entry but a link: a link would lead the burn's index
    // into a device folder.
    const bool p2pLists = CardFile::checkEntry(QLatin1String(IdentityCard::kP2pFolder)) == CardFile::Read;
    const bool tuyaLists = CardFile::checkEntry(QLatin1String(IdentityCard::kTuyaFolder)) == CardFile::Read;
    if (!p2pLists && !tuyaLists)
        return SnBurnNothing;

    if (SNBurnForm::runningMachines() > 0) {
        // Two machines would hand out from and write the same card at once.
        UI_LOG("SNBurn") << "a burn still runs: this card waits for its next insertion";
        return SnBurnNothing;
    }

    if (p2pLists) {
        if (entryExists(kInstalledP2pPath)) {
            UI_LOG("SNBurn") << QStringLiteral("find SN -> ") + QLatin1String(kInstalledP2pPath);
            return SnBurnNothing;
        }
        openPage(SNBurnForm::TypeP2p);
        if (tuyaLists)
            UI_LOG("SNBurn") << "the card holds cloud lists too: one burn per insertion, they are"
                             << "left for a later insertion";
        return SnBurnPageOpened;
    }

    if (entryExists(kInstalledTuyaPath)) {
        UI_LOG("SNBurn") << QStringLiteral("find SN -> ") + QLatin1String(kInstalledTuyaPath);
        return SnBurnNothing;
    }
    openPage(SNBurnForm::TypeTuya);
    return SnBurnPageOpened;
}

bool snBurnEndsInsertion(int result)
{
    return result == SnBurnPageOpened;
}
