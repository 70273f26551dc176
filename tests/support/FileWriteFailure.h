#ifndef FILEWRITEFAILURE_H
#define FILEWRITEFAILURE_H

#include <sys/resource.h>

#include <csignal>

// While it lives, every write that would grow a file fails in this process (file size limit 0,
// the signal for exceeding it ignored), as on a full or write-protected card. Unlike file
// modes it holds for root too, under which the tests run in CI. Keep its scope to the one
// call under test: the test log is written too.
//
// With a limit of `maxFileBytes`, a file still takes that many bytes and a write across the
// limit stops short there, as on a file system that fills up during the write.
class FileWriteFailure
{
public:
    explicit FileWriteFailure(rlim_t maxFileBytes = 0);
    ~FileWriteFailure();

    FileWriteFailure(const FileWriteFailure &) = delete;
    FileWriteFailure &operator=(const FileWriteFailure &) = delete;

    bool isActive() const { return m_active; }

private:
    struct rlimit m_old = {};
    struct sigaction m_oldAction = {};
    bool m_active = false;
};

#endif // FILEWRITEFAILURE_H
