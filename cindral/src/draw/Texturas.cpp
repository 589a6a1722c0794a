#include "Texturas.h"

#include <FreeImage.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstdio>
#include <optional>
#include <string>

#include "Assets.h"
#include "FileCheck.h"
#include "Pictures.h"

namespace cindral {

namespace {

// Far more than a compressed picture of hexabound::kMaxImageSide on a side needs.
constexpr std::uintmax_t kMaxBytes = 64u << 20;

struct Upload {
    bool to24Bits;
    GLint components;
    GLenum format;
    bool linearFilters;
    bool modulate;
};

const Upload kScene{true, 4, GL_BGR_EXT, true, true};
const Upload kModel{true, 4, GL_BGR_EXT, false, false};
const Upload kFont{false, 4, GL_BGRA_EXT, true, false};
const Upload kControls{true, 3, GL_BGR_EXT, true, true};
const Upload kPause{true, 4, GL_BGR_EXT, false, false};

// What FreeImage said of the picture being read, first thing only: a damaged picture that still
// decodes (a JPEG cut short) is said once.
std::string freeImageSaid;

void rememberMessage(FREE_IMAGE_FORMAT, const char* message) {
    if (freeImageSaid.empty() && message) freeImageSaid = message;
}

// A picture costs its decoded pixels and its uploaded texture at once, each at most four bytes a
// pixel.
constexpr unsigned kBytesPerPixel = 8;

// The picture decoded and converted for its upload; or null, and why not. Its size is read from
// the header and judged before a pixel is decoded.
FIBITMAP* decode(const char* path, const Upload& u, std::string& why) {
    why = std::string(path) + ": cannot be read as an image";
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN) return nullptr;
    FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS);
    if (!header) return nullptr;
    const unsigned w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    if (w == 0 || h == 0) return nullptr;
    if (const std::optional<std::string> refused = hexabound::refusePicture(path, w, h, kBytesPerPixel)) {
        why = *refused;
        return nullptr;
    }
    FIBITMAP* image = FreeImage_Load(format, path, 0);
    if (!image) return nullptr;
    // The font is uploaded as four bytes a pixel: any other depth is widened first.
    const bool convert = u.to24Bits ? FreeImage_GetBPP(image) != 24 || FreeImage_GetImageType(image) != FIT_BITMAP
                                    : FreeImage_GetBPP(image) != 32 || FreeImage_GetImageType(image) != FIT_BITMAP;
    if (convert) {
        FIBITMAP* converted = u.to24Bits ? FreeImage_ConvertTo24Bits(image) : FreeImage_ConvertTo32Bits(image);
        FreeImage_Unload(image);
        image = converted;
    }
    if (image && !FreeImage_GetBits(image)) {
        FreeImage_Unload(image);
        image = nullptr;
    }
    return image;
}

GLuint load(const char* path, const Upload& u) {
    const hexabound::FileCheck file = hexabound::checkFile(path, kMaxBytes);
    std::string why = file.why;
    freeImageSaid.clear();
    FIBITMAP* image = file.readable() ? decode(path, u, why) : nullptr;
    if (!image) {
        std::fprintf(stderr, "%s; drawn without it\n", why.c_str());
        return 0;
    }
    if (!freeImageSaid.empty()) std::fprintf(stderr, "%s: %s; drawn as it reads\n", path, freeImageSaid.c_str());
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (u.linearFilters) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    // FreeImage rows are 4-byte aligned, as GL unpacks by default; the first row is the bottom.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gluBuild2DMipmaps(GL_TEXTURE_2D, u.components, GLsizei(FreeImage_GetWidth(image)),
                      GLsizei(FreeImage_GetHeight(image)), u.format, GL_UNSIGNED_BYTE, FreeImage_GetBits(image));
    if (u.modulate) glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    FreeImage_Unload(image);
    return name;
}

}  // namespace

Texturas cargarTexturas() {
    FreeImage_SetOutputMessage(rememberMessage);
    Texturas t;
    t.prismaTierra = load(assets::kPrismaTierra, kScene);
    t.metal = load(assets::kMetal, kScene);
    t.jugador = load(assets::kJugador, kScene);
    t.player = load(assets::kPlayer, kModel);
    t.crashFont = load(assets::kCrashFont, kFont);
    t.controles = load(assets::kControles, kControls);
    for (size_t i = 0; i < t.pausa.size(); ++i) t.pausa[i] = load(assets::kPausa[i], kPause);
    return t;
}

}  // namespace cindral
