#ifndef TESTROOT_H
#define TESTROOT_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// A private stand-in for "/" for one test: sets UI_SYSROOT to a fresh temporary folder with the
// device's top folders, and on destruction removes the folder, every System V queue and segment
// keyed under it (claimed keys, and the link's and settings lock's keys whose key files exist),
// the reservations of its claimed keys, and restores the previous UI_SYSROOT.
class TestRoot
{
public:
    TestRoot();
    ~TestRoot();
    TestRoot(const TestRoot &) = delete;
    TestRoot &operator=(const TestRoot &) = delete;

    bool isValid() const;
    QString root() const;
    // The device path under this root.
    QString path(const QString &devicePath) const;
    // Writes a file (creating its folders); returns false on failure.
    bool writeFile(const QString &devicePath, const QByteArray &data) const;
    QByteArray readFile(const QString &devicePath) const;
    // Writes the stand-in controller's stubs of the maintenance scripts under this root
    // (SimScriptStubs: each call is logged, the exit status is set per script).
    bool writeScriptStubs() const;

    // Creates the ftok key file and reserves the keys it yields for the given project ids: ftok
    // keys keep only part of the inode, so two roots, also of tests run at the same time, can
    // get the same keys. Each key is reserved from the claim on by a semaphore set created
    // exclusively (mode 0600) under it, and must have no queue or segment yet; where another
    // root holds a key, or an object uses one, the key file is made anew. The semaphore key
    // space is the reservation's alone (the code under test uses none), so the queues and the
    // lock's segment are still created by the code under test, with its own mode, and the lock's
    // creator initialises it. The keys' objects and reservations go when the root goes.
    bool claimIpcKeys(const QString &keyFileDevicePath, const QList<int> &projIds);
    // Removes every queue and segment of the claimed keys now; the keys stay reserved.
    void removeIpc();
    QList<key_t> claimedKeys() const { return m_keys; }
    // For a root that is never destroyed (kept for process-wide singletons): removes its System
    // V objects and its folder; called for every such root when the process ends.
    void releaseAtExit();

private:
    void collectKnownKeys();
    void releaseReservations();

    QTemporaryDir m_dir;
    QByteArray m_savedRoot;
    bool m_hadRoot = false;
    QList<key_t> m_keys;
    QList<int> m_reservations; // semaphore set ids
};

#endif // TESTROOT_H
