/*
 * Builds the update page and drives one image write to its end. The constructor lays out the log
 * box, the status label and a progress bar sized to the screen. updateAppImage or updateUiImage
 * then picks a checked candidate and either shows UpdateErr or starts an UpdateThread. The
 * writer's signals call the handle methods directly in the writer thread; these keep targets and
 * intervals in atomics and queue every widget change and every timer start to the GUI thread.
 * timeout moves the bar one percent per tick toward m_targetRate, and handleUpdateFinish removes
 * the written files and queues the reboot, whose failure rebootEnded reports.
 */
#include "update/UpdateForm.h"

#include "ctrl/FbioDisplay.h"
#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "ctrl/SysRoot.h"
#include "sys/CommHander.h"
#include "update/UpdateErr.h"
#include "update/UpdateFiles.h"
#include "update/checkImageMd5.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace {
// Assumed write speeds in KiB per second, handed to the writer as m_speed: staged images get their
// own values, while data-partition and card copies get kDefaultSpeed.
constexpr uint kAppStagedSpeed = 200;
constexpr uint kUiStagedSpeed = 160;
constexpr uint kDefaultSpeed = 90;
// For example, a 1024 px screen gives a bar of int(788.48) = 788 px.
constexpr double kBarWidthShare = 0.77;
// The restart runs in the background; one that hangs is killed and logged.
constexpr int kRebootTimeoutMs = 60000;

// The path is taken under the path root.
bool exists(const char *devicePath)
{
    return QFileInfo::exists(SysRoot::path(devicePath));
}
} // namespace

