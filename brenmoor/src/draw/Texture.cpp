#include "Texture.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "FileReport.h"
#include "Pictures.h"

namespace {

// The decoder's first complaint about the picture being read.
std::string complaint;

void noteComplaint(FREE_IMAGE_FORMAT, const char* message) {
    if (complaint.empty() && message) complaint = message;
}

void refuse(const std::string& path, const std::string& what) {
    reportFile(path, path + " cannot be read as a picture" + (what.empty() ? "" : ": " + what));
}

// The header first, so that a picture too large for the limits costs nothing; a decoder that
// complains at all gives no picture, as a half-read one would show garbage.
FIBITMAP* loadImage(const std::string& path) {
    static const bool listening = (FreeImage_SetOutputMessage(noteComplaint), true);
    (void)listening;
    if (!readableFile(path, kMaxImageFileBytes)) return nullptr;
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN) {
        refuse(path, "not a kind of picture known by its name");
        return nullptr;
    }
    complaint.clear();
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (!header || !complaint.empty()) {
        if (header) FreeImage_Unload(header);
        refuse(path, complaint);
        return nullptr;
    }
    const unsigned w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
    const unsigned bytesPerPixel = (std::max(FreeImage_GetBPP(header), 24u) + 7) / 8;
    FreeImage_Unload(header);
    if (const auto why = hexabound::refusePicture(path, w, h, bytesPerPixel)) {
        reportFile(path, *why);
        return nullptr;
    }
    FIBITMAP* image = FreeImage_Load(format, path.c_str(), 0);
    if (!image || !complaint.empty()) {
        if (image) FreeImage_Unload(image);
        refuse(path, complaint);
        return nullptr;
    }
    return image;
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
