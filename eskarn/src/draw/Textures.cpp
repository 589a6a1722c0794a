#include "Textures.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <iostream>

namespace {

// The image's size from its header alone; false when even that cannot be read.
bool readSize(FREE_IMAGE_FORMAT format, const char* path, unsigned& w, unsigned& h) {
    FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS);
    if (!header) return false;
    w = FreeImage_GetWidth(header);
    h = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    return true;
}

// The image as 24-bit BGR rows, bottom row first; null when it cannot be used. A file refused
// unread has been reported already.
FIBITMAP* readImage(const char* path, FileRefusals& refusals, bool& refused) {
    refused = refusals.refuse(path, kImageBound, std::cerr);
    if (refused) return nullptr;
    FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return nullptr;
    unsigned w = 0, h = 0;
    if (!readSize(format, path, w, h)) return nullptr;
    if (w > kMaxImageSide || h > kMaxImageSide) {
        std::cerr << path << ": " << w << " x " << h << " pixels, more than " << kMaxImageSide << " on a side; not read"
                  << std::endl;
        return nullptr;
    }
    FIBITMAP* image = FreeImage_Load(format, path, 0);
    if (!image) return nullptr;
    FIBITMAP* rgb = FreeImage_HasPixels(image) ? FreeImage_ConvertTo24Bits(image) : nullptr;
    FreeImage_Unload(image);
    return rgb;
}

void loadTexture(unsigned name, const char* path, FileRefusals& refusals) {
    bool refused = false;
    FIBITMAP* rgb = readImage(path, refusals, refused);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);
    if (rgb) {
        // FreeImage pads rows to 4 bytes, as GL unpacks them by default.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, FreeImage_GetWidth(rgb), FreeImage_GetHeight(rgb), 0, GL_BGR_EXT,
                     GL_UNSIGNED_BYTE, FreeImage_GetBits(rgb));
        FreeImage_Unload(rgb);
    } else if (!refused) {
        std::cerr << "Texture could not be read, drawn without it: " << path << std::endl;
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

}  // namespace

TextureNames loadTextures() {
    TextureNames names{};
    glGenTextures(kTextureSlotCount, names.data());
    FileRefusals refusals;
    for (int slot = 0; slot < kTextureSlotCount; ++slot)
        if (kTextureFiles[slot]) loadTexture(names[slot], kTextureFiles[slot], refusals);
    return names;
}
