#include "Textures.h"

#include <FreeImage.h>
#include <GL/gl.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "Assets.h"
#include "FileCheck.h"
#include "Pictures.h"

namespace {

// The image as 24-bit rows, bottom first; null, with one line on standard error, when the
// file is not to be read (see hexabound::checkFile), cannot be decoded or holds too large a
// picture (see hexabound::refusePicture).
FIBITMAP* readImage(const std::string& path) {
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kMaxPictureBytes);
    if (!check.readable()) {
        std::cerr << "Texture could not be loaded: " << check.why << std::endl;
        return nullptr;
    }
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
    // The size comes from the header before anything is decoded: a small file can claim a
    // picture of gigabytes. A format that cannot be read that way is not decoded at all.
    FIBITMAP* header = format != FIF_UNKNOWN && FreeImage_FIFSupportsNoPixels(format)
                           ? FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS)
                           : nullptr;
    if (!header) {
        std::cerr << "Texture could not be loaded: " << path << std::endl;
        return nullptr;
    }
    const unsigned width = FreeImage_GetWidth(header), height = FreeImage_GetHeight(header);
    // Decoded as it is stored, then converted to 24 bits: the larger of the two is held.
    const unsigned bytesPerPixel = std::max(3u, (FreeImage_GetBPP(header) + 7) / 8);
    FreeImage_Unload(header);
    if (const std::optional<std::string> refused = hexabound::refusePicture(path, width, height, bytesPerPixel)) {
        std::cerr << *refused << std::endl;
        return nullptr;
    }
    FIBITMAP* image = FreeImage_Load(format, path.c_str(), 0);
    FIBITMAP* rgb = image ? FreeImage_ConvertTo24Bits(image) : nullptr;
    if (image) FreeImage_Unload(image);
    if (!rgb) std::cerr << "Texture could not be loaded: " << path << std::endl;
    return rgb;
}

}  // namespace

unsigned loadTexture(const std::string& path) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    if (FIBITMAP* rgb = readImage(path)) {
        // Rows are bottom first and padded to 4 bytes, which matches GL's default unpacking.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, FreeImage_GetWidth(rgb), FreeImage_GetHeight(rgb), 0, GL_BGR_EXT,
                     GL_UNSIGNED_BYTE, FreeImage_GetBits(rgb));
        FreeImage_Unload(rgb);
    }
    return name;
}

Textures loadTextures() {
    using namespace assets;
    return {loadTexture(kGalaxyTexture),   loadTexture(kFloorTexture),  loadTexture(kBarTexture),
            loadTexture(kCubeTexture),     loadTexture(kWallTexture),   loadTexture(kBlockTexture),
            loadTexture(kMainMenuTexture), loadTexture(kSlowTexture),   loadTexture(kFastTexture),
            loadTexture(kWireOffTexture),  loadTexture(kWireOnTexture), loadTexture(kTexOnTexture),
            loadTexture(kTexOffTexture),   loadTexture(kSmoothTexture), loadTexture(kFlatTexture),
            loadTexture(kWinTexture)};
}
