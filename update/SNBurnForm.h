#ifndef SNBURNFORM_H
#define SNBURNFORM_H

#include "update/P2pKeySets.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ProgramRunner;
class QTimer;
class SNBurnFormUi;
struct ProgramResult;

// The identity-burning page. A factory SD card carries, per remote-access family (P2P or the
// Tuya cloud), a folder of identity lists and an index file counting the entries handed out.
// The page burns one identity without any input: a 100 ms timer ("SNBurnTmr") runs a step
// machine, one step per tick, that reads the next entry of every list of its family, records
// its use in the card's index file, packs it into an identity record and hands that to the
// installer script, reads the installed copy back and shows it, removes the other family's
// identity (a unit keeps one), unmounts the card and asks for it to be pulled. Every step is
// a line in the log box; the installed identity is shown in the result box and the label.
//
// The installer, the remover and the unmount run asynchronously through ProgramRunner, each
// with a time bound: while one runs the ticks pass without a step, and the machine goes on
// once it has ended, so the screen keeps painting.
//
// The card's files are rewritten whole (never patched in place), the head of the index file
// is one past the furthest line any list gave in the burn (so no line is handed out twice),
// and nothing is installed when the index cannot be written. The record files in "/tmp" hold
// keys: they are written with mode 0600 and removed once the installer has ended, and no key
// text reaches a log line, a box or a card file.
//
// A burn belongs to the card it started on: once the card is reported pulled, the machine ends
// after the program it waits for (if any), reading and writing no card file and unmounting
// nothing more, so that a card inserted meanwhile is never read or written by this burn. A pull
// reported once the unmount has begun (the controller reports the unmounted card gone) ends
// nothing: the steps left read and write nothing on a card.
//
// The page is a top-level dialog created by checkSnBurn; "退出" hides it while the machine
// runs on, and it deletes itself once it is closed and its machine has ended.
class SNBurnForm : public QDialog
{
    Q_OBJECT
public:
    enum Type {
        TypeP2p = 0,
        TypeTuya = 1,
    };
    // The step that unmounts the card, and the step after the last one: the timer stops there.
    static constexpr int kUnmountStep = 7;
    static constexpr int kEndStep = 9;
    static constexpr int kTickMs = 100;
    static constexpr int kInstallerBoundMs = 60000;
    static constexpr int kRemoverBoundMs = 30000;
    static constexpr int kUnmountBoundMs = 15000;

    explicit SNBurnForm(int type, QWidget *parent = nullptr);
    ~SNBurnForm() override;

    // The card's lists and index file (lines counted from 0). Paths are device paths.
    void readIndex(int &count);
    // The first line at or after `index` holding `separator`; 0 found, -1 not found. `taken`
    // gets the number of the line taken.
    int readP2pLine(int index, const char *path, QChar separator, QString &line, int *taken = nullptr);
    // The first line at or after `index` longer than 18 characters; 0 found, -1 not found.
    int readTuyaLine(int index, const char *path, QString &line, int *taken = nullptr);
    // Advances the counter and rewrites the file at `path` whole with the new head and the
    // family's joined line appended; false (counter unchanged) when it cannot be written.
    bool writeIndexFile(const QString &path, int type);
    // writeIndexFile on the family's own index file, with the counter first moved to the
    // furthest line taken in this burn.
    bool saveIndex();
    // Writes the record file and starts the installer; the step machine waits for its end.
    void writeP2pRecord();
    void writeTuyaRecord();
    // Reads the installed copy, shows it and reloads the family's texts from it; false when
    // the copy is missing or shorter than a record.
    bool readBackP2pRecord(bool showLabel);
    bool readBackTuyaRecord(bool showLabel);
    // Removes an installed identity of the other family, logging it in the card's delete log.
    void removeOtherIdentity();
    // Lazy unmount of the card.
    void unmountCard();

    int type() const { return m_type; }
    int step() const { return m_step; }
    int counter() const { return m_counter; }
    // A program of the machine is running; the ticks wait for it.
    bool isWaitingForProgram() const { return !m_runner.isNull(); }
    bool isMachineEnded() const { return m_machineEnded; }
    // The card of this burn was reported pulled.
    bool isCardGone() const { return m_cardGone; }
    QString apiIdText() const { return m_apiId; }
    QString ndtText() const { return m_ndtId; }
    QString wipnText() const { return m_ipnId; }
    QString uuidText() const { return m_uuid; }
    QString urlText() const { return m_url; }
    SNBurnFormUi *form() const { return ui.get(); }

    // Machines started and not yet ended in this process.
    static int runningMachines();

signals:
    void machineEnded();

public slots:
    void p2p_timeout();
    void tuya_timeout();
    void on_btnExit_released();
    // Escape and the window's close act as "退出".
    void reject() override;
    // The controller's card report: a pulled card ends this burn.
    void cardChanged(bool exists);

private:
    void applyFormLook();
    void logBox(const QString &text);
    void resultBox(const QString &text);
    void openFailed(const QString &devicePath);

    // Step helpers shared by both machines.
    bool readyForStep();
    void startBurn();
    bool takeP2pLine(const char *path, QChar separator, const char *name, QString &text);
    bool takeTuyaLine(const char *path, const char *name, bool showText, QString &text);
    void noteTaken(int line);
    bool loadKeySet(P2pKeySets::Set set);
    void forgetKeySet();
    void finishInstall(bool readBackOk);
    const char *otherInstalledPath() const;
    void removePendingRecord();
    void endMachine();

    // A list read whole through the card's checks; false (reported) when refused or missing.
    bool readList(const char *path, QByteArray *bytes);
    QString joinedLine(int type) const;
    bool writeRecordFile(const char *devicePath, const QByteArray &bytes);
    // Runs the installer on one file; `then` gets whether it ended with 0 (a failure is
    // already reported in the log box).
    void runInstaller(const QString &devicePath, std::function<void(bool)> then);
    void runProgram(const QString &program, const QStringList &arguments, int timeoutMs,
                    std::function<void(const ProgramResult &)> then);

    std::unique_ptr<SNBurnFormUi> ui;
    int m_type = TypeP2p;
    int m_step = 0;
    QTimer *m_timer = nullptr;

    // Working state of one burn.
    int m_counter = 0;
    int m_furthestLine = -1;
    QString m_apiId;
    QString m_ndtId;
    QString m_ipnId;
    QString m_uuid;
    QString m_key;
    QString m_url;
    P2pKeySets::KeySet m_keySet;
    P2pKeySets::Set m_keySetKind = P2pKeySets::Ordinary;
    bool m_keySetLoaded = false;
    bool m_installOk = false;
    // The record file handed to the running installer, removed once it has ended.
    QString m_pendingRecord;

    QPointer<ProgramRunner> m_runner;
    bool m_machineEnded = false;
    bool m_cardGone = false;
    bool m_closed = false;

    static int s_running;
};

#endif // SNBURNFORM_H
