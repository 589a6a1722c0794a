#include "Textures.h"

#include <FreeImage.h>
#include <GL/gl.h>

#include <cstdio>

#include "TextureCache.h"

namespace {

TextureCache& cache() {
    static TextureCache theCache;
    return theCache;
}

FIBITMAP* readImage(const std::string& path, bool alpha) {
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    FIBITMAP* loaded = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, path.c_str(), 0);
    if (!loaded) return nullptr;
    if (alpha && FreeImage_GetImageType(loaded) == FIT_BITMAP && FreeImage_GetBPP(loaded) == 32) return loaded;
    FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(loaded) : FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    return converted;
}

// A texture with the image's pixels, or an empty one when the image cannot be read.
unsigned upload(const std::string& path, bool alpha) {
    FIBITMAP* bitmap = readImage(path, alpha);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (bitmap) {
        // Rows go bottom-up as FreeImage keeps them: v = 0 is the bottom of the image.
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA : GL_RGB, static_cast<GLsizei>(FreeImage_GetWidth(bitmap)),
                     static_cast<GLsizei>(FreeImage_GetHeight(bitmap)), 0, alpha ? GL_BGRA : GL_BGR,
                     GL_UNSIGNED_BYTE, FreeImage_GetBits(bitmap));
        FreeImage_Unload(bitmap);
    } else {
        std::fprintf(stderr, "No se pudo cargar la imagen %s\n", path.c_str());
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    return name;
}

}  // namespace

unsigned opaqueTexture(const std::string& path) {
    return cache().get(path, [](const std::string& p) { return upload(p, false); });
}

unsigned alphaTexture(const std::string& path) {
    return cache().get(path, [](const std::string& p) { return upload(p, true); });
}
