/*
 * Runs the burning of one identity, P2P or cloud by type, as a step machine driven by a timer:
 * each tick first asks readyForStep, which holds the step while a program started by runProgram is
 * running, jumps to the end when the card was pulled, and ends the machine at the last step. The
 * steps read the index, take one line from each list, save the index, hand a record to the
 * installer, read it back, remove the other family's identity, unmount the card and tell the
 * operator. The page and the machine end separately; whichever ends second deletes the page.
 */
#include "update/SNBurnForm.h"

#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "ctrl/SysRoot.h"
#include "sys/CommHander.h"
#include "update/IdentityCard.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnFormUi.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QScroller>
#include <QTimer>

// Machines started and not yet ended, over all pages; raised in the constructor for a known type
// and lowered once, by endMachine or by the destructor.
int SNBurnForm::s_running = 0;

namespace {
// Every P2P text taken from a list must be at least this long (in characters).
constexpr int kP2pMinLength = 24;

const char kTextBoxStyle[] =
    "QPlainTextEdit{color:black;background:white;font-size:23px;border:none;padding:3px;}";
const char kLogBoxStyle[] =
    "QPlainTextEdit{color:black;background:white;font-size:23px;padding:5px;"
    "border:3px solid rgba(80,80,80,80);border-radius:5px;}";
} // namespace

SNBurnForm::SNBurnForm(int type, QWidget *parent)
    : QDialog(parent), ui(new SNBurnFormUi), m_type(type)
{
    ui->setupUi(this);
    UI_LOG("SNBurn") << "----------------- 烧号 -----------------";
    applyFormLook();

    m_step = 0;
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("SNBurnTmr"));
    // An unknown type connects no step slot, so its ticks do nothing and it counts as ended from
    // the start.
    if (m_type == TypeP2p)
        connect(m_timer, &QTimer::timeout, this, &SNBurnForm::p2p_timeout);
    else if (m_type == TypeTuya)
        connect(m_timer, &QTimer::timeout, this, &SNBurnForm::tuya_timeout);
    if (m_type == TypeP2p || m_type == TypeTuya)
        ++s_running;
    else
        m_machineEnded = true;
    // The two sizes reported with the card change are not used.
    connect(CommHander::getInstance(), &CommHander::sdCardChange, this,
            [this](bool exists, double, double) { cardChanged(exists); });
    m_timer->start(kTickMs);
}

SNBurnForm::~SNBurnForm()
{
    // Lowered here only when endMachine has not already done it.
    if (!m_machineEnded)
        --s_running;
    // A record handed to an installer that is killed with the page must not stay behind.
    removePendingRecord();
    // Key texts are wiped whichever way the page goes.
    forgetKeySet();
}

int SNBurnForm::runningMachines()
{
    return s_running;
}

