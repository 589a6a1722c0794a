/* Preloaded with the swap counter by `hexabound_bench --without ...`: switches parts of a
 * program's drawing off, so that a table row shows what the frame costs without them.
 *
 *   textures  GL_TEXTURE_2D is never enabled: every surface is drawn in its plain colour
 *   depth     GL_DEPTH_TEST is never enabled: no fragment is depth-tested
 *   drawing   no primitive is drawn at all: what is left is the clear, the state changes
 *             and the swap
 *
 * The parts to switch off are named, comma-separated, in HEXABOUND_SWITCH_OFF. Only calls a
 * program makes itself (or through a library such as GLUT) are caught. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

#include "switchoff.h"

/* Bits in the order of SWITCH_OFF_PARTS. */
enum { TEXTURES = 1, DEPTH = 2, DRAWING = 4 };

static int off(int part) {
    static const char* const names[] = {SWITCH_OFF_PARTS};
    static int parts = -1;
    if (parts < 0) {
        parts = 0;
        const char* list = getenv(SWITCH_OFF_ENV);
        for (const char* p = list ? list : ""; *p;) {
            size_t n = strcspn(p, ",");
            for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
                if (strlen(names[i]) == n && !strncmp(p, names[i], n)) parts |= 1 << i;
            p += n + (p[n] == ',');
        }
    }
    return parts & part;
}

/* The wrapped function's own entry further down the library order. */
#define REAL(name)                  \
    static __typeof__(&name) real_; \
    if (!real_) real_ = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

/* Inside a glBegin that was swallowed, the vertices must be swallowed too: outside a
 * begin/end pair they would be errors. */
static int inSkippedBegin;

void glEnable(GLenum cap) {
    REAL(glEnable);
    if ((cap == GL_TEXTURE_2D && off(TEXTURES)) || (cap == GL_DEPTH_TEST && off(DEPTH))) return;
    real_(cap);
}

void glBegin(GLenum mode) {
    REAL(glBegin);
    if (off(DRAWING)) {
        inSkippedBegin = 1;
        return;
    }
    real_(mode);
}

void glEnd(void) {
    REAL(glEnd);
    if (inSkippedBegin) {
        inSkippedBegin = 0;
        return;
    }
    real_();
}

#define VERTEX(name, params, args)       \
    void name params {                   \
        REAL(name);                      \
        if (!inSkippedBegin) real_ args; \
    }
VERTEX(glVertex2f, (GLfloat x, GLfloat y), (x, y))
VERTEX(glVertex2i, (GLint x, GLint y), (x, y))
VERTEX(glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
VERTEX(glVertex3fv, (const GLfloat* v), (v))

#define DRAW(name, params, args)       \
    void name params {                 \
        REAL(name);                    \
        if (!off(DRAWING)) real_ args; \
    }
DRAW(glCallList, (GLuint list), (list))
DRAW(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
DRAW(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
DRAW(glMultiDrawArrays, (GLenum mode, const GLint* first, const GLsizei* count, GLsizei n), (mode, first, count, n))
DRAW(glBitmap, (GLsizei w, GLsizei h, GLfloat x, GLfloat y, GLfloat dx, GLfloat dy, const GLubyte* bits),
     (w, h, x, y, dx, dy, bits))
