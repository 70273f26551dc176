/*
 * Wraps one System V message queue. open() makes sure the key file exists, derives the key with
 * ftok from that file and the project id, and opens or creates the queue with the mode from
 * createMode(). Every call after that works on qid and does not call into the kernel while qid is
 * -1. Sends never block. receive() blocks unless the caller passes IPC_NOWAIT, and sendEmpty() can
 * queue an empty message for a reader waiting on that type. Log lines go to standard output and
 * are flushed at once.
 */
#include "ctrl/MsgQueue.h"

#include "ctrl/SysRoot.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Permission bits of a key file this process creates; ftok needs only to see it.
constexpr mode_t kKeyFileMode = 0600;

// Carries printf's format attribute, so the compiler checks each call's arguments against its
// format.
void logLine(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    // Flushed after every line, so lines appear at once even when standard output is not a
    // terminal.
    std::fflush(stdout);
}
} // namespace

int MsgQueue::createMode()
{
    // UI_MSGQ_MODE=0666 gives 0666. "9" fails the octal parse and "1000" (512) exceeds 0777, so
    // both fall back to 0660, as do an unset or blank value.
    const QByteArray text = qgetenv("UI_MSGQ_MODE").trimmed();
    if (text.isEmpty())
        return kDefaultMode;
    bool ok = false;
    const uint mode = text.toUInt(&ok, 8);
    if (!ok || mode > 0777) {
        logLine("%s: UI_MSGQ_MODE[%s] is not an octal mode, using %#o\n", __FILE__,
                text.constData(), kDefaultMode);
        return kDefaultMode;
    }
    return static_cast<int>(mode);
}

MsgQueue::MsgQueue(const QString &devicePath, quint8 id)
    : projId(id)
    , pathname(devicePath)
{
}

bool MsgQueue::ensureKeyFile(const QByteArray &native)
{
    // An existing file is used as it stands.
    if (access(native.constData(), F_OK) == 0)
        return true;
    // Never through a symbolic link; a file that appeared meanwhile is just as good.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          kKeyFileMode);
    if (fd < 0) {
        if (errno == EEXIST)
            return true;
        logLine("%s: key file[%s] create err! errno[%d](%s)\n", __FILE__, native.constData(), errno,
                std::strerror(errno));
        return false;
    }
    ::close(fd);
    return true;
}

void MsgQueue::open()
{
    // Reset first, so a failed reopen never leaves an old queue id in use.
    qid = -1;
    key = -1;
    const QByteArray native = SysRoot::nativePath(pathname);
    if (pathname.isEmpty()) {
        logLine("%s: no key file for projId[%u]\n", __FILE__, projId);
        return;
    }
    // The result is not needed: if the file could not be created, ftok fails below and is logged.
    ensureKeyFile(native);
    const key_t k = ftok(native.constData(), projId);
    if (k == static_cast<key_t>(-1)) {
        logLine("%s: ftok[%s] projId[%u] err! errno[%d](%s)\n", __FILE__, native.constData(), projId,
                errno, std::strerror(errno));
        return;
    }
    key = k;
    // IPC_CREAT without IPC_EXCL opens an existing queue unchanged, so the mode applies only to a
    // queue created here.
    qid = msgget(key, IPC_CREAT | createMode());
    logLine("pathname[%s] projId[%u] key[%#x] qid[%d]\n", native.constData(), projId,
            static_cast<unsigned>(key), qid);
    if (qid < 0) {
        logLine("%s: msgget err! errno[%d](%s)\n", __FILE__, errno, std::strerror(errno));
        return;
    }
    struct msqid_ds ds;
    // Only a warning: a queue with bits for others stays in use.
    if (msgctl(qid, IPC_STAT, &ds) == 0 && (ds.msg_perm.mode & 0007))
        logLine("%s: warning: queue[%d] grants access to others (mode %#o)\n", __FILE__, qid,
                static_cast<unsigned>(ds.msg_perm.mode & 0777));
}

int MsgQueue::send(const STR_MSG_BUF &buf)
{
    const int err = trySend(buf);
    if (err == 0)
        return 0;
    if (err != EBADF)
        logSendError(err);
    return -1;
}

int MsgQueue::trySend(const STR_MSG_BUF &buf)
{
    // EBADF is the local code for a closed queue, not a kernel error; send() does not log it.
    if (qid < 0)
        return EBADF;
    // The full text size goes out whatever the payload, and IPC_NOWAIT turns a full queue into
    // EAGAIN instead of a wait.
    if (msgsnd(qid, &buf, MSG_TEXT_SIZE, IPC_NOWAIT) != 0)
        return errno;
    return 0;
}

void MsgQueue::logSendError(int err) const
{
    logLine("%s: msg[%d] send err! errno[%d](%s)\n", __FILE__, qid, err, std::strerror(err));
}

ssize_t MsgQueue::receive(STR_MSG_BUF &buf, long msgtyp, int flags)
{
    if (qid < 0) {
        errno = EINVAL;
        return -1;
    }
    // MSG_NOERROR cuts a longer message to the buffer instead of failing with E2BIG.
    return msgrcv(qid, &buf, MSG_TEXT_SIZE, msgtyp, flags | MSG_NOERROR);
}

bool MsgQueue::sendEmpty(long msgtyp)
{
    if (qid < 0)
        return false;
    // A zero-length message still carries its type, which is enough to satisfy a msgrcv waiting
    // for that type.
    struct
    {
        long mtype;
        char mtext[1];
    } msg = {msgtyp, {0}};
    return msgsnd(qid, &msg, 0, IPC_NOWAIT) == 0;
}

int MsgQueue::pending() const
{
    if (qid < 0)
        return -1;
    struct msqid_ds ds;
    if (msgctl(qid, IPC_STAT, &ds) != 0)
        return -1;
    // msg_qnum counts messages of every type.
    return static_cast<int>(ds.msg_qnum);
}

void MsgQueue::clear(long msgtyp)
{
    // Counted once up front, so at most that many receives are tried even if more messages arrive
    // meanwhile.
    const int num = pending();
    if (num <= 0)
        return;
    logLine("%s: queue clear, num :%d\n", __FILE__, num);
    STR_MSG_BUF buf;
    for (int i = 0; i < num; ++i) {
        // With a nonzero type, this stops at the first failure, for example ENOMSG once no message
        // of that type is left.
        if (receive(buf, msgtyp, IPC_NOWAIT) < 0) {
            logLine("%s: msg[%d] recv err! errno[%d](%s)\n", __FILE__, qid, errno,
                    std::strerror(errno));
            return;
        }
    }
}
