/*
 * Finds an update image on the SD card, asks the user about it, and hands an accepted one to a
 * maintenance script. checkSdUpdate tries the two fixed names first and then walks the card root.
 * Names that start with the interface prefix go through acceptUiImage, and those with the
 * application prefix go through checkAppImage; both paths end in prompt. prompt picks the daemon
 * variant or the plain variant of the script through isUpdateDaemonRunning, starts it in the
 * background with a time bound, and blocks in showUpgradingOverlay until the overlay closes.
 */
#include "update/SdUpdateCheck.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommWTransition.h"
#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "ctrl/SysRoot.h"
#include "sys/CardFile.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "update/UpdateImageName.h"
#include "update/UpgradingOverlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
// Device path of the card root. SysRoot::path maps it only for the directory listing, while
// candidate paths built from it stay device paths for CardFile and the script.
const char kCard[] = "/mnt/extsd";
// Fixed names skip the name and version rules and start their script without an argument.
const char kFixedUi[] = "/mnt/extsd/ztui.bin";
const char kFixedApp[] = "/mnt/extsd/indoor.bin";
const char kDaemon[] = "update_deamon";

// A script that has not ended after this long is taken as failed (and killed), so the
// overlay cannot stay up for ever on a script that hangs before it hands over.
constexpr int kScriptBoundMs = 10 * 60 * 1000;
// How long the failure notice stays, in milliseconds, as passed to showMessage.
constexpr int kFailureNoticeMs = 5000;

// The texts and scripts of one prompt kind: daemonScript runs when the daemon process is found,
// script otherwise.
struct PromptKind
{
    const char *text;
    const char *logWord;
    const char *daemonScript;
    const char *script;
};

const PromptKind kUiPrompt{"检测到sd卡里有UI程序，是否升级？\n\n注意：升级ui时不能断电！", "ui_update! ->",
                           "/usr/ztsh/ui_update1.sh", "/usr/ztsh/ui_update.sh"};
const PromptKind kAppPrompt{"检测到sd卡里有应用程序，是否升级？", "app_update! ->", "/usr/ztsh/app_update1.sh",
                            "/usr/ztsh/app_update.sh"};

// A regular file of the card reached without a link: links, folders, devices and pipes are
// never offered (each refused one is logged).
bool isPlainFile(const QString &devicePath)
{
    // Only the Read verdict counts; every other verdict of CardFile::check leaves the file out.
    return CardFile::check(devicePath) == CardFile::Read;
}

// The extension test of the walk: a "." in the name, and the text from the last one begins
// with ".bin".
bool hasImageExtension(const QString &name)
{
    // Examples: "ui_2.bin" gives ".bin" and passes; "x.bin.txt" gives ".txt" and fails; "x.binary"
    // passes because ".binary" starts with ".bin"; "x.BIN" fails because the test is
    // case-sensitive.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.midRef(dot).startsWith(QLatin1String(".bin"));
}

void logOld(quint64 running, quint64 image)
{
    UI_LOG("SdCheck") << "Old version! ->" << running << "->" << image;
}

// UI images: name pattern and version rule, no client rule.
bool acceptUiImage(const QString &name, const QString &prefix)
{
    // An image name or running version that does not parse rejects the file without the
    // old-version log line, and the walk goes on.
    const UpdateImageName::Version image = UpdateImageName::fromFileName(name, prefix);
    if (!image.valid)
        return false;
    const UpdateImageName::Version running = UpdateImageName::fromVersionText(CommHander::getUiVersion());
    if (!running.valid)
        return false;
    // Equal or older images are logged and skipped, so a later entry on the card can still be
    // offered.
    if (!UpdateImageName::isNewer(image.number, running.number)) {
        logOld(running.number, image.number);
        return false;
    }
    return true;
}

void showFailureNotice()
{
    CommWTransition *notice = FullScreenWidget::getInstance()->fTit;
    notice->showMessage(QCoreApplication::translate("SdUpdateCheck", "Update failed"), kFailureNoticeMs, 2,
                        false);
}

int prompt(const PromptKind &kind, bool named, const QString &path)
{
    // The box is modal: exec returns only once it is answered.
    auto *box = new CommCenterMessageBox(nullptr);
    box->setOptionWidgetMinimumSize(480, 252);
    box->setMessage(QStringLiteral("Information"), QString::fromUtf8(kind.text), Qt::AlignLeft);
    box->connectFullScreenWidget();
    // Only a result of 1 counts as acceptance; any other result returns 0 and starts nothing.
    if (box->exec() != 1)
        return 0;

    // The daemon is looked for after the answer, so the choice reflects the processes running when
    // the script starts.
    const QString script = QString::fromLatin1(isUpdateDaemonRunning() ? kind.daemonScript : kind.script);
    QStringList arguments;
    // A named image reaches the script as its single argument, so spaces or shell characters in
    // the name are never interpreted.
    if (named) {
        UI_LOG("SdCheck") << kind.logWord << path;
        arguments << path;
    } else {
        UI_LOG("SdCheck") << kind.logWord << script;
    }
    // The runner kills the script after kScriptBoundMs; the overlay's result is ignored, since
    // acceptance alone decides the 1.
    ProgramRunner *runner = ProgramRunner::startInBackground(script, arguments, kScriptBoundMs);
    showUpgradingOverlay(runner);
    return 1;
}
} // namespace

