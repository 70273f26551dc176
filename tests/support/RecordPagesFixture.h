#ifndef RECORDPAGESFIXTURE_H
#define RECORDPAGESFIXTURE_H

#include "ctrl/MsgTypes.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QList>

class CommWidget;
class MessageCenterFormN730;
class PlaybackViewForm;
class QWidget;
class UnlockRecordShowForm;

// The record pages as the running interface holds them, for one test process (the facade, the
// record reader and the page stack exist once per process): a private root with the settings
// file of four paired devices (LiveViewFixture's: device 1 is the monitor camera, type 17) and
// the record database; the process-wide facade for the profile (heartbeat stopped, link threads
// not started); the status bar and the inner page stack sized as the root widget sizes them,
// a plain home page first, then the message centre, the playback page and the unlock records,
// wired as the device grid wires them. Controller messages reach the pages through the real
// dispatcher.
class RecordPagesFixture
{
public:
    explicit RecordPagesFixture(int profile);
    RecordPagesFixture(const RecordPagesFixture &) = delete;
    RecordPagesFixture &operator=(const RecordPagesFixture &) = delete;

    bool isValid() const { return m_valid; }
    TestRoot &root() { return m_root; }
    QString databasePath() const;

    MessageCenterFormN730 *messages() const { return m_messages; }
    PlaybackViewForm *playback() const { return m_playback; }
    UnlockRecordShowForm *unlock() const { return m_unlock; }
    QWidget *stack() const;

    // Replaces the record database with these rows (none: no database at all).
    bool writeRecords(const QList<SimRecordRow> &rows);
    // The openers of the device card.
    void openMessages(int dev);
    void openPlayback(int dev);
    // Back to the home page; every page shown is hidden.
    void home();
    // Pushes a page the way a page does, past the stack's 500 ms switch guard.
    static int push(QWidget *page);
    // Top page of the inner stack.
    static QWidget *top();

    // One message from the controller, through the dispatcher.
    static void deliver(quint32 cmd, const QByteArray &payload);
    // What the pages sent since the last call (key clicks left out), oldest first.
    static QList<STR_MSG_DATA> sent();
    static QList<QByteArray> payloadsOf(const QList<STR_MSG_DATA> &all, quint32 cmd);

private:
    TestRoot m_root;
    CommWidget *m_home = nullptr;
    MessageCenterFormN730 *m_messages = nullptr;
    PlaybackViewForm *m_playback = nullptr;
    UnlockRecordShowForm *m_unlock = nullptr;
    bool m_valid = false;
};

#endif // RECORDPAGESFIXTURE_H
