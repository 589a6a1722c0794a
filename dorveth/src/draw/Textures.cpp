#include "Textures.h"

#include <FreeImage.h>
#include <GL/gl.h>

#include <cstdio>

#include "Assets.h"
#include "FileCheck.h"
#include "Pictures.h"
#include "TextureCache.h"

namespace {

TextureCache& cache() {
    static TextureCache theCache;
    return theCache;
}

std::string cannotLoad(const std::string& path, const std::string& why) {
    return "No se pudo cargar la imagen " + path + ": " + why;
}

// The picture's size against the side limit and the game's budget for decoded pictures.
bool refused(const std::string& path, FIBITMAP* bitmap, bool alpha, std::string& problem) {
    const auto why =
        hexabound::refusePicture(path, FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap), alpha ? 4 : 3);
    if (why) problem = *why;
    return why.has_value();
}

// The decoded image in the layout asked for, or null with the line that says what went wrong.
FIBITMAP* readImage(const std::string& path, bool alpha, std::string& problem) {
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kImageBytes);
    if (!check.readable()) {
        problem = check.why;
        return nullptr;
    }
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN) {
        problem = cannotLoad(path, "formato desconocido");
        return nullptr;
    }
    if (FreeImage_FIFSupportsNoPixels(format)) {
        FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
        if (!header) {
            problem = cannotLoad(path, "no se puede leer");
            return nullptr;
        }
        const bool refusedByHeader = refused(path, header, alpha, problem);
        FreeImage_Unload(header);
        if (refusedByHeader) return nullptr;
    }
    FIBITMAP* loaded = FreeImage_Load(format, path.c_str(), 0);
    if (!loaded) {
        problem = cannotLoad(path, "no se puede leer");
        return nullptr;
    }
    // Formats without a header-only read are judged once decoded; the size a header gave is
    // judged again against the picture itself.
    if (refused(path, loaded, alpha, problem)) {
        FreeImage_Unload(loaded);
        return nullptr;
    }
    if (alpha && FreeImage_GetImageType(loaded) == FIT_BITMAP && FreeImage_GetBPP(loaded) == 32) return loaded;
    FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(loaded) : FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    if (!converted) problem = cannotLoad(path, "no se puede convertir");
    return converted;
}

// A texture with the image's pixels, or 0 (no texture) when the image cannot be used.
unsigned upload(const std::string& path, bool alpha) {
    std::string problem;
    FIBITMAP* bitmap = readImage(path, alpha, problem);
    if (!bitmap) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Rows go bottom-up as FreeImage keeps them: v = 0 is the bottom of the image.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA : GL_RGB, static_cast<GLsizei>(FreeImage_GetWidth(bitmap)),
                 static_cast<GLsizei>(FreeImage_GetHeight(bitmap)), 0, alpha ? GL_BGRA : GL_BGR, GL_UNSIGNED_BYTE,
                 FreeImage_GetBits(bitmap));
    FreeImage_Unload(bitmap);
    // Modulate multiplies each texel by the lit colour, so shading shows through the picture.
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
