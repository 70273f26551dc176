#ifndef CHECKSYSTESTCONFIG_H
#define CHECKSYSTESTCONFIG_H

#include <QPointer>

class SysTestMainForm;

// The factory test's entry: an SD card holding "sysTest.ini" offers the system test (the third
// check of a card insertion, after identity burning and the update scan). On OK the one
// system-test menu is shown under the status bar; it is built by the first OK and reused.

// The one system-test menu; null until the first accepted prompt.
extern QPointer<SysTestMainForm> gSysTestMainForm;

// Prompts when the card holds the test configuration and the menu is not on screen.
void checkSysTestConfig();
// Asks; on OK resets the card's chip-code style to 0 and shows the menu.
void showSysTestPrompt();

#endif // CHECKSYSTESTCONFIG_H
