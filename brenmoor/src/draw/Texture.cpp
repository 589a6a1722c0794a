#include "Texture.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

#include "ReadLimit.h"

namespace {

// Reads only the header, so that a file claiming a huge picture costs nothing; true when
// the picture may be decoded. A header that cannot be read is left to the full load.
bool sizeAllowed(FREE_IMAGE_FORMAT format, const std::string& path) {
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (!header) return true;
    const unsigned w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    if (w <= kMaxImageSide && h <= kMaxImageSide) return true;
    std::fprintf(stderr, "%s: %u x %u pixels, more than %u on a side; not read\n", path.c_str(), w, h, kMaxImageSide);
    return false;
}

FIBITMAP* loadImage(const std::string& path) {
    FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN || !withinReadLimit(path, kMaxImageFileBytes) || !sizeAllowed(format, path))
        return nullptr;
    return FreeImage_Load(format, path.c_str(), 0);
}

}  // namespace

unsigned loadTexture(const std::string& path) {
    FIBITMAP* image = loadImage(path);
    FIBITMAP* rgb = image ? FreeImage_ConvertTo24Bits(image) : nullptr;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (rgb && FreeImage_GetWidth(rgb) > 0 && FreeImage_GetHeight(rgb) > 0) {
        // FreeImage rows are 4-byte aligned, as GL unpacks by default; the first row is
        // the bottom of the picture.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, FreeImage_GetWidth(rgb), FreeImage_GetHeight(rgb), 0, GL_BGR_EXT,
                     GL_UNSIGNED_BYTE, FreeImage_GetBits(rgb));
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (rgb) FreeImage_Unload(rgb);
    if (image) FreeImage_Unload(image);
    return name;
}
