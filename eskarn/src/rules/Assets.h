#pragma once
// Every file the game opens, relative to its run directory (bin/ of the play tree).
#include <string>
#include <vector>

#include <cstdint>

constexpr int kTextureSlotCount = 20;

// Texture slots. Slot 2 has no file; some slots are loaded and never drawn.
constexpr int kTexViolet = 0;
constexpr int kTexWood = 1;
constexpr int kTexCube = 3;
constexpr int kTexWireframe = 4;
constexpr int kTexNoCheck = 5;
constexpr int kTexCheck = 6;
constexpr int kTexSmooth = 7;
constexpr int kTexTextures = 8;
constexpr int kTexFast = 9;
constexpr int kTexSlow = 10;
constexpr int kTexRed = 11;
constexpr int kTexFlat = 12;
constexpr int kTexViolet2 = 13;
constexpr int kTexGrey = 14;
constexpr int kTexBlack = 15;
constexpr int kTexBlackRed = 16;
constexpr int kTexDarkBlue = 17;
constexpr int kTexLava = 18;
constexpr int kTexObsidian = 19;

// The file of every slot, nullptr for the slot without one; loaded in slot order.
constexpr const char* kTextureFiles[kTextureSlotCount] = {
    "../Textures/violeta.jpg",   "../Textures/madera.jpg",      nullptr,
    "../Textures/cubo.jpg",      "../Textures/wireframe.png",   "../Textures/nocheck.png",
    "../Textures/check.png",     "../Textures/interpolado.png", "../Textures/texturas.png",
    "../Textures/camrapida.png", "../Textures/camlenta.png",    "../Textures/red.jpg",
    "../Textures/facetado.png",  "../Textures/violeta2.jpg",    "../Textures/gris.jpg",
    "../Textures/black.jpg",     "../Textures/blackred.jpg",    "../Textures/azuloscuro.jpg",
    "../Textures/lava.jpg",      "../Textures/obsidiana.png"};

constexpr int kModelSlotCount = 4;
constexpr int kModelDoor = 0;
constexpr int kModelSignature = 1;
constexpr int kModelLevel1Name = 2;
constexpr int kModelLevel2Name = 3;

constexpr const char* kModelFiles[kModelSlotCount] = {"../model/puertadelavictoriadolvanto.obj", "../model/firma.obj",
                                                      "../model/level1name.obj", "../model/level2name.obj"};

constexpr int kLevelCount = 2;

// The music of a level and speed: "../sound/bgm<level>[fast].mp3".
inline std::string musicPath(int level, bool fast) {
    return "../sound/bgm" + std::to_string(level) + (fast ? "fast" : "") + ".mp3";
}

// The largest files read, by kind: several times what the generated ones weigh. A picture's
// size is also judged from its header before its pixels are decoded.
constexpr std::uintmax_t kModelMaxBytes = std::uintmax_t(8) << 20;
constexpr std::uintmax_t kImageMaxBytes = std::uintmax_t(64) << 20;
constexpr std::uintmax_t kMusicMaxBytes = std::uintmax_t(32) << 20;

// A file the game opens and the bound of its kind.
struct AssetFile {
    std::string path;
    std::uintmax_t maxBytes;
};

// Every file the game opens, once each: the textures, the models, the music of each level
// and speed.
inline std::vector<AssetFile> allAssetFiles() {
    std::vector<AssetFile> files;
    for (const char* t : kTextureFiles)
        if (t) files.push_back({t, kImageMaxBytes});
    for (const char* m : kModelFiles) files.push_back({m, kModelMaxBytes});
    for (int level = 1; level <= kLevelCount; ++level)
        for (bool fast : {false, true}) files.push_back({musicPath(level, fast), kMusicMaxBytes});
    return files;
}
