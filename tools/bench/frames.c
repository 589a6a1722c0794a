/* Preloaded by hexabound_frames: gives a program a fixed clock and plays a script of frames,
 * so that two builds render the very same frames and their pixels can be compared.
 *
 * Time seen by the main thread advances only by a fixed step at each buffer swap and by
 * whatever the main thread asks to sleep (the sleep itself returns at once): every clock a
 * game or its libraries read (clock_gettime, gettimeofday, time; SDL 1.2, SDL2 and freeglut
 * take their ticks from these, and SDL_Delay sleeps through nanosleep) starts from a fixed
 * value. Other threads (audio) keep the real clocks and real sleeps.
 *
 * At each swap the script (frames.h) may take a shot of the back buffer, press or release a
 * key or click, through XTest on a connection of its own; the X server is synced and given a
 * moment of real time, so that the program reads the input on its next frame. Key repeat is
 * switched off, since it would add presses at moments of real time.
 *
 * A still screen that waits for input between frames (poll() on no file, SDL_WaitEventTimeout)
 * is told at once that none came, without time passing: its next frame is the one it would
 * draw after the wait, and the script does not wait out real time for it. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dlfcn.h>
#include <errno.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include "frames.h"
#include "stb_image_write.h"

#define NS_PER_S 1000000000LL
/* Where the faked clocks start: any fixed values do; these look like ordinary ones. */
#define MONOTONIC_START_NS (1000 * NS_PER_S)
#define REALTIME_START_NS (1767225600LL * NS_PER_S) /* 2026-01-01 00:00 UTC */
/* Real time given to the X server and the program's connection to take a frame's input. */
#define INPUT_SETTLE_NS (20 * 1000000LL)

/* The wrapped function's own entry further down the library order. */
#define REAL(name)                  \
    static __typeof__(&name) real_; \
    if (!real_) real_ = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

static int64_t elapsedNs; /* game time of the main thread so far */

static int onMainThread(void) { return gettid() == getpid(); }

static int faked(clockid_t clock) {
    switch (clock) {
    case CLOCK_REALTIME:
    case CLOCK_REALTIME_COARSE:
    case CLOCK_MONOTONIC:
    case CLOCK_MONOTONIC_RAW:
    case CLOCK_MONOTONIC_COARSE:
    case CLOCK_BOOTTIME: return onMainThread();
    default: return 0;
    }
}

static int64_t fakeNs(clockid_t clock) {
    int realtime = clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
    return (realtime ? REALTIME_START_NS : MONOTONIC_START_NS) + elapsedNs;
}

static void advance(int64_t ns) {
    if (ns > 0) elapsedNs += ns;
}

static int64_t nsOf(const struct timespec* t) { return (int64_t)t->tv_sec * NS_PER_S + t->tv_nsec; }

int clock_gettime(clockid_t clock, struct timespec* t) {
    REAL(clock_gettime);
    if (!faked(clock)) return real_(clock, t);
    int64_t ns = fakeNs(clock);
    t->tv_sec = (time_t)(ns / NS_PER_S);
    t->tv_nsec = (long)(ns % NS_PER_S);
    return 0;
}

int gettimeofday(struct timeval* restrict tv, void* restrict tz) {
    REAL(gettimeofday);
    if (!onMainThread()) return real_(tv, tz);
    int64_t ns = fakeNs(CLOCK_REALTIME);
    tv->tv_sec = (time_t)(ns / NS_PER_S);
    tv->tv_usec = (suseconds_t)(ns % NS_PER_S / 1000);
    return 0;
}

time_t time(time_t* out) {
    REAL(time);
    if (!onMainThread()) return real_(out);
    time_t now = (time_t)(fakeNs(CLOCK_REALTIME) / NS_PER_S);
    if (out) *out = now;
    return now;
}

int nanosleep(const struct timespec* asked, struct timespec* left) {
    REAL(nanosleep);
    if (!onMainThread() || !asked) return real_(asked, left);
    advance(nsOf(asked));
    if (left) left->tv_sec = left->tv_nsec = 0;
    return 0;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* asked, struct timespec* left) {
    REAL(clock_nanosleep);
    if (!faked(clock) || !asked) return real_(clock, flags, asked, left);
    advance(flags & TIMER_ABSTIME ? nsOf(asked) - fakeNs(clock) : nsOf(asked));
    if (left && !(flags & TIMER_ABSTIME)) left->tv_sec = left->tv_nsec = 0;
    return 0;
}

int usleep(useconds_t us) {
    REAL(usleep);
    if (!onMainThread()) return real_(us);
    advance((int64_t)us * 1000);
    return 0;
}

