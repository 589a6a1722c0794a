#include "Texturas.h"

#include <FreeImage.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstdio>

#include "Archivos.h"
#include "Assets.h"

namespace cindral {

namespace {

// Far more than a compressed picture of kMaxImageSide on a side needs.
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

// Reads the header only, so that an image too large to hold is refused before it is decoded.
bool sizeAcceptable(FREE_IMAGE_FORMAT format, const char* path) {
    FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS);
    if (!header) return false;
    const unsigned w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    if (w > kMaxImageSide || h > kMaxImageSide) {
        std::fprintf(stderr, "%s: %u x %u pixels, more than %u on a side; not read\n", path, w, h, kMaxImageSide);
        return false;
    }
    return w > 0 && h > 0;
}

FIBITMAP* decode(const char* path, const Upload& u) {
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !sizeAcceptable(format, path)) return nullptr;
    FIBITMAP* image = FreeImage_Load(format, path, 0);
    if (!image) return nullptr;
    // The font is uploaded as four bytes a pixel: any other depth is widened first.
    const bool convert = u.to24Bits ? FreeImage_GetBPP(image) != 24 || FreeImage_GetImageType(image) != FIT_BITMAP
                                    : FreeImage_GetBPP(image) != 32 || FreeImage_GetImageType(image) != FIT_BITMAP;
    if (!convert) return image;
    FIBITMAP* converted = u.to24Bits ? FreeImage_ConvertTo24Bits(image) : FreeImage_ConvertTo32Bits(image);
    FreeImage_Unload(image);
    return converted;
}

GLuint load(const char* path, const Upload& u) {
    const Archivo file = revisarArchivo(path, kMaxBytes);
    if (!file.motivo.empty()) {
        std::fprintf(stderr, "%s; drawn without it\n", file.motivo.c_str());
        return 0;
    }
    FIBITMAP* image = file.estado == EstadoArchivo::Legible ? decode(path, u) : nullptr;
    if (!image || !FreeImage_GetBits(image)) {
        if (image) FreeImage_Unload(image);
        std::fprintf(stderr, "%s: cannot be read as an image; drawn without it\n", path);
        return 0;
    }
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