int checkSdUpdate()
{
    // Fixed names win over any named image, interface first, and each returns 1 whatever the
    // answer.
    if (isPlainFile(QLatin1String(kFixedUi))) {
        promptUiUpdate(false, QLatin1String(kFixedUi));
        return 1;
    }
    if (isPlainFile(QLatin1String(kFixedApp))) {
        promptAppUpdate(false, QLatin1String(kFixedApp));
        return 1;
    }

    // Prefixes are compared as UTF-8 bytes against each name's file-system encoding
    // (QFile::encodeName), so the match is made on raw name bytes.
    const QString uiPrefix = CommHander::getUiVersionPrefix();
    const QString appPrefix = CommHander::getAppVersionPrefix();
    const QByteArray uiBytes = uiPrefix.toUtf8();
    const QByteArray appBytes = appPrefix.toUtf8();
    QDir card(SysRoot::path(kCard));
    // A missing or unreadable card directory means no offer.
    if (!card.exists() || !card.isReadable()) {
        UI_LOG("SdCheck") << "can't open dir.";
        return 0;
    }
    // The file system's own order; hidden files are entries like any other.
    const QStringList names =
        card.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        const QString devicePath = QLatin1String(kCard) + QLatin1Char('/') + name;
        // The cheap extension test runs first, so CardFile::check only sees ".bin" names.
        if (!hasImageExtension(name) || !isPlainFile(devicePath))
            continue;
        const QByteArray bytes = QFile::encodeName(name);
        // A name with the interface prefix is never tried as an application image, even when
        // acceptUiImage rejects it.
        if (bytes.startsWith(uiBytes)) {
            if (!acceptUiImage(name, uiPrefix))
                continue;
            promptUiUpdate(true, devicePath);
            return 1;
        }
        // 0 comes back only after a prompt, so the first acceptable application image ends the
        // walk; -1 lets it continue.
        if (bytes.startsWith(appBytes) && checkAppImage(name, appPrefix) == 0)
            return 1;
    }
    return 0;
}

int checkAppImage(const QString &fileName, const QString &prefix)
{
    const UpdateImageName::Version image = UpdateImageName::fromFileName(fileName, prefix);
    if (!image.valid)
        return -1;
    const UpdateImageName::Version running = UpdateImageName::fromVersionText(CommHander::getAppVersion());
    if (!running.valid)
        return -1;
    // Beyond the interface rules, the client field of the image must equal that of the running
    // application.
    if (image.client != running.client) {
        UI_LOG("SdCheck") << "Client id diff! ->" << running.client << "->" << image.client;
        return -1;
    }
    if (!UpdateImageName::isNewer(image.number, running.number)) {
        logOld(running.number, image.number);
        return -1;
    }
    // The same device path the walk checked, rebuilt from the card root and the bare name.
    promptAppUpdate(true, QLatin1String(kCard) + QLatin1Char('/') + fileName);
    return 0;
}

int promptUiUpdate(bool named, const QString &path)
{
    return prompt(kUiPrompt, named, path);
}

int promptAppUpdate(bool named, const QString &path)
{
    return prompt(kAppPrompt, named, path);
}

bool isUpdateDaemonRunning()
{
    // Built once. The name counts only between non-identifier characters or the ends:
    // "/usr/bin/update_deamon -d" matches, while "update_deamon2" and "my_update_deamon" do not.
    static const QRegularExpression word(QStringLiteral("(^|[^A-Za-z0-9_])%1([^A-Za-z0-9_]|$)")
                                             .arg(QLatin1String(kDaemon)));
    const QDir proc(SysRoot::path("/proc"));
    const QStringList pids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numeric = false;
        // Only numeric entries are processes; entries such as "self" are skipped.
        pid.toUInt(&numeric);
        if (!numeric)
            continue;
        QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
        // comm holds the process name followed by a newline, which trimmed() drops before the
        // exact comparison.
        if (comm.open(QIODevice::ReadOnly) && comm.read(64).trimmed() == kDaemon)
            return true;
        QFile cmdline(proc.filePath(pid + QStringLiteral("/cmdline")));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue; // the process ended meanwhile
        // cmdline separates arguments with NUL bytes; turning them into spaces gives the word
        // pattern boundaries between arguments. Only the first 4096 bytes are looked at.
        QByteArray words = cmdline.read(4096);
        words.replace('\0', ' ');
        if (word.match(QString::fromLocal8Bit(words)).hasMatch())
            return true;
    }
    return false;
}

int showUpgradingOverlay(ProgramRunner *script)
{
    // The overlay lives on the stack, parented to the full-screen widget, and exec runs a nested
    // event loop.
    UpgradingOverlay overlay(FullScreenWidget::getInstance());
    overlay.watch(script);
    const int result = overlay.exec();
    // Checked after exec returns, so the notice appears only once the overlay is gone.
    if (overlay.scriptFailed())
        showFailureNotice();
    return result;
}
