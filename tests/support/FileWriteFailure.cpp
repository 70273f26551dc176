/*
 * Lowers this process's file size limit and ignores SIGXFSZ while the object lives. A failed step
 * undoes the earlier ones, and the destructor restores both only when m_active is set.
 */
#include "support/FileWriteFailure.h"

FileWriteFailure::FileWriteFailure(rlim_t maxFileBytes)
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &m_oldAction) != 0)
        return;
    if (getrlimit(RLIMIT_FSIZE, &m_old) != 0) {
        sigaction(SIGXFSZ, &m_oldAction, nullptr);
        return;
    }
    struct rlimit none = m_old;
    none.rlim_cur = maxFileBytes;
    m_active = setrlimit(RLIMIT_FSIZE, &none) == 0;
    if (!m_active)
        sigaction(SIGXFSZ, &m_oldAction, nullptr);
}

FileWriteFailure::~FileWriteFailure()
{
    if (!m_active)
        return;
    // The old limit is restored before the old signal action, so no write in between meets the
    // small limit with SIGXFSZ's default action back in place.
    setrlimit(RLIMIT_FSIZE, &m_old);
    sigaction(SIGXFSZ, &m_oldAction, nullptr);
}
