#include "Screens.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <iostream>

#include "Menu.h"

unsigned loadTexture(const std::string& path) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
    FIBITMAP* image = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, path.c_str(), 0);
    FIBITMAP* rgb = image ? FreeImage_ConvertTo24Bits(image) : nullptr;
    if (!rgb) {
        std::cerr << "Texture could not be loaded: " << path << std::endl;
    } else {
        // Rows are bottom first and padded to 4 bytes, which matches GL's default unpacking.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, FreeImage_GetWidth(rgb), FreeImage_GetHeight(rgb),
                     0, GL_BGR_EXT, GL_UNSIGNED_BYTE, FreeImage_GetBits(rgb));
        FreeImage_Unload(rgb);
    }
    if (image) FreeImage_Unload(image);
    return name;
}

namespace {

// Runs draw with window coordinates 0..1, y downwards, and restores both matrices.
template <class Draw>
void in2D(Draw draw) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, 1, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    draw();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// A textured rectangle; the picture's top row at the top.
void picture(unsigned texture, float left, float top, float right, float bottom) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1); glVertex2f(left, top);
    glTexCoord2f(1, 1); glVertex2f(right, top);
    glTexCoord2f(1, 0); glVertex2f(right, bottom);
    glTexCoord2f(0, 0); glVertex2f(left, bottom);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void drawImageScreen(unsigned texture) {
    in2D([&] {
        glColor3f(1, 1, 1);
        picture(texture, 0, 0, 1, 1);
    });
}

void drawSettingsScreen(unsigned speed, unsigned wireframe, unsigned textures, unsigned shading) {
    const unsigned strips[4] = {speed, wireframe, textures, shading};
    for (int i = 0; i < 4; ++i) {
        in2D([&] {
            glColor3f(1, 1, 1);
            picture(strips[i], 0, kStripEdges[i], 1, kStripEdges[i + 1]);
        });
    }
}

void drawProgressBar(unsigned bar, unsigned marker, float runnerX) {
    MarkerSpan m = progressMarker(runnerX);
    // The marker first: the bar at the same depth then stays behind it.
    in2D([&] {
        glColor3f(1, 1, 1);
        picture(marker, m.left, 0.02f, m.right, 0.1f);
    });
    in2D([&] {
        glColor4f(1, 0.9f, 1, 0);
        picture(bar, 0.2f, 0.05f, 0.8f, 0.07f);
    });
}
