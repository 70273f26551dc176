#include "support/TestRoot.h"

#include "ctrl/SysRoot.h"
#include "sim/stubs/SimScriptStubs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <cerrno>

#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace {
// Roots still alive when the process ends (tests that keep one for process-wide singletons):
// their queues, segments and folders are removed at exit.
QList<TestRoot *> &liveRoots()
{
    static QList<TestRoot *> roots;
    return roots;
}

void cleanUpLiveRoots()
{
    const QList<TestRoot *> roots = liveRoots();
    for (TestRoot *r : roots)
        r->releaseAtExit();
}

const char *const kTopFolders[] = {"tmp", "ztdisk", "mnt/extsd", "usr/ztinfo", "dev", "sys"};

bool keyInUse(key_t key)
{
    return msgget(key, 0) >= 0 || shmget(key, 0, 0) >= 0;
}

// Holds `key` for this process: -1 when another root holds it already (or the set cannot be
// made).
int reserveKey(key_t key)
{
    return semget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
}

void releaseKey(int semId)
{
    semctl(semId, 0, IPC_RMID);
}
} // namespace

TestRoot::TestRoot()
{
    // The value to give back when the last live root goes: the one from before the first of
    // them. A fixture replaced by reset(new TestRoot) makes the new root while the old lives.
    if (liveRoots().isEmpty()) {
        m_hadRoot = qEnvironmentVariableIsSet("UI_SYSROOT");
        m_savedRoot = qgetenv("UI_SYSROOT");
    } else {
        m_hadRoot = liveRoots().first()->m_hadRoot;
        m_savedRoot = liveRoots().first()->m_savedRoot;
    }
    if (!m_dir.isValid())
        return;
    for (const char *f : kTopFolders)
        QDir(m_dir.path()).mkpath(QString::fromLatin1(f));
    qputenv("UI_SYSROOT", QFile::encodeName(m_dir.path()));
    // The list is made before the exit handler is registered, so it outlives the handler.
    liveRoots().append(this);
    static const bool atExitInstalled = (std::atexit(cleanUpLiveRoots) == 0);
    Q_UNUSED(atExitInstalled)
}

void TestRoot::releaseAtExit()
{
    collectKnownKeys();
    removeIpc();
    releaseReservations();
    QDir(m_dir.path()).removeRecursively();
}

TestRoot::~TestRoot()
{
    liveRoots().removeAll(this);
    collectKnownKeys();
    removeIpc();
    releaseReservations();
    // Only the root in use hands the variable on; a root made after this one keeps it.
    if (qgetenv("UI_SYSROOT") != QFile::encodeName(m_dir.path()))
        return;
    if (!liveRoots().isEmpty())
        qputenv("UI_SYSROOT", QFile::encodeName(liveRoots().last()->m_dir.path()));
    else if (m_hadRoot)
        qputenv("UI_SYSROOT", m_savedRoot);
    else
        qunsetenv("UI_SYSROOT");
}

bool TestRoot::writeScriptStubs() const
{
    // The stub writer works under the current path root: make it this one for the call.
    const QByteArray current = qgetenv("UI_SYSROOT");
    qputenv("UI_SYSROOT", QFile::encodeName(root()));
    const bool ok = SimScriptStubs::writeAll();
    qputenv("UI_SYSROOT", current);
    return ok;
}

bool TestRoot::isValid() const
{
    return m_dir.isValid();
}

QString TestRoot::root() const
{
    return m_dir.path();
}

QString TestRoot::path(const QString &devicePath) const
{
    return SysRoot::path(devicePath);
}

bool TestRoot::writeFile(const QString &devicePath, const QByteArray &data) const
{
    const QString p = path(devicePath);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

QByteArray TestRoot::readFile(const QString &devicePath) const
{
    QFile f(path(devicePath));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool TestRoot::claimIpcKeys(const QString &keyFileDevicePath, const QList<int> &projIds)
{
    const QString keyFile = path(keyFileDevicePath);
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    QStringList spares; // kept until the end so that a new file gets a new inode
    for (int attempt = 0; attempt < 200; ++attempt) {
        QFile f(keyFile);
        if (!f.exists()) {
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.close();
        }
        const QByteArray native = QFile::encodeName(keyFile);
        QList<key_t> keys;
        QList<int> reserved;
        bool free = true;
        bool failed = false;
        for (int id : projIds) {
            const key_t k = ftok(native.constData(), id);
            if (k == -1) {
                failed = true;
                break;
            }
            keys << k;
            if (m_keys.contains(k))
                continue; // ours already (the same key file claimed again)
            // Reserved first, then checked: a root that tests the key after this one sees it
            // taken, whatever the code under either test has created yet.
            const int r = reserveKey(k);
            if (r >= 0)
                reserved << r;
            else if (errno != EEXIST)
                failed = true;
            if (r < 0 || keyInUse(k)) {
                free = false;
                break;
            }
        }
        if (free && !failed) {
            for (key_t k : keys)
                if (!m_keys.contains(k))
                    m_keys << k;
            m_reservations << reserved;
            for (const QString &s : spares)
                QFile::remove(s);
            return true;
        }
        for (int r : reserved)
            releaseKey(r);
        if (failed)
            return false;
        const QString spare = keyFile + QStringLiteral(".used%1").arg(attempt);
        QFile::rename(keyFile, spare);
        spares << spare;
    }
    return false;
}

void TestRoot::collectKnownKeys()
{
    // The link's queues and the settings lock's segment are created under the root by the
    // code under test even where a test did not claim their keys: remove them too.
    const struct
    {
        const char *keyFile;
        int projId;
    } known[] = {{"/tmp/ui_cmd", 14}, {"/tmp/ui_cmd", 15}, {"/tmp/ini_shmtx", 15}};
    for (const auto &k : known) {
        const QString file = path(QString::fromLatin1(k.keyFile));
        if (!QFileInfo::exists(file))
            continue;
        const key_t key = ftok(QFile::encodeName(file).constData(), k.projId);
        if (key != -1 && !m_keys.contains(key))
            m_keys << key;
    }
}

void TestRoot::releaseReservations()
{
    for (int r : m_reservations)
        releaseKey(r);
    m_reservations.clear();
}

void TestRoot::removeIpc()
{
    for (key_t k : m_keys) {
        const int q = msgget(k, 0);
        if (q >= 0)
            msgctl(q, IPC_RMID, nullptr);
        const int s = shmget(k, 0, 0);
        if (s >= 0)
            shmctl(s, IPC_RMID, nullptr);
    }
}