unsigned sleep(unsigned seconds) {
    REAL(sleep);
    if (!onMainThread()) return real_(seconds);
    advance((int64_t)seconds * NS_PER_S);
    return 0;
}

/* A wait on no file is a sleep that is no time of the game's. */
int poll(struct pollfd* fds, nfds_t count, int timeoutMs) {
    REAL(poll);
    if (count == 0 && timeoutMs != 0 && onMainThread()) return 0;
    return real_(fds, count, timeoutMs);
}

typedef union SDL_Event SDL_Event;

/* The event there is, if any, and no waiting for one. */
int SDL_WaitEventTimeout(SDL_Event* event, int timeoutMs) {
    REAL(SDL_WaitEventTimeout);
    if (!onMainThread()) return real_(event, timeoutMs);
    static int (*pollEvent)(SDL_Event*);
    if (!pollEvent) *(void**)(&pollEvent) = dlsym(RTLD_DEFAULT, "SDL_PollEvent");
    return pollEvent ? pollEvent(event) : real_(event, timeoutMs);
}

static void realSleep(int64_t ns) {
    struct timespec t = {(time_t)(ns / NS_PER_S), (long)(ns % NS_PER_S)};
    REAL(nanosleep);
    while (real_(&t, &t) != 0 && errno == EINTR) {}
}

/* ------------------------------------------------------------------ the script */

enum Kind { SHOT, DOWN, UP, CLICK, QUIT };

struct Action {
    long frame;
    enum Kind kind;
    char arg[64]; /* shot name or keysym */
    int x, y;
};

static struct Action* actions;
static size_t actionCount;
static int64_t stepNs = NS_PER_S / 60;

static void fail(const char* what, const char* detail) {
    fprintf(stderr, "frames: %s%s\n", what, detail);
    fflush(NULL);
    _exit(2);
}

static void readAction(const char* item) {
    struct Action a = {0};
    char kind[16] = "", arg[64] = "";
    int used = 0;
    if (sscanf(item, "%ld:%15[a-z]%n", &a.frame, kind, &used) != 2 || a.frame < 0)
        fail("cannot read the action ", item);
    if (item[used] == ':') snprintf(arg, sizeof arg, "%s", item + used + 1);
    else if (item[used]) fail("cannot read the action ", item);
    if (!strcmp(kind, "shot") && *arg && !strchr(arg, '/')) a.kind = SHOT;
    else if (!strcmp(kind, "down") && *arg) a.kind = DOWN;
    else if (!strcmp(kind, "up") && *arg) a.kind = UP;
    else if (!strcmp(kind, "click") && sscanf(arg, "%d,%d", &a.x, &a.y) == 2) a.kind = CLICK;
    else if (!strcmp(kind, "quit") && !*arg) a.kind = QUIT;
    else fail("cannot read the action ", item);
    memcpy(a.arg, arg, sizeof a.arg);
    struct Action* grown = realloc(actions, (actionCount + 1) * sizeof *actions);
    if (!grown) fail("out of memory", "");
    actions = grown;
    actions[actionCount++] = a;
}

static void readScript(void) {
    static int read;
    if (read) return;
    read = 1;
    const char* step = getenv(FRAMES_STEP_ENV);
    if (step && *step) {
        char* end = NULL;
        double ms = strtod(step, &end);
        if (*end || !(ms > 0 && ms < 10000)) fail("the step is not a number of milliseconds: ", step);
        stepNs = (int64_t)(ms * 1e6 + 0.5);
    }
    const char* script = getenv(FRAMES_SCRIPT_ENV);
    char item[128];
    for (const char* p = script ? script : ""; *p;) {
        size_t n = strcspn(p, " \t\n");
        if (n >= sizeof item) fail("an action is too long: ", p);
        if (n) {
            memcpy(item, p, n);
            item[n] = '\0';
            readAction(item);
        }
        p += n + (p[n] != '\0');
    }
}

/* ------------------------------------------------------------------ shots and input */

static Display* own; /* our connection, never the program's */

static int quietErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static Display* connection(void) {
    if (!own) {
        own = XOpenDisplay(NULL);
        if (!own) fail("cannot open the display", "");
    }
    return own;
}

