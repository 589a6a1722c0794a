/* Preloaded into a program under measurement: counts its buffer swaps and, at each one,
 * notes the process CPU clock and the monotonic clock in a small shared file that the
 * benchmark reads while the program runs.
 *
 * It wraps the swap calls a program makes itself: glXSwapBuffers (glxgears),
 * SDL_GL_SwapWindow (SDL2) and SDL_GL_SwapBuffers (SDL 1.2). A swap reached through
 * another wrapped swap is counted once. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include "swapcount.h"

static struct SwapRecord* record;
static int opened;
static __thread int depth;

static uint64_t now(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

static struct SwapRecord* shared(void) {
    if (!opened) {
        opened = 1;
        const char* path = getenv(SWAPCOUNT_FILE_ENV);
        if (path && *path) {
            int fd = open(path, O_RDWR);
            if (fd >= 0) {
                void* p = mmap(NULL, sizeof(struct SwapRecord), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                close(fd);
                if (p != MAP_FAILED) record = p;
            }
        }
    }
    return record;
}

static void counted(void) {
    struct SwapRecord* r = shared();
    if (!r) return;
    uint64_t cpu = now(CLOCK_PROCESS_CPUTIME_ID), mono = now(CLOCK_MONOTONIC);
    __atomic_add_fetch(&r->sequence, 1, __ATOMIC_SEQ_CST); /* odd: being written */
    if (r->swaps == 0) r->firstSwapNs = mono;
    r->swaps += 1;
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
