#ifndef SYSTESTCONFIGFILE_H
#define SYSTESTCONFIGFILE_H

#include "systest/SysTestConfig.h"

#include <QByteArray>
#include <QString>

// The loader and the savers of the factory test's configuration "/mnt/extsd/sysTest.ini" (an
// ini file in UTF-8). The file is read through sys/CardFile (a regular file reached without a
// link, within CardFile::kTestConfig; anything else counts as missing) into a private copy that
// QSettings reads and changes; a save replaces the card's file whole with the copy's bytes.
//
// A key missing from the card takes its default. The test network's name and the sound file
// have built-in defaults; the network's password and the three public codes are deployment
// values (group "SysTest" of the deployment settings, see sys/DeploymentSettings.h) and stay
// empty when the deployment has none either. None of those four values is ever logged.
//
// The savers change only an existing file: with the card gone they write nothing (a file
// made in the empty mount point would lie hidden under the next card).

// The card's file, as a device path.
constexpr const char kSysTestConfigPath[] = "/mnt/extsd/sysTest.ini";
// The deployment group holding the defaults that are not built in.
constexpr const char kSysTestDeploymentGroup[] = "SysTest";

// Fills `config` for the test item `item` (SysTestItem): WIFI_TEST for the Wi-Fi test,
// SPEAKER_TEST for the speaker test, HUGEIC_TEST for the Wi-Fi chip, every key for the others.
// The rest of the record is zero. Returns `config`.
SysTestConfig *loadSysTestConfig(SysTestConfig *config, int item);
// Writes "HUGEIC_TEST/hg_test_style". True when the card's file was written.
bool saveHgTestStyle(int style);
// Writes "WIFI_TEST/ssid" and "WIFI_TEST/pwd", each only when given (UTF-8 texts). True when
// the card's file was written (false, with a log line, when it is missing or the write failed).
bool saveWifiTestConfig(const char *ssid, const char *pwd);

// A text's UTF-8 bytes cut to fit a zero-terminated field of `width` bytes, on a character
// boundary.
QByteArray sysTestFieldBytes(const QString &text, int width);

#endif // SYSTESTCONFIGFILE_H
