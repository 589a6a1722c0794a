/*
 * Turns an image path into an OpenGL texture name in one pass: check the file, refuse oversized
 * pictures, decode, convert to 24 or 32 bits, upload. Both public functions go through one shared
 * cache and give it a loader that runs upload. The cache receives the path but not the alpha
 * choice, so one file should be asked for through one of the two functions. Uploading needs a
 * current GL context.
 */
#include "Textures.h"

#include <FreeImage.h>
#include <GL/gl.h>

#include <cstdio>

#include "FileCheck.h"
#include "TextureCache.h"

namespace {

TextureCache& cache() {
    static TextureCache theCache;
    return theCache;
}

std::string cannotLoad(const std::string& path, const std::string& why) {
    return "No se pudo cargar la imagen " + path + ": " + why;
}

// One side over the limit is enough: 8192 x 8192 passes, 8193 x 10 is refused. The problem text is
// written only on refusal.
bool tooLarge(const std::string& path, FIBITMAP* bitmap, std::string& problem) {
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    if (w <= kMaxImageSide && h <= kMaxImageSide) return false;
    problem = path + ": " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
              std::to_string(kMaxImageSide) + " on a side; not read";
    return true;
}

// The decoded image in the layout asked for, or null with the line that says what went wrong.
FIBITMAP* readImage(const std::string& path, bool alpha, std::string& problem) {
    // Comes before any FreeImage call, so a directory or a file over the byte limit does not reach
    // the decoder.
    problem = files::whyNotReadable(path, files::kImageBytes);
    if (!problem.empty()) {
        problem = cannotLoad(path, problem);
        return nullptr;
    }
    // Goes by the file name's extension, not the contents, so renaming an asset can change which
    // decoder reads it.
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN) {
        problem = cannotLoad(path, "formato desconocido");
        return nullptr;
    }
    // A header-only bitmap knows its width and height but holds no pixels, so it is dropped after
    // the check and the file is loaded again in full.
    if (FreeImage_FIFSupportsNoPixels(format)) {
        FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
        if (!header) {
            problem = cannotLoad(path, "no se puede leer");
            return nullptr;
        }
        const bool refused = tooLarge(path, header, problem);
        FreeImage_Unload(header);
        if (refused) return nullptr;
    }
    FIBITMAP* loaded = FreeImage_Load(format, path.c_str(), 0);
    if (!loaded) {
        problem = cannotLoad(path, "no se puede leer");
        return nullptr;
    }
    if (tooLarge(path, loaded, problem)) {  // formats without a header-only read
        FreeImage_Unload(loaded);
        return nullptr;
    }
    // The type is tested as well as the depth because a 32-bit float image also has 32 bits per
    // pixel. A match is handed on without a copy.
    if (alpha && FreeImage_GetImageType(loaded) == FIT_BITMAP && FreeImage_GetBPP(loaded) == 32) return loaded;
    FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(loaded) : FreeImage_ConvertTo24Bits(loaded);
    // Conversion makes a new bitmap, so the source is freed whether or not it succeeded; the
    // caller owns what is returned.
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
