#ifndef UIPROCESS_H
#define UIPROCESS_H

#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The built interface in its own process, for an end-to-end test against the stand-in
// controller (SimProcess): started on the test's root through TestProgram, so it runs under the
// test emulator too, with UI_SCREENSHOT naming where its pictures go; its log (output and
// errors together) collected as it comes; terminated when the test is done, and killed when it
// does not end in time. Every wait is bounded and stretched by TimeScale.
class UiProcess : public QObject
{
    Q_OBJECT
public:
    // Long enough for the home screen to come up on a loaded machine.
    static constexpr int kWaitMs = 30000;

    explicit UiProcess(QObject *parent = nullptr);
    ~UiProcess() override;

    // Starts "indoorui" with the arguments; `screenshot` is a picture's path, or a pattern with
    // %1 for the numbered pictures of a sequence. True once the process runs.
    bool start(const QString &screenshot, const QStringList &arguments = {});
    // Terminated, then a bounded wait; killed when it does not end. Run by the destructor too.
    void stop();

    // What it logged since the start.
    const QString &log() const { return m_log; }
    // Waits until the log holds `text`, or a match of `pattern`.
    bool waitFor(const QString &text, int timeoutMs = kWaitMs);
    bool waitFor(const QRegularExpression &pattern, int timeoutMs = kWaitMs);

private:
    void readLog();

    QProcess m_process;
    QString m_log;
};

#endif // UIPROCESS_H