static void shoot(const char* name) {
    Display* d = connection();
    Window root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!drawable || !XGetGeometry(d, drawable, &root, &x, &y, &w, &h, &border, &depth) || !w || !h)
        fail("no drawable to shoot for ", name);
    unsigned char* pixels = malloc((size_t)w * h * 3);
    if (!pixels) fail("out of memory", "");
    /* The program's own read and pack state is put back, so that its next frame is the same. */
    GLint readBuffer, alignment, rowLength, skipRows, skipPixels;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
    glGetIntegerv(GL_PACK_SKIP_PIXELS, &skipPixels);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, (GLsizei)w, (GLsizei)h, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glReadBuffer((GLenum)readBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_PACK_SKIP_ROWS, skipRows);
    glPixelStorei(GL_PACK_SKIP_PIXELS, skipPixels);

    const char* dir = getenv(FRAMES_DIR_ENV);
    char path[4096];
    snprintf(path, sizeof path, "%s/%s.png", dir && *dir ? dir : ".", name);
    stbi_flip_vertically_on_write(1); /* GL's rows run bottom up */
    int written = stbi_write_png(path, (int)w, (int)h, 3, pixels, (int)w * 3);
    free(pixels);
    if (!written) fail("cannot write ", path);
}

/* The top-level window that holds the drawable (SDL 1.2 draws into a child of its own). */
static Window topLevel(Display* d, Window w) {
    for (;;) {
        Window root, parent, *children = NULL;
        unsigned n;
        if (!XQueryTree(d, w, &root, &parent, &children, &n)) return w;
        if (children) XFree(children);
        if (parent == root || !parent) return w;
        w = parent;
    }
}

/* Once, before any input: no key repeat, the keyboard's focus on the window and the pointer
 * in its middle, at a known frame rather than when a harness outside gets to it. */
static void prepareInput(Display* d, Window drawable) {
    XKeyboardControl control = {.auto_repeat_mode = AutoRepeatModeOff};
    XChangeKeyboardControl(d, KBAutoRepeatMode, &control);
    Window top = topLevel(d, drawable);
    XWindowAttributes a;
    if (XGetWindowAttributes(d, top, &a) && a.map_state == IsViewable)
        XSetInputFocus(d, top, RevertToPointerRoot, CurrentTime);
    if (XGetWindowAttributes(d, drawable, &a)) {
        Window child;
        int rx, ry;
        XTranslateCoordinates(d, drawable, DefaultRootWindow(d), a.width / 2, a.height / 2, &rx, &ry, &child);
        XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    }
}

static void send(Display* d, Window drawable, const struct Action* a) {
    if (a->kind == DOWN || a->kind == UP) {
        KeySym sym = XStringToKeysym(a->arg);
        KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
        if (!code) fail("no key for the keysym ", a->arg);
        XTestFakeKeyEvent(d, code, a->kind == DOWN, CurrentTime);
    } else if (a->kind == CLICK) {
        Window child;
        int rx, ry;
        XTranslateCoordinates(d, drawable, DefaultRootWindow(d), a->x, a->y, &rx, &ry, &child);
        XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
    }
}

/* Input after the swap of frame `frame`, then the end if the script says so. */
static void afterSwap(long frame) {
    static int prepared;
    Display* d = connection();
    Window drawable = (Window)glXGetCurrentDrawable();
    int sent = 0, quit = 0;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(quietErrors);
    if (!prepared && drawable) {
        prepared = sent = 1;
        prepareInput(d, drawable);
    }
    for (size_t i = 0; i < actionCount; ++i) {
        if (actions[i].frame != frame) continue;
        if (actions[i].kind == QUIT) quit = 1;
        else if (actions[i].kind != SHOT) {
            send(d, drawable, &actions[i]);
            sent = 1;
        }
    }
    if (sent) {
        XSync(d, False);
        realSleep(INPUT_SETTLE_NS);
    }
    XSetErrorHandler(previous);
    if (quit) {
        fflush(NULL);
        _exit(0);
    }
}

static long frames; /* swaps so far */
static __thread int swapDepth;

static void beforeSwap(void) {
    readScript();
    for (size_t i = 0; i < actionCount; ++i)
        if (actions[i].frame == frames && actions[i].kind == SHOT) shoot(actions[i].arg);
}

static void swapped(void) {
    advance(stepNs);
    afterSwap(frames);
    ++frames;
}

/* A swap reached through another wrapped swap is one frame. */
#define WRAP(name, params, args)                               \
    void name params {                                         \
        static void(*real) params;                             \
        if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, #name); \
        if (swapDepth++ == 0) beforeSwap();                    \
        if (real) real args;                                   \
        if (--swapDepth == 0) swapped();                       \
    }

typedef struct SDL_Window SDL_Window;

WRAP(glXSwapBuffers, (Display * dpy, GLXDrawable drawable), (dpy, drawable))
WRAP(SDL_GL_SwapWindow, (SDL_Window * window), (window))
WRAP(SDL_GL_SwapBuffers, (void), ())
WRAP(glutSwapBuffers, (void), ())
