/* Preloaded into a game by the benchmark's coverage run: measures which pixels of its
 * finished frame each texture covers, for the floor program to draw the same pixels once.
 *
 * Once the start file exists, every COVERAGE_EVERY-th frame is an ID frame (with
 * COVERAGE_SPAN_ENV, from the swap it names on, at the spacing it gives): before each draw
 * call the fragment colour is forced to the ID of the draw's bucket (the bound 2D texture if
 * texturing is on, and whether the depth test is on) by fog of that colour whose factor is 0
 * at every depth, with blending off, while depth and alpha test stay as the game set them.
 * The colour buffer starts the ID frame cleared to ID 0 (nothing drawn), and at its swap the
 * back buffer is read and its pixels counted per bucket. An occlusion query counts the
 * fragments that reached the frame; between ID frames, as many frames are drawn with every
 * depth test passing to count all the fragments the game rasterizes, hidden ones too. After
 * COVERAGE_FRAMES of each the mean counts are written to the coverage file (coverage.h) and the
 * game runs on untouched.
 *
 * Only calls the program makes itself (or through a library such as GLUT) are caught. Draws
 * compiled into a display list are counted where the list is called. */
#define _GNU_SOURCE
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "coverage.h"

#define REAL(name)                  \
    static __typeof__(&name) real_; \
    if (!real_) real_ = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

struct Bucket {
    GLuint texture; /* 0: untextured */
    int depth;
    GLint w, h, format, minFilter, magFilter;
    uint64_t pixels;
};

static struct Bucket buckets[2 * COVERAGE_MAX_BUCKETS];
static int bucketCount;
static GLbitfield clears[16];
static int clearCount, clearsKept;
static uint64_t unmatched, fragments, rasterized, draws;
static GLuint query;
static int framesCounted, depthFramesCounted, frameNumber, started, finished, compiling, insideBegin;
static long swaps, every = COVERAGE_EVERY;
/* What the frame being drawn is: 0 the game's own, else one of these. */
enum { ID_FRAME = 1, DEPTH_FRAME = 2 };
static int idFrame;
static GLint savedDepthFunc;
static GLboolean savedBlend, savedFog, savedDither;
static __thread int swapDepth;

static int active(void) { return idFrame && !compiling && !insideBegin; }

static int bucketOf(GLuint texture, int depth) {
    for (int i = 0; i < bucketCount; ++i)
        if (buckets[i].texture == texture && buckets[i].depth == depth) return i;
    if (bucketCount == (int)(sizeof buckets / sizeof buckets[0])) return -1;
    struct Bucket* b = &buckets[bucketCount];
    memset(b, 0, sizeof *b);
    b->texture = texture;
    b->depth = depth;
    if (texture) {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &b->w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &b->h);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &b->format);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &b->minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &b->magFilter);
    }
    return bucketCount++;
}

/* Before a draw of an ID frame: the draw's bucket colour, as fog that covers everything. */
static void beforeDraw(void) {
    if (idFrame == DEPTH_FRAME) {
        glGetIntegerv(GL_DEPTH_FUNC, &savedDepthFunc);
        glDepthFunc(GL_ALWAYS);
        return;
    }
    ++draws;
    GLint bound = 0;
    if (glIsEnabled(GL_TEXTURE_2D)) glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLint w = 0;
    if (bound) glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    const int b = bucketOf(w > 0 ? (GLuint)bound : 0, glIsEnabled(GL_DEPTH_TEST) ? 1 : 0);
    const unsigned id = b < 0 ? 0xffffffu : (unsigned)b + 1;
    const GLfloat colour[4] = {(GLfloat)(id & 0xff) / 255, (GLfloat)((id >> 8) & 0xff) / 255,
                               (GLfloat)((id >> 16) & 0xff) / 255, 1};
    savedBlend = glIsEnabled(GL_BLEND);
    savedFog = glIsEnabled(GL_FOG);
    savedDither = glIsEnabled(GL_DITHER);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    /* The factor (end - z) / (end - start) is below 0 for every eye distance z > -1e6. */
    glFogf(GL_FOG_START, -2e6f);
    glFogf(GL_FOG_END, -1e6f);
    glFogfv(GL_FOG_COLOR, colour);
}

static void afterDraw(void) {
    if (idFrame == DEPTH_FRAME) {
        glDepthFunc((GLenum)savedDepthFunc);
        return;
    }
    if (savedBlend) glEnable(GL_BLEND);
    if (!savedFog) glDisable(GL_FOG);
    if (savedDither) glEnable(GL_DITHER);
}

