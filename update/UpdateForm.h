#ifndef UPDATEFORM_H
#define UPDATEFORM_H

#include "update/UpdateThread.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <atomic>

class QLabel;
class QProgressBar;
class QTextEdit;
class QTimer;

// The page of the two update start modes: it checks the application or interface image against
// its checksum file (with the SD card's copy as the application's second candidate), shows the
// update error dialog when no candidate passes, and otherwise has UpdateThread write the image
// while a bar shows the progress. Once the image reads back as expected the update files are
// removed and the device restarts; when the write fails the page says so, keeps the files and
// does not restart.
//
// The writer's signals are connected directly, so their handlers run in the writer thread: they
// only store the target, the intervals and the bar's value in atomics and hand the start of the
// step timer to the GUI thread through a queued call. The timer moves the bar by one percent per
// step interval and never back: before each step at the writer's estimated pace up to the
// step's end, and after it at 50 ms per percent to catch up.
struct ProgramResult;

class UpdateForm : public QDialog
{
    Q_OBJECT
public:
    // One checked image, ready to be written.
    struct Candidate
    {
        QString image;     // device path
        QByteArray md5;    // the checksum it passed
        uint speed = 90;   // assumed write speed, KiB per second
    };

    // The intervals of the progress animation; tests shorten them.
    struct Timing
    {
        int catchUpMs = 50;    // step interval once a step has ended
        int handOverMs = 10;   // single shot into the GUI thread before the timer starts
        int finishPolls = 60;  // the finish handler waits for the bar at most
        int finishPollMs = 100; // polls times this
    };

    explicit UpdateForm(QWidget *parent = nullptr);
    // Asks the writer to stop between two chunks and waits for it.
    ~UpdateForm() override;

    // The two procedures; main calls one of them once, before showing the page.
    void updateAppImage();
    void updateUiImage();

    // The candidates in their order: the application's staged checksum file or the data
    // partition's image, then the SD card's copy (same speed); the interface's staged or data
    // partition checksum file. False when none passes.
    static bool selectAppImage(Candidate *candidate);
    static bool selectUiImage(Candidate *candidate);

    void setTiming(const Timing &timing) { m_timing = timing; }
    // Passed on to the writer thread (tests: a failing partition file, shorter pauses).
    void setFileFactory(UpdateThread::FileFactory factory) { m_fileFactory = std::move(factory); }
    void setWriterPauses(int afterEraseMs, int beforeFinishMs);
    UpdateThread *writer() const { return m_writer; }

    // The handlers of the writer's signals (writer thread; a test may call them from its own).
    void handleTextInfo(const QString &text);
    void handleRateOfProgress(uint rate);
    void handleEstimateSpeed(uint speed, uint targetRate);
    void handleUpdateFinish();
    void handleWriteFailed(bool partitionChanged, const QString &reason);

    uint targetRate() const { return m_targetRate; }
    int stepInterval() const { return m_stepMs; }

public slots:
    void timeout();
    void finish();
    void timerStartSlot();

signals:
    // The writer failed (GUI thread, after the page shows it).
    void updateFailed();
    // The update files are removed and the restart was started (GUI thread).
    void rebootRequested();
    // The restart program came back with a failure: the page says so (GUI thread).
    void rebootFailed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum Kind {
        AppImage,
        UiImage,
    };
    void startWriter(const Candidate &candidate, const QString &partName, Kind kind);
    // The restart program ended without taking the request: the page would otherwise stay at
    // 100 % with nothing more happening.
    void rebootEnded(const ProgramResult &result);
    // No candidate passed: the error dialog, then the page ends without a writer.
    void showCheckError();
    void scheduleTimerStart();
    void setBarValue(int value);

    QTextEdit *m_textEdit = nullptr;
    QLabel *m_lbstate = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QTimer *m_timer = nullptr;
    UpdateThread *m_writer = nullptr;
    UpdateThread::FileFactory m_fileFactory;
    int m_afterEraseMs = 500;
    int m_beforeFinishMs = 100;
    Kind m_kind = AppImage;
    Timing m_timing;

    // Shared between the writer thread's handlers and the GUI thread's timer.
    std::atomic<uint> m_targetRate{0};
    std::atomic<int> m_estimateMs{0};
    std::atomic<int> m_stepMs{0};
    std::atomic<int> m_barValue{0};
};

#endif // UPDATEFORM_H
