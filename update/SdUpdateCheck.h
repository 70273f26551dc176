#ifndef SDUPDATECHECK_H
#define SDUPDATECHECK_H

#include <QString>

class ProgramRunner;

// The update offer made when an SD card appears (the status bar runs it between the identity
// check and the system-test check). The card's root is searched for an image of the interface
// or of the controller application whose name suits this monitor and is newer than what runs;
// the user is asked, and Ok starts the matching maintenance script in "/usr/ztsh/" and covers
// the screen until the device restarts.
//
// The card's content is not trusted: only regular files directly in "/mnt/extsd" are looked
// at (no links, folders or devices, the fixed names included), and a file name reaches its
// script as one argument that no shell interprets; names appear in log lines only.

// The card walk; 1 when an update was offered (whatever the answer), 0 otherwise. It does not
// return while a prompt is open, nor after an accepted update whose script keeps running.
int checkSdUpdate();
// An application image by name and prefix: 0 when it was offered (the prompt has been
// answered), -1 when its name, client or version rules it out.
int checkAppImage(const QString &fileName, const QString &prefix);
// The prompts: named images pass their path to the script, the fixed names ("ztui.bin",
// "indoor.bin") start it without an argument. 1 when the user accepted, 0 on Cancel.
int promptUiUpdate(bool named, const QString &path);
int promptAppUpdate(bool named, const QString &path);
// Whether a process named "update_deamon" runs: its "/proc/<pid>/comm" is that name, or its
// command line holds it as a word (read under the path root).
bool isUpdateDaemonRunning();
// The upgrading overlay, modal; returns only when the watched script fails (then with a
// failure notice shown), or when someone else closes it.
int showUpgradingOverlay(ProgramRunner *script = nullptr);

#endif // SDUPDATECHECK_H
