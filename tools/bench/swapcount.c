/* Preloaded into a program under measurement: counts its buffer swaps and, at each one,
 * notes the process CPU clock and the monotonic clock in a small shared file that the
 * benchmark reads while the program runs, with the time of each of the latest swaps. When
 * loaded, it notes the process id there, so that the benchmark can read the process's CPU
 * clock on screens that swap seldom or never.
 *
 * It wraps the swap calls a program makes itself: glXSwapBuffers (glxgears),
 * SDL_GL_SwapWindow (SDL2) and SDL_GL_SwapBuffers (SDL 1.2). A swap reached through
 * another wrapped swap is counted once.
 *
 * The clocks are the C library's own, never those of a library preloaded before this one
 * (the fixed clock of frames.c fakes CLOCK_MONOTONIC for the program's main thread). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "swapcount.h"

static struct SwapShared* record;
static int opened;
static uint64_t spanFrom, spanTo; /* 0: no span */
static __thread int depth;

static uint64_t now(clockid_t clock) {
    static int (*libcClock)(clockid_t, struct timespec*);
    if (!libcClock) {
        void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (libc) *(void**)(&libcClock) = dlsym(libc, "clock_gettime");
    }
    struct timespec t = {0, 0};
    if (libcClock) libcClock(clock, &t);
    else syscall(SYS_clock_gettime, clock, &t);
    return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

static struct SwapShared* shared(void) {
    if (!opened) {
        opened = 1;
        const char* path = getenv(SWAPCOUNT_FILE_ENV);
        if (path && *path) {
            int fd = open(path, O_RDWR);
            if (fd >= 0) {
                void* p = mmap(NULL, sizeof(struct SwapShared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                close(fd);
                if (p != MAP_FAILED) record = p;
            }
        }
        const char* span = getenv(SWAPCOUNT_SPAN_ENV);
        unsigned long long from = 0, to = 0;
        if (span && sscanf(span, "%llu,%llu", &from, &to) == 2 && from >= 1 && from < to) {
            spanFrom = from;
            spanTo = to;
        }
    }
    return record;
}

/* Runs in the program and in whatever it starts with this library: the first one keeps it. */
__attribute__((constructor)) static void notePid(void) {
    struct SwapShared* s = shared();
    uint64_t none = 0;
    if (s)
        __atomic_compare_exchange_n(&s->record.pid, &none, (uint64_t)getpid(), 0, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

static void counted(void) {
    struct SwapShared* s = shared();
    if (!s) return;
    struct SwapRecord* r = &s->record;
    uint64_t cpu = now(CLOCK_PROCESS_CPUTIME_ID), mono = now(CLOCK_MONOTONIC);
    __atomic_add_fetch(&r->sequence, 1, __ATOMIC_SEQ_CST); /* odd: being written */
    if (r->swaps == 0) r->firstSwapNs = mono;
    s->swapNs[r->swaps % SWAPCOUNT_RING] = mono;
    r->swaps += 1;
    if (spanTo && (r->swaps == spanFrom || r->swaps == spanTo)) {
        r->spanCpuNs[r->swaps == spanTo] = cpu;
        r->spanMonoNs[r->swaps == spanTo] = mono;
    }
    r->cpuNs = cpu;
    r->monoNs = mono;
    __atomic_add_fetch(&r->sequence, 1, __ATOMIC_SEQ_CST); /* even: consistent */
}

#define WRAP(ret, name, params, args)                          \
    ret name params {                                          \
        static ret(*real) params;                              \
        if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, #name); \
        ++depth;                                               \
        if (real) real args;                                   \
        if (--depth == 0) counted();                           \
    }

typedef struct _XDisplay Display;
typedef unsigned long GLXDrawable;
typedef struct SDL_Window SDL_Window;

WRAP(void, glXSwapBuffers, (Display * dpy, GLXDrawable drawable), (dpy, drawable))
WRAP(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
WRAP(void, SDL_GL_SwapBuffers, (void), ())
