#include "Textures.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "FileCheck.h"
#include "Pictures.h"

namespace {

// The first thing the picture reader has said about the file being read.
std::string readerSaid;

void noteReaderMessage(FREE_IMAGE_FORMAT, const char* message) {
    if (readerSaid.empty() && message) readerSaid = message;
}

std::string unreadable(const char* path) {
    return std::string(path) + ": cannot be read as a picture" + (readerSaid.empty() ? "" : " (" + readerSaid + ")") +
           "; drawn without it";
}

// Why the picture cannot be decoded, naming it; empty when it can. Its size is read from its
// header, and its decoded bytes are counted against the game's pictures, before it is decoded.
std::string whyNotDecoded(FREE_IMAGE_FORMAT format, const char* path) {
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format) || !FreeImage_FIFSupportsNoPixels(format))
        return std::string(path) + ": not a kind of picture it reads; drawn without it";
    // A picture whose size cannot be read is not decoded either: its decoded bytes are unknown.
    FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS);
    if (!header) return unreadable(path);
    const unsigned w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
    const unsigned bytesPerPixel = std::max(3u, (FreeImage_GetBPP(header) + 7) / 8);
    FreeImage_Unload(header);
    return hexabound::refusePicture(path, w, h, bytesPerPixel).value_or("");
}

// The picture as 24-bit BGR rows, bottom row first; null when it cannot be used, which has then
// been told on standard error in one line.
FIBITMAP* readImage(const char* path) {
    const hexabound::FileCheck check = hexabound::checkFile(path, kImageMaxBytes);
    if (!check.readable()) {
        std::cerr << check.why << std::endl;
        return nullptr;
    }
    readerSaid.clear();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path);
    const std::string refused = whyNotDecoded(format, path);
    if (!refused.empty()) {
        std::cerr << refused << std::endl;
        return nullptr;
    }
    FIBITMAP* image = FreeImage_Load(format, path, 0);
    FIBITMAP* rgb = nullptr;
    if (image && FreeImage_HasPixels(image)) {
        rgb = FreeImage_GetBPP(image) == 24 && FreeImage_GetImageType(image) == FIT_BITMAP
                  ? image
                  : FreeImage_ConvertTo24Bits(image);
    }
    if (image && image != rgb) FreeImage_Unload(image);
    if (!rgb) {
        std::cerr << unreadable(path) << std::endl;
    } else if (!readerSaid.empty()) {
        std::cerr << path << ": " << readerSaid << std::endl;
    }
    return rgb;
}

void loadTexture(unsigned name, const char* path) {
    FIBITMAP* rgb = readImage(path);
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
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

}  // namespace

TextureNames loadTextures() {
    TextureNames names{};
    glGenTextures(kTextureSlotCount, names.data());
    FreeImage_SetOutputMessage(noteReaderMessage);
    for (int slot = 0; slot < kTextureSlotCount; ++slot)
        if (kTextureFiles[slot]) loadTexture(names[slot], kTextureFiles[slot]);
    return names;
}
