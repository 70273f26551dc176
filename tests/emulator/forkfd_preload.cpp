// Preloaded (qemu-arm -E LD_PRELOAD=...) into the test programs that a cross build runs under
// user-mode emulation; never part of the product.
//
// QProcess (Qt 5.15's forkfd) probes for pidfd support with waitid(P_PIDFD, ...) and, when the
// probe answers as a new kernel does, forks with clone(CLONE_PIDFD). qemu-user 7.2 passes the
// probe through to the host kernel but refuses CLONE_PIDFD with EINVAL, which forkfd does not
// check: it then waits on and closes a stray descriptor (often stderr) and the child is lost.
// Failing the probe makes forkfd use its classic fork and SIGCHLD path, which qemu emulates.

#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>

namespace {
constexpr long kIdTypePidfd = 3; // P_PIDFD

using SyscallFn = long (*)(long, ...);

SyscallFn realSyscall()
{
    static const SyscallFn fn = reinterpret_cast<SyscallFn>(dlsym(RTLD_NEXT, "syscall"));
    return fn;
}

// The emulator puts this library back for every program it starts itself; programs of the
// build machine started from a test must not see an ARM library in their LD_PRELOAD.
__attribute__((constructor)) void leaveEnvironmentClean()
{
    unsetenv("LD_PRELOAD");
}
} // namespace

extern "C" long syscall(long number, ...)
{
    // Six argument words, passed on unchanged (wider arguments are pairs of words here).
    va_list ap;
    va_start(ap, number);
    long a[6];
    for (long &word : a)
        word = va_arg(ap, long);
    va_end(ap);

    if (number == SYS_waitid && a[0] == kIdTypePidfd) {
        errno = ENOSYS;
        return -1;
    }
    return realSyscall()(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
