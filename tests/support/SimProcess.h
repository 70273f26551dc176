#ifndef SIMPROCESS_H
#define SIMPROCESS_H

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The stand-in controller in its own process, for a test against it on real queues: started on
// the test's root (the process's UI_SYSROOT, so the test claims the queue keys first) through
// TestProgram, so it runs under the test emulator too; its output collected as it comes; told
// to quit when the test is done, and killed when it does not end in time. Every wait is bounded.
class SimProcess : public QObject
{
    Q_OBJECT
public:
    // Long enough for a start on a loaded machine; stretched by TimeScale under the
    // sanitizers and emulation.
    static constexpr int kWaitMs = 15000;

    explicit SimProcess(QObject *parent = nullptr);
    ~SimProcess() override;

    // Runs "controller-sim --seed-demo" with the arguments (e.g. "--clock" and a time) to its
    // end: the demo settings file, record database and script stubs under the root.
    static bool seedDemo(QString *error = nullptr, const QStringList &arguments = {});

    // Starts it with the arguments; true once it says it is ready.
    bool start(const QStringList &arguments = {});
    // "quit" typed, then a bounded wait; killed when it does not end. Run by the destructor too.
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // Why start() failed.
    QString error() const { return m_error; }

    // What it printed since the start or the last clearOutput().
    const QString &output() const { return m_out; }
    void clearOutput() { m_out.clear(); }
    int count(const QString &text) const { return m_out.count(text); }

    // Writes one console line (the newline is added).
    bool write(const QByteArray &line);
    // Clears the output, types the line and waits until the output holds `confirmation`.
    bool type(const QByteArray &line, const QString &confirmation);
    // Waits until the output holds `text`.
    bool waitFor(const QString &text, int timeoutMs = kWaitMs);

private:
    QProcess m_process;
    QString m_out;
    QString m_error;
};

#endif // SIMPROCESS_H