void SNBurnForm::applyFormLook()
{
    // Above the full-screen window of the interface, covering it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setStyleSheet(QStringLiteral("QDialog#SNBurnForm{background:white;}"));

    const CommHander *facade = CommHander::getInstance();
    const int w = facade->m_screenWidth;
    const int h = facade->m_screenHeight;
    setFixedSize(w, h);
    // Fractions of the screen: on 1024 by 600, the result box is 409x360, the label 409x45, the
    // button 409x48 and the log box 512x480, cut down by integer division.
    ui->pteText->setFixedSize(w * 4 / 10, h * 6 / 10);
    ui->lbSN->setFixedSize(w * 4 / 10, h * 75 / 1000);
    ui->btnExit->setFixedSize(w * 4 / 10, h * 8 / 100);
    ui->pteDebug->setFixedSize(w * 5 / 10, h * 8 / 10);

    QFont labelFont = font();
    // A font carries either a point or a pixel size (pointSizeF is negative for the latter); two
    // is added to whichever is set.
    if (labelFont.pointSizeF() > 0)
        labelFont.setPointSizeF(labelFont.pointSizeF() + 2);
    else
        labelFont.setPixelSize(labelFont.pixelSize() + 2);
    ui->lbSN->setFont(labelFont);
    ui->lbSN->setAlignment(Qt::AlignCenter);
    // Texts from the card are shown as they are, never as rich text.
    ui->lbSN->setTextFormat(Qt::PlainText);

    for (QPlainTextEdit *box : {ui->pteText, ui->pteDebug}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    ui->pteText->setStyleSheet(QLatin1String(kTextBoxStyle));
    ui->pteDebug->setStyleSheet(QLatin1String(kLogBoxStyle));
    // Lets a finger drag scroll the log box.
    QScroller::grabGesture(ui->pteDebug->viewport(), QScroller::LeftMouseButtonGesture);
}

void SNBurnForm::logBox(const QString &text)
{
    // The operator reads the newest line (the last one tells when the card may be pulled)
    // without scrolling: the cursor follows the end and the box keeps it in view.
    ui->pteDebug->appendPlainText(text);
    ui->pteDebug->moveCursor(QTextCursor::End);
    ui->pteDebug->ensureCursorVisible();
    UI_LOG("SNBurn") << text;
}

void SNBurnForm::resultBox(const QString &text)
{
    ui->pteText->appendPlainText(text);
    UI_LOG("SNBurn") << text;
}

void SNBurnForm::openFailed(const QString &devicePath)
{
    logBox(QStringLiteral("文件[%1] 打开错误！").arg(devicePath));
}

// --- The step machines ---------------------------------------------------------------------

bool SNBurnForm::readyForStep()
{
    // Checked first, so a card pulled while a program runs takes effect only after that program
    // ends.
    if (m_runner)
        return false; // the program of the last step has not ended yet
    // Jumping straight to the end skips the unmount as well as every remaining read and write.
    if (m_cardGone && m_step < kEndStep) {
        forgetKeySet();
        m_step = kEndStep;
    }
    if (m_step >= kEndStep) {
        // The timer stops here; endMachine's own guard covers any later call.
        m_timer->stop();
        endMachine();
        return false;
    }
    return true;
}

void SNBurnForm::startBurn()
{
    // Per-burn state is reset before the index is read into m_counter; -1 means no list line taken
    // yet.
    m_counter = 0;
    m_furthestLine = -1;
    m_installOk = false;
    readIndex(m_counter);
    logBox(QStringLiteral("读取烧号位移：%1").arg(m_counter));
}

void SNBurnForm::noteTaken(int line)
{
    m_furthestLine = qMax(m_furthestLine, line);
}

bool SNBurnForm::takeP2pLine(const char *path, QChar separator, const char *name, QString &text)
{
    text.clear();
    int taken = -1;
    const bool found = readP2pLine(m_counter, path, separator, text, &taken) == 0;
    if (found) {
        noteTaken(taken);
        logBox(QStringLiteral("读取%1号：%2").arg(QLatin1String(name), text));
    }
    // A found line under 24 characters counts as none, though it was noted as taken and logged.
    const bool ok = found && text.size() >= kP2pMinLength;
    if (!ok)
        logBox(QStringLiteral("%1 -> 没号了！").arg(QLatin1String(name)));
    return ok;
}

bool SNBurnForm::takeTuyaLine(const char *path, const char *name, bool showText, QString &text)
{
    text.clear();
    int taken = -1;
    const bool found = readTuyaLine(m_counter, path, text, &taken) == 0;
    if (found) {
        noteTaken(taken);
        // showText is false for the key list, so that secret is never written to the log box or
        // the log.
        if (showText)
            logBox(QStringLiteral("读取%1号：%2").arg(QLatin1String(name), text));
    } else {
        logBox(QStringLiteral("%1 -> 没号了！").arg(QLatin1String(name)));
    }
    return found;
}

bool SNBurnForm::loadKeySet(P2pKeySets::Set set)
{
    // The old set is wiped first and load writes only on success, so a failed load leaves no keys
    // in memory.
    forgetKeySet();
    QString error;
    if (!P2pKeySets::load(set, &m_keySet, &error)) {
        logBox(QStringLiteral("密钥配置错误，不烧号：%1").arg(error));
        return false;
    }
    m_keySetKind = set;
    m_keySetLoaded = true;
    return true;
}

void SNBurnForm::forgetKeySet()
{
    for (QByteArray *text : {&m_keySet.aes128Key, &m_keySet.crcKey, &m_keySet.initString}) {
        // Overwrites the key bytes with zeros before emptying them.
        text->fill('\0');
        text->clear();
    }
    m_keySetLoaded = false;
}

void SNBurnForm::p2p_timeout()
{
    if (!readyForStep())
        return;
    // A case may set next to jump; otherwise the machine goes one step on per tick.
    int next = m_step + 1;
    switch (m_step) {
    case 0:
        startBurn();
        break;
    case 1:
        // The key set is chosen by the id and checked before anything is written.
        if (!takeP2pLine(IdentityCard::kApiIdList, QLatin1Char(','), "api_id", m_apiId)
            || !loadKeySet(P2pKeySets::setFor(m_apiId.toUtf8().constData())))
            next = kUnmountStep;
        break;
    case 2:
        // The ndt and ipn results are not checked: a missing or short line leaves its text empty
        // and the burn goes on.
        takeP2pLine(IdentityCard::kNdtIdList, QLatin1Char(':'), "ndt_id", m_ndtId);
        break;
    case 3:
        takeP2pLine(IdentityCard::kIpnIdList, QLatin1Char('#'), "ipn_id", m_ipnId);
        break;
    case 4:
        // The index is saved before any record is written; when that fails nothing is burned and
        // the card is unmounted.
        if (!saveIndex()) {
            logBox(QStringLiteral("索引未保存，不烧号"));
            next = kUnmountStep;
        }
        break;
    case 5:
        writeP2pRecord();
        break;
    case 6:
        finishInstall(readBackP2pRecord(true));
        break;
    case kUnmountStep:
        // The keys are no longer needed once unmounting begins.
        forgetKeySet();
        unmountCard();
        break;
    case 8:
        logBox(QStringLiteral("可以拔卡了！"));
        break;
    }
    m_step = next;
}

void SNBurnForm::tuya_timeout()
{
    if (!readyForStep())
        return;
    int next = m_step + 1;
    switch (m_step) {
    case 0:
        startBurn();
        break;
    case 1:
        // The uuid and key are required; a missing url at step 3 does not stop the burn.
        if (!takeTuyaLine(IdentityCard::kUuidList, "uuid", true, m_uuid))
            next = kUnmountStep;
        break;
    case 2:
        if (!takeTuyaLine(IdentityCard::kKeyList, "key", false, m_key))
            next = kUnmountStep;
        break;
    case 3:
        takeTuyaLine(IdentityCard::kUrlList, "url", true, m_url);
        break;
    case 4:
        if (!saveIndex()) {
            logBox(QStringLiteral("索引未保存，不烧号"));
            next = kUnmountStep;
        }
        break;
    case 5:
        writeTuyaRecord();
        break;
    case 6:
        finishInstall(readBackTuyaRecord(true));
        break;
    case kUnmountStep:
        unmountCard();
        break;
    case 8:
        logBox(QStringLiteral("可以拔卡了！"));
        break;
    }
    m_step = next;
}

void SNBurnForm::finishInstall(bool readBackOk)
{
    // A unit keeps one family's identity, but never none: the other one goes only once this
    // one is installed and readable.
    if (m_installOk && readBackOk) {
        removeOtherIdentity();
        return;
    }
    // Only logged when there is another identity to keep.
    if (QFileInfo::exists(SysRoot::path(otherInstalledPath())))
        logBox(QStringLiteral("烧号未成功，保留已安装的号"));
}

const char *SNBurnForm::otherInstalledPath() const
{
    return m_type == TypeP2p ? kInstalledTuyaPath : kInstalledP2pPath;
}

void SNBurnForm::endMachine()
{
    // Guards the single decrement of s_running and the single machineEnded signal.
    if (m_machineEnded)
        return;
    m_machineEnded = true;
    --s_running;
    UI_LOG("SNBurn") << "burn machine ended";
    emit machineEnded();
    // The operator already left the page, so it goes now that the machine is over.
    if (m_closed)
        deleteLater();
}

void SNBurnForm::cardChanged(bool exists)
{
    // Once the unmount has begun the card is done with: nothing is read or written after it,
    // and the card report that follows the unmount stops nothing.
    if (exists || m_cardGone || m_machineEnded || m_step > kUnmountStep)
        return;
    // Only sets the flag; readyForStep makes the jump on a later tick.
    m_cardGone = true;
    logBox(QStringLiteral("卡已拔出，停止烧号"));
}

void SNBurnForm::on_btnExit_released()
{
    // The machine runs on behind the closed page; the page goes once both are over.
    m_closed = true;
    // Hidden, not closed: when the machine still runs, endMachine deletes the page later.
    hide();
    if (m_machineEnded)
        deleteLater();
}

void SNBurnForm::reject()
{
    // Escape and any other reject take the same path, so QDialog's own reject never closes the
    // page under a running machine.
    on_btnExit_released();
}

// --- Programs ------------------------------------------------------------------------------

void SNBurnForm::runProgram(const QString &program, const QStringList &arguments, int timeoutMs,
                            std::function<void(const ProgramResult &)> then)
{
    auto *runner = new ProgramRunner(program, arguments, this);
    runner->setTimeout(timeoutMs);
    // While this is set, readyForStep holds the step machine, so at most one program runs at a
    // time.
    m_runner = runner;
    connect(runner, &ProgramRunner::finished, this, [this, runner, then](const ProgramResult &result) {
        // deleteLater because this runs inside the runner's own signal.
        runner->deleteLater();
        m_runner = nullptr; // `then` may start the next program
        then(result);
    });
    runner->start();
}

void SNBurnForm::runInstaller(const QString &devicePath, std::function<void(bool)> then)
{
    runProgram(QLatin1String(IdentityCard::kInstaller), {devicePath}, kInstallerBoundMs,
               [this, then](const ProgramResult &result) {
                   if (!result.succeeded())
                       logBox(QStringLiteral("烧号失败：%1").arg(result.describe()));
                   then(result.succeeded());
               });
}

void SNBurnForm::removePendingRecord()
{
    if (m_pendingRecord.isEmpty())
        return;
    // The record is removed from under the path root and forgotten, so a second call does nothing.
    QFile::remove(SysRoot::path(m_pendingRecord));
    m_pendingRecord.clear();
}

void SNBurnForm::removeOtherIdentity()
{
    const bool p2pPage = m_type == TypeP2p;
    if (!QFileInfo::exists(SysRoot::path(otherInstalledPath())))
        return;

    bool logged = false;
    if (p2pPage) {
        resultBox(QStringLiteral("读取并删除涂鸦号 ---------"));
        logBox(QStringLiteral("读涂鸦号 ---------"));
        // The delete log is written only when the read-back succeeds, and both must succeed before
        // the remover runs.
        logged = readBackTuyaRecord(false)
                 && writeIndexFile(QLatin1String(IdentityCard::kTuyaDeleteLog), TypeTuya);
    } else {
        resultBox(QStringLiteral("读取并删除尚云号 ---------"));
        logBox(QStringLiteral("读尚云号 ---------"));
        logged = readBackP2pRecord(false)
                 && writeIndexFile(QLatin1String(IdentityCard::kP2pDeleteLog), TypeP2p);
    }
    // An identity removed without its line in the delete log would be lost for good.
    if (!logged) {
        logBox(QStringLiteral("删除记录未保存，保留已安装的号"));
        return;
    }
    logBox(p2pPage ? QStringLiteral("删除涂鸦号") : QStringLiteral("删除尚云号"));
    const QString name = p2pPage ? QStringLiteral("tuya.info") : QStringLiteral("p2p.info");
    // The remover gets only the file name of the installed copy; its result is logged and nothing
    // else waits on it beyond the runner.
    runProgram(QLatin1String(IdentityCard::kRemover), {name}, kRemoverBoundMs,
               [this](const ProgramResult &result) {
                   if (result.succeeded())
                       logBox(QStringLiteral("删除完成"));
                   else
                       logBox(QStringLiteral("删除失败：%1").arg(result.describe()));
               });
}

void SNBurnForm::unmountCard()
{
    logBox(QStringLiteral("卸载卡"));
    // Lazy, so that files still open do not hold it up.
    runProgram(QStringLiteral("umount"),
               {QStringLiteral("-l"), QStringLiteral("-v"), QLatin1String(IdentityCard::kCardRoot)},
               kUnmountBoundMs, [this](const ProgramResult &result) {
                   // A failed unmount is only logged; the machine goes on to its last step.
                   if (result.succeeded())
                       logBox(QStringLiteral("卸载完成"));
                   else
                       logBox(QStringLiteral("卸载失败：%1").arg(result.describe()));
               });
}
