#ifndef SIMRECORDDBLOCK_H
#define SIMRECORDDBLOCK_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;
class SimRecordDb;

// A busy or slow SD card, as the interface's readers of the record database meet it:
//   db busy     the write lock on "record.db" is held (as while the controller writes a long
//               batch) until `db free`: every read waits, and gives up after its busy time-out
//   db slow MS  the lock is held MS ms, let go for a moment, held again, ...: a read waits up
//               to MS ms before it gets through; `db slow 0` ends it
//   db free     no lock held, no slowing
// The stand-in's own uses of the database (playing a recording, deleting a day, the demo's
// new events) wait for the lock like any reader.
class SimRecordDbLock : public QObject
{
    Q_OBJECT
public:
    // Long enough for a reader that waits (SQLite's busy handler sleeps at most 100 ms between
    // tries) to get its read in between two holds.
    static constexpr int kGapMs = 250;
    static constexpr int kMaxSlowMs = 60000;

    explicit SimRecordDbLock(QObject *parent = nullptr);
    ~SimRecordDbLock() override;

    // One `db` command (the words after "db"); returns the line to log.
    QString command(const QStringList &words);

    bool isHeld() const;

private:
    bool hold();
    void release();
    void cycle();

    std::unique_ptr<SimRecordDb> m_db;
    QTimer *m_cycle = nullptr;
    int m_slowMs = 0;
};

#endif // SIMRECORDDBLOCK_H
