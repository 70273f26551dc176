/*
 * The settings lock as the controller takes it: a small C program linked against the musl C
 * library that opens the segment of a key file and project id and takes the mutex in it with
 * musl's own pthread calls. The lock tests run it beside the interface's ShmMutex.
 *
 *   musl-lock-peer KEYFILE PROJID [--create]
 *
 * With --create the segment must not exist yet: it is created and the mutex initialised as the
 * controller does (recursive, process-shared). The peer then prints
 *   ready size=<sizeof(pthread_mutex_t)> tid=<its thread id>
 * and answers one line per command read from standard input:
 *   lock | trylock | unlock       -> "<command> <result code>"
 *   dump                          -> "dump <the mutex's bytes in hex>"
 *   count FILE N BYPASS           -> "count-ready", then, once the word at byte 8 of FILE is
 *                                    set, N increments of the word at byte 0 under the lock
 *                                    (none with BYPASS 1), reading and writing it apart, and
 *                                    "counted <times another holder was seen inside>"
 *   quit (or end of input)        -> leaves at once, holding whatever it holds
 */
#define _GNU_SOURCE
#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

/* The counting file, shared with the test: the counter, who is inside, the start flag. */
struct Counting {
    volatile int counter;
    volatile int inside;
    volatile int go;
};

static pthread_mutex_t *mutex;
static int tid;

static void reply(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

static void reply(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    putchar('\n');
    fflush(stdout);
}

static int attach(const char *keyFile, int projId, int create)
{
    key_t key = ftok(keyFile, projId);
    if (key == -1)
        return -1;
    int id = shmget(key, sizeof(pthread_mutex_t), create ? IPC_CREAT | IPC_EXCL | 0660 : 0);
    if (id == -1)
        return -1;
    void *addr = shmat(id, NULL, 0);
    if (addr == (void *)-1)
        return -1;
    mutex = addr;
    if (create) {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
        int rc = pthread_mutex_init(mutex, &attr);
        pthread_mutexattr_destroy(&attr);
        if (rc != 0)
            return -1;
    }
    return 0;
}

static void dump(void)
{
    const unsigned char *b = (const unsigned char *)mutex;
    char text[2 * sizeof(pthread_mutex_t) + 1];
    for (size_t i = 0; i < sizeof(pthread_mutex_t); ++i)
        sprintf(text + 2 * i, "%02x", b[i]);
    reply("dump %s", text);
}

static int waitForGo(const struct Counting *c)
{
    struct timespec pause = {0, 100000};
    for (int i = 0; i < 100000 && !c->go; ++i)
        nanosleep(&pause, NULL);
    return c->go != 0;
}

static void count(const char *file, long times, int bypass)
{
    int fd = open(file, O_RDWR | O_CLOEXEC);
    struct Counting *c = fd < 0 ? MAP_FAILED
                                : mmap(NULL, sizeof *c, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (fd >= 0)
        close(fd);
    if (c == MAP_FAILED) {
        reply("count-failed %d", errno);
        return;
    }
    reply("count-ready");
    if (!waitForGo(c)) {
        reply("count-timeout");
        munmap(c, sizeof *c);
        return;
    }
    long seen = 0;
    for (long i = 0; i < times; ++i) {
        if (!bypass)
            pthread_mutex_lock(mutex);
        if (c->inside)
            ++seen;
        c->inside = tid;
        int value = c->counter;
        sched_yield(); /* the window in which another holder would slip in */
        c->counter = value + 1;
        if (c->inside != tid)
            ++seen;
        c->inside = 0;
        if (!bypass)
            pthread_mutex_unlock(mutex);
    }
    munmap(c, sizeof *c);
    reply("counted %ld", seen);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s KEYFILE PROJID [--create]\n", argv[0]);
        return 2;
    }
    const int create = argc > 3 && strcmp(argv[3], "--create") == 0;
    if (attach(argv[1], atoi(argv[2]), create) != 0) {
        reply("failed %s", strerror(errno));
        return 1;
    }
    tid = (int)syscall(SYS_gettid);
    reply("ready size=%zu tid=%d", sizeof(pthread_mutex_t), tid);

    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = 0;
        char file[4000];
        long times = 0;
        int bypass = 0;
        if (strcmp(line, "lock") == 0)
            reply("lock %d", pthread_mutex_lock(mutex));
        else if (strcmp(line, "trylock") == 0)
            reply("trylock %d", pthread_mutex_trylock(mutex));
        else if (strcmp(line, "unlock") == 0)
            reply("unlock %d", pthread_mutex_unlock(mutex));
        else if (strcmp(line, "dump") == 0)
            dump();
        else if (sscanf(line, "count %3999s %ld %d", file, &times, &bypass) == 3)
            count(file, times, bypass);
        else if (strcmp(line, "quit") == 0)
            break;
        else
            reply("unknown %s", line);
    }
    _exit(0);
}
