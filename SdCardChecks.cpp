/*
 * Lists the SD-card insert checks in the order they run, each paired with an optional second
 * callable, and passes the list to the status bar.
 */
#include "SdCardChecks.h"

#include "systest/checkSysTestConfig.h"
#include "update/SdUpdateCheck.h"
#include "update/checkSnBurn.h"

QVector<MainStatusBar::CardCheck> SdCardChecks::checks()
{
    return {
        {checkSnBurn, snBurnEndsInsertion},
        {checkSdUpdate, nullptr},
        {[] {
             checkSysTestConfig();
             return 0;
         },
         nullptr},
    };
}

void SdCardChecks::install(MainStatusBar *bar)
{
    bar->setCardInsertChecks(checks());
}