void glBegin(GLenum mode) {
    REAL(glBegin);
    const int counted = active();
    if (counted) beforeDraw();
    insideBegin = counted ? 2 : 1;
    real_(mode);
}

void glEnd(void) {
    REAL(glEnd);
    real_();
    const int counted = insideBegin == 2;
    insideBegin = 0;
    if (counted) afterDraw();
}

void glNewList(GLuint list, GLenum mode) {
    REAL(glNewList);
    compiling = 1;
    real_(list, mode);
}

void glEndList(void) {
    REAL(glEndList);
    real_();
    compiling = 0;
}

#define DRAW(name, params, args)      \
    void name params {                \
        REAL(name);                   \
        const int counted = active(); \
        if (counted) beforeDraw();    \
        real_ args;                   \
        if (counted) afterDraw();     \
    }
DRAW(glCallList, (GLuint list), (list))
DRAW(glCallLists, (GLsizei n, GLenum type, const void* lists), (n, type, lists))
DRAW(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
DRAW(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
DRAW(glMultiDrawArrays, (GLenum mode, const GLint* first, const GLsizei* count, GLsizei n), (mode, first, count, n))
DRAW(glBitmap, (GLsizei w, GLsizei h, GLfloat x, GLfloat y, GLfloat dx, GLfloat dy, const GLubyte* bits),
     (w, h, x, y, dx, dy, bits))

/* The clears of an ID frame are noted; a colour clear paints ID 0, nothing drawn. */
void glClear(GLbitfield mask) {
    REAL(glClear);
    if (!idFrame || compiling) {
        real_(mask);
        return;
    }
    if (!clearsKept && clearCount < (int)(sizeof clears / sizeof clears[0])) clears[clearCount++] = mask;
    GLfloat was[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, was);
    glClearColor(0, 0, 0, 0);
    real_(mask);
    glClearColor(was[0], was[1], was[2], was[3]);
}

static void writeFile(int width, int height) {
    const char* path = getenv(COVERAGE_FILE_ENV);
    if (!path || !*path) return;
    char partial[4096];
    snprintf(partial, sizeof partial, "%s.partial", path);
    FILE* f = fopen(partial, "w");
    if (!f) return;
    const uint64_t n = (uint64_t)framesCounted;
    fprintf(f, "window %d %d\n", width, height);
    for (int i = 0; i < clearCount; ++i) fprintf(f, "clear %u\n", (unsigned)clears[i]);
    /* One line per texture: the depth-tested and untested buckets of a texture merged, each the
     * mean over the counted frames (coverageMeans: together never more than the frames had). */
    static uint64_t tested[2 * COVERAGE_MAX_BUCKETS], untested[2 * COVERAGE_MAX_BUCKETS];
    static uint64_t sums[2 * COVERAGE_MAX_BUCKETS], means[2 * COVERAGE_MAX_BUCKETS], rest[2 * COVERAGE_MAX_BUCKETS];
    static int lineOf[2 * COVERAGE_MAX_BUCKETS];
    int lines = 0;
    for (int i = 0; i < bucketCount; ++i) {
        const struct Bucket* b = &buckets[i];
        tested[i] = b->depth ? b->pixels : 0;
        untested[i] = b->depth ? 0 : b->pixels;
        int first = 1;
        for (int j = 0; j < bucketCount; ++j) {
            if (j == i || buckets[j].texture != b->texture) continue;
            if (j < i) first = 0;
            *(buckets[j].depth ? &tested[i] : &untested[i]) += buckets[j].pixels;
        }
        lineOf[i] = first ? lines : -1;
        if (first) sums[lines++] = tested[i] + untested[i];
    }
    coverageMeans(sums, lines, n, means, rest);
    for (int i = 0; i < bucketCount; ++i) {
        const struct Bucket* b = &buckets[i];
        if (lineOf[i] < 0 || means[lineOf[i]] == 0) continue;
        fprintf(f, "bucket %d %d %d %d %d %d %llu\n", b->w, b->h, b->format, b->minFilter, b->magFilter,
                tested[i] >= untested[i] ? 1 : 0, (unsigned long long)means[lineOf[i]]);
    }
    fprintf(f, "unmatched %llu\n", (unsigned long long)((unmatched + n / 2) / n));
    fprintf(f, "fragments %llu\n", (unsigned long long)((fragments + n / 2) / n));
    fprintf(f, "rasterized %llu\n", (unsigned long long)((rasterized + n / 2) / n));
    fprintf(f, "draws %llu\n", (unsigned long long)((draws + n / 2) / n));
    fprintf(f, "frames %d\n", framesCounted);
    if (fclose(f) == 0) rename(partial, path);
}

/* At the swap that ends a frame of the count: its fragments, and an ID frame's pixels per bucket. */
static void countFrame(void) {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint passed = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &passed);
    if (idFrame == DEPTH_FRAME) {
        rasterized += passed;
        ++depthFramesCounted;
        return;
    }
    fragments += passed;
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    unsigned width = 0, height = 0;
    if (display && drawable) {
        glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
        glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
    }
    unsigned char* px =
        width && height && width <= 16384 && height <= 16384 ? malloc((size_t)width * height * 4) : NULL;
    if (!px) {
        finished = 1;
        return;
    }
    GLint pack;
    glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, (GLsizei)width, (GLsizei)height, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glPixelStorei(GL_PACK_ALIGNMENT, pack);
    for (size_t i = 0; i < (size_t)width * height; ++i) {
        const unsigned id = px[4 * i] | (unsigned)px[4 * i + 1] << 8 | (unsigned)px[4 * i + 2] << 16;
        if (id == 0) continue;
        if (id <= (unsigned)bucketCount) buckets[id - 1].pixels += 1;
        else unmatched += 1;
    }
    free(px);
    clearsKept = 1;
    ++framesCounted;
}

/* The count is done after COVERAGE_FRAMES of each kind: the file is written once. */
static void countAny(void) {
    countFrame();
    if (!finished && framesCounted == COVERAGE_FRAMES && depthFramesCounted == COVERAGE_FRAMES) {
        finished = 1;
        Display* display = glXGetCurrentDisplay();
        unsigned width = 0, height = 0;
        glXQueryDrawable(display, glXGetCurrentDrawable(), GLX_WIDTH, &width);
        glXQueryDrawable(display, glXGetCurrentDrawable(), GLX_HEIGHT, &height);
        writeFile((int)width, (int)height);
    }
}

/* Whether the count begins after this swap. */
static int startsNow(void) {
    const char* span = getenv(COVERAGE_SPAN_ENV);
    long from = 0, each = 0;
    if (span && sscanf(span, "%ld,%ld", &from, &each) == 2 && from >= 1 && each >= 1) {
        every = each;
        return swaps >= from;
    }
    const char* start = getenv(COVERAGE_START_ENV);
    return start && *start && access(start, F_OK) == 0;
}

/* Around the program's swap: ends an ID frame, and decides whether the next one is. */
static void swapped(void (*swap)(void)) {
    if (idFrame) countAny();
    swap();
    ++swaps;
    idFrame = 0;
    if (finished) return;
    if (!started) {
        started = startsNow();
        if (!started) return;
    }
    if (++frameNumber % every) return;
    idFrame = framesCounted > depthFramesCounted ? DEPTH_FRAME : ID_FRAME;
    if (!clearsKept) clearCount = 0;
    /* Whatever the frame leaves undrawn reads as ID 0. */
    REAL(glClear);
    GLfloat was[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, was);
    glClearColor(0, 0, 0, 0);
    real_(GL_COLOR_BUFFER_BIT);
    glClearColor(was[0], was[1], was[2], was[3]);
    if (!query) glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
}

typedef struct SDL_Window SDL_Window;
static Display* swapDisplay;
static GLXDrawable swapDrawable;
static SDL_Window* swapWindow;
static void (*realGlxSwap)(Display*, GLXDrawable);
static void (*realSdl2Swap)(SDL_Window*);
static void (*realSdl1Swap)(void);
static void glxSwap(void) { realGlxSwap(swapDisplay, swapDrawable); }
static void sdl2Swap(void) { realSdl2Swap(swapWindow); }
static void sdl1Swap(void) { realSdl1Swap(); }

/* A swap reached through another wrapped swap is handled once, by the outer one. */
void glXSwapBuffers(Display* dpy, GLXDrawable drawable) {
    if (!realGlxSwap) *(void**)(&realGlxSwap) = dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (swapDepth++) {
        realGlxSwap(dpy, drawable);
    } else {
        swapDisplay = dpy;
        swapDrawable = drawable;
        swapped(glxSwap);
    }
    --swapDepth;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    if (!realSdl2Swap) *(void**)(&realSdl2Swap) = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (swapDepth++) {
        realSdl2Swap(window);
    } else {
        swapWindow = window;
        swapped(sdl2Swap);
    }
    --swapDepth;
}

void SDL_GL_SwapBuffers(void) {
    if (!realSdl1Swap) *(void**)(&realSdl1Swap) = dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    if (swapDepth++) realSdl1Swap();
    else swapped(sdl1Swap);
    --swapDepth;
}
