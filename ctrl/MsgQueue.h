#ifndef MSGQUEUE_H
#define MSGQUEUE_H

#include "ctrl/MsgTypes.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// One System V message queue of the controller link, keyed by ftok on a key file and a
// project id. The key file path is a device path ("/tmp/ui_cmd"), moved under the path root.
// Log lines go to standard output with printf.
class MsgQueue
{
public:
    // Permission bits of a queue this process creates: 0660, or the octal value of UI_MSGQ_MODE
    // (for a controller that runs under another account).
    static constexpr int kDefaultMode = 0660;
    static int createMode();

    MsgQueue(const QString &devicePath, quint8 projId);

    // Creates the key file when it is missing, derives the key and opens or creates the queue.
    // On any failure the queue stays closed (qid -1).
    void open();
    bool isOpen() const { return qid >= 0; }

    // Sends one message without waiting. Returns 0, or -1 (closed queue or failed msgsnd,
    // the latter logged).
    int send(const STR_MSG_BUF &buf);
    // Sends one message without waiting and without logging: 0, or the failure's error number
    // (EAGAIN: the queue is full; EBADF: the queue is not open).
    int trySend(const STR_MSG_BUF &buf);
    // The line a failed send logs.
    void logSendError(int err) const;
    // Takes one message of type `msgtyp` into `buf` with the given msgrcv flags (MSG_NOERROR is
    // always added). Returns the number of text bytes received or -1 with errno set.
    ssize_t receive(STR_MSG_BUF &buf, long msgtyp, int flags);
    // Puts an empty message of type `msgtyp` into the queue without waiting: the wake-up of a
    // reader blocked in receive() on this queue. False when it could not be queued.
    bool sendEmpty(long msgtyp);
    // Discards every message of type `msgtyp` (0: any) waiting in the queue.
    void clear(long msgtyp);
    // Number of waiting messages, -1 when it cannot be read.
    int pending() const;

    key_t key = -1;
    quint8 projId = 0;
    QString pathname;
    int qid = -1;

    // Makes sure the key file exists: creates it (mode 0600, never through a symbolic link)
    // when missing. False, logged, when it cannot be created.
    static bool ensureKeyFile(const QByteArray &nativePath);
};

#endif // MSGQUEUE_H