UpdateForm::UpdateForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateForm"));
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    CommHander *hander = CommHander::getInstance();
    // The screen's own size: a 1280 by 800 page would hang off the 1024 by 600 panel.
    setFixedSize(hander->m_screenWidth, hander->m_screenHeight);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setReadOnly(true);
    m_textEdit->setFrameShape(QFrame::NoFrame);
    m_textEdit->setStyleSheet(QStringLiteral("QTextEdit{font:20px;color:#000000;padding:20px 20px; "
                                             "background-color: rgb(255, 255, 255);}\n"));
    horizontalLayout_3->addWidget(m_textEdit);
    horizontalLayout_3->addItem(new QSpacerItem(20, 362, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->addLayout(horizontalLayout_3);

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(new QSpacerItem(140, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lbstate = new QLabel(this);
    m_lbstate->setObjectName(QStringLiteral("lbstate"));
    m_lbstate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_lbstate->setStyleSheet(QStringLiteral("QLabel{font:30px;color:#000000;padding:8px 20px;}"));
    m_lbstate->setText(tr("Upgrading in progress, please do not disconnect power ..."));
    // Longer translations and the failure texts wrap within the screen.
    m_lbstate->setWordWrap(true);
    m_lbstate->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(m_lbstate);
    horizontalLayout_2->addItem(new QSpacerItem(140, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The text takes the row's width before it wraps.
    horizontalLayout_2->setStretch(1, 1);
    verticalLayout->addLayout(horizontalLayout_2);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressBar->setFormat(QStringLiteral("%p%"));
    // A fixed width keeps the bar's share of the screen whatever its text or value.
    m_progressBar->setFixedWidth(int(hander->m_screenWidth * kBarWidthShare));
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{background:#E8EDF2;border-radius:10px;text-align:center;border:1px solid #E8EDF2;"
        "font:30px;color:#000000;}\n"
        "QProgressBar:chunk{border-radius:10px;background-color:#1ABC9C;}"));
    horizontalLayout->addWidget(m_progressBar);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    verticalLayout->addItem(new QSpacerItem(20, 362, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("UpdateFormTmr"));
    // Single-shot, and restarted by each tick in timeout, so m_stepMs may change between two
    // ticks.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &UpdateForm::timeout);
}

UpdateForm::~UpdateForm()
{
    // m_writer stays null on the check-error path, where no writer is started.
    if (m_writer) {
        // A write is only cut between two chunks; the finish wait ends at once.
        m_writer->requestInterruption();
        // The wait comes before the delete, because the directly connected handlers use this form
        // while the thread runs.
        m_writer->wait();
        delete m_writer;
    }
}

void UpdateForm::setWriterPauses(int afterEraseMs, int beforeFinishMs)
{
    m_afterEraseMs = afterEraseMs;
    m_beforeFinishMs = beforeFinishMs;
}

bool UpdateForm::selectAppImage(Candidate *candidate)
{
    // The data partition's image, used when no staged checksum file exists.
    QString image = QLatin1String(UpdateFiles::kAppImage);
    QString md5File;
    uint speed = kDefaultSpeed;
    if (exists(UpdateFiles::kTmpAppMd5)) {
        md5File = QLatin1String(UpdateFiles::kTmpAppMd5);
        image.clear(); // the staged checksum file names its image
        speed = kAppStagedSpeed;
    } else {
        md5File = QLatin1String(UpdateFiles::kAppMd5);
    }
    QByteArray md5;
    // Example: with a staged file present, its check runs with an empty image; if it fails, the
    // card copy is checked against the card's checksum file while keeping the staged speed of 200.
    if (!checkImageMd5(md5File, image, &md5)) {
        image = QLatin1String(UpdateFiles::kCardAppImage);
        if (!checkImageMd5(QLatin1String(UpdateFiles::kCardAppMd5), image, &md5))
            return false;
    }
    candidate->image = image;
    candidate->md5 = md5;
    candidate->speed = speed;
    return true;
}

bool UpdateForm::selectUiImage(Candidate *candidate)
{
    // Left empty, as for the staged application file, so the checksum file decides the image.
    QString image;
    QString md5File = QLatin1String(UpdateFiles::kUiMd5);
    uint speed = kDefaultSpeed;
    if (exists(UpdateFiles::kTmpUiMd5)) {
        md5File = QLatin1String(UpdateFiles::kTmpUiMd5);
        speed = kUiStagedSpeed;
    }
    QByteArray md5;
    // The interface has no card copy to fall back on.
    if (!checkImageMd5(md5File, image, &md5))
        return false;
    candidate->image = image;
    candidate->md5 = md5;
    candidate->speed = speed;
    return true;
}

void UpdateForm::updateAppImage()
{
    Candidate candidate;
    if (!selectAppImage(&candidate)) {
        // A pending interface update keeps its checksum file: only the dialog's OK removes it.
        showCheckError();
        return;
    }
    startWriter(candidate, QStringLiteral("ZTAPP"), AppImage);
}

void UpdateForm::updateUiImage()
{
    Candidate candidate;
    if (!selectUiImage(&candidate)) {
        // Here the interface checksum file is removed before the dialog, unlike on the application
        // path.
        UpdateFiles::remove(UpdateFiles::uiWritten());
        showCheckError();
        return;
    }
    startWriter(candidate, QStringLiteral("ZTUI"), UiImage);
    // The interface write replaces the translated status text with its own fixed text.
    m_lbstate->setText(QStringLiteral("ui升级中，断电无法恢复！"));
}

void UpdateForm::showCheckError()
{
    auto *dialog = new UpdateErr(this);
    // The form's own modal run then ends with result 1, without any writer.
    dialog->exec(); // deletes itself when the run ends
    done(1);
}

void UpdateForm::startWriter(const Candidate &candidate, const QString &partName, Kind kind)
{
    m_kind = kind;
    // Owned by the form and deleted in its destructor.
    m_writer = new UpdateThread;
    m_writer->setImage(candidate.image, partName);
    m_writer->setExpectedMd5(candidate.md5);
    m_writer->m_speed = candidate.speed;
    m_writer->setFileFactory(m_fileFactory);
    m_writer->setPauses(m_afterEraseMs, m_beforeFinishMs);
    // Directly: the handlers run in the writer thread. Connected before the start, so that no
    // early signal is missed.
    connect(m_writer, &UpdateThread::textInfo, this,
            [this](const QString &text) { handleTextInfo(text); }, Qt::DirectConnection);
    connect(m_writer, &UpdateThread::rateOfProgress, this,
            [this](uint rate) { handleRateOfProgress(rate); }, Qt::DirectConnection);
    connect(m_writer, &UpdateThread::estimateSpeed, this,
            [this](uint speed, uint target) { handleEstimateSpeed(speed, target); }, Qt::DirectConnection);
    connect(m_writer, &UpdateThread::updateFinish, this, [this] { handleUpdateFinish(); },
            Qt::DirectConnection);
    connect(m_writer, &UpdateThread::writeFailed, this,
            [this](bool changed, const QString &reason) { handleWriteFailed(changed, reason); },
            Qt::DirectConnection);
    // Started only after every connection is in place.
    m_writer->start();
}

void UpdateForm::handleTextInfo(const QString &text)
{
    // Widgets belong to the GUI thread.
    QMetaObject::invokeMethod(this, [this, text] { m_textEdit->append(text); }, Qt::QueuedConnection);
}

void UpdateForm::handleRateOfProgress(uint rate)
{
    // The target is stored before the comparison, so a tick already running in the GUI thread sees
    // it.
    m_targetRate = rate;
    // A negative bar value is clamped to 0 before the unsigned comparison. For example, rate 40
    // with the bar at 25 switches to the 50 ms catch-up interval and restarts the timer; with the
    // bar already at 40, nothing changes.
    if (uint(qMax(0, m_barValue.load())) < rate) {
        m_stepMs = m_timing.catchUpMs;
        scheduleTimerStart();
    }
}

void UpdateForm::handleEstimateSpeed(uint speed, uint targetRate)
{
    // Clamped so that a large unsigned estimate cannot turn negative as an int: 4000000000 becomes
    // 2147483647.
    m_estimateMs = int(qMin<uint>(speed, uint(INT_MAX)));
    m_targetRate = targetRate;
    if (uint(qMax(0, m_barValue.load())) < targetRate) {
        // The bar now advances one percent per estimated interval until handleRateOfProgress
        // reports the step's end and switches to catch-up.
        m_stepMs = m_estimateMs.load();
        scheduleTimerStart();
    }
}

void UpdateForm::handleUpdateFinish()
{
    // Runs in the writer thread. The interface path removes only its checksum file.
    UpdateFiles::remove(m_kind == AppImage ? UpdateFiles::appWritten() : UpdateFiles::uiWritten());
    // Give the bar its last steps, at most finishPolls checks.
    QThread *self = QThread::currentThread();
    // With the default timing, the wait for the bar lasts at most 60 polls of 100 ms, 6 s in all.
    // An interruption from the destructor ends it at once.
    for (int i = 0; i < m_timing.finishPolls; ++i) {
        if (uint(qMax(0, m_barValue.load())) == m_targetRate.load() || self->isInterruptionRequested())
            break;
        QThread::msleep(ulong(qMax(0, m_timing.finishPollMs)));
    }
    // Started from the GUI thread, whose event loop sees the program's end.
    QMetaObject::invokeMethod(
        this,
        [this] {
            UI_LOG("UpdateF") << "reboot";
            // finished is connected in the same GUI-thread call that starts the program.
            ProgramRunner *reboot = ProgramRunner::startInBackground(QStringLiteral("reboot"), {}, kRebootTimeoutMs);
            connect(reboot, &ProgramRunner::finished, this, &UpdateForm::rebootEnded);
            emit rebootRequested();
        },
        Qt::QueuedConnection);
}

void UpdateForm::rebootEnded(const ProgramResult &result)
{
    // On success nothing more is shown, since the device is going down.
    if (result.succeeded())
        return; // the system is going down
    UI_LOG("UpdateF") << "reboot failed:" << result.describe() << result.errorOutput;
    m_lbstate->setText(tr("Upgrade done, but the device could not restart. Please restart the device."));
    emit rebootFailed();
}

void UpdateForm::handleWriteFailed(bool partitionChanged, const QString &reason)
{
    // The reason is captured by value, so the queued call holds its own copy.
    QMetaObject::invokeMethod(
        this,
        [this, partitionChanged, reason] {
            // The bar stops where it is and is not moved to 100.
            m_timer->stop();
            m_lbstate->setText(
                partitionChanged
                    ? tr("Upgrade failed while writing, the update files are kept. Please restart the device to try again.")
                    : tr("Upgrade failed, nothing was changed. The upgrade can be retried after restart."));
            m_textEdit->append(reason);
            emit updateFailed();
        },
        Qt::QueuedConnection);
}

void UpdateForm::scheduleTimerStart()
{
    // A timer made in the writer thread would never fire: it has no event loop.
    QMetaObject::invokeMethod(
        this, [this] { QTimer::singleShot(m_timing.handOverMs, this, &UpdateForm::timerStartSlot); },
        Qt::QueuedConnection);
}

void UpdateForm::timerStartSlot()
{
    // Starting an active QTimer restarts it with the new interval.
    m_timer->start(m_stepMs);
}

void UpdateForm::timeout()
{
    // Reads the widget's value in the GUI thread; m_barValue is only its copy for the writer
    // thread.
    const int v = m_progressBar->value();
    // At 100 the timer stops and finish is queued after handOverMs.
    if (v >= 100) {
        m_timer->stop();
        QTimer::singleShot(m_timing.handOverMs, this, &UpdateForm::finish);
    }
    // Example: with target 40, v = 40 stops the timer; v = 39 sets the bar to 40 and schedules one
    // more tick, which then stops.
    if (m_targetRate.load() <= uint(qMax(0, v))) {
        m_timer->stop();
        return;
    }
    setBarValue(v + 1);
    // Uses the current m_stepMs, which a handler may have changed since the last tick.
    m_timer->start(m_stepMs);
}

void UpdateForm::finish()
{
}

void UpdateForm::setBarValue(int value)
{
    m_progressBar->setValue(value);
    // The value is read back, so m_barValue holds what the bar's 0 to 100 range let through.
    m_barValue = m_progressBar->value();
}

void UpdateForm::paintEvent(QPaintEvent *event)
{
    // Nothing is painted here; each paint event only asks FbioDisplay for a refresh.
    Q_UNUSED(event)
    FbioDisplay::requestRefresh();
}
