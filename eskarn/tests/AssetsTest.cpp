/*
 * Checks the asset tables against the files in the play tree: that each listed file exists, that
 * the panel's pictures have the expected format, and that sizes stay far below their bounds. Paths
 * in the tables are relative to the game's run directory, so inRunDir maps them before a file is
 * touched. The two helpers read the files directly and need no image library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Assets.h"
#include "FileCheck.h"
#include "PlayTree.h"

using support::inRunDir;

namespace {

// Width, height and colour type from a PNG's header; false when it is no PNG.
bool pngHeader(const std::string& path, unsigned& w, unsigned& h, int& colourType) {
    std::ifstream f(path, std::ios::binary);
    // The first 26 bytes reach just far enough: width starts at byte 16, height at byte 20, and
    // the colour type is byte 25. A shorter file fails the read.
    unsigned char b[26] = {};
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    if (b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256.
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    colourType = b[25];
    return true;
}

long fileSize(const std::string& path) {
    // Opening at the end makes the read position the file's size. A file that cannot be opened
    // gives -1, so the test for more than 0 catches missing and empty files alike.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    return f ? long(f.tellg()) : -1;
}

}  // namespace

TEST(Assets, EveryPathExistsInThePlayTree) {
    const std::vector<AssetFile> files = allAssetFiles();
    // Null entries are texture slots without a file and do not count towards the expected total.
    const auto textureFiles =
        std::count_if(std::begin(kTextureFiles), std::end(kTextureFiles), [](const char* f) { return f; });
    const size_t musicFiles = kLevelCount * 2;  // a track per level, at normal and fast speed
    EXPECT_EQ(files.size(), size_t(textureFiles) + std::size(kModelFiles) + musicFiles);
    std::set<std::string> distinct;
    for (const AssetFile& f : files) {
        EXPECT_GT(fileSize(inRunDir(f.path)), 0) << f.path;
        // The insert fails for a path already in the set, which the total alone would not reveal.
        EXPECT_TRUE(distinct.insert(f.path).second) << f.path << " is listed twice";
    }
}

// The flag only tells fast from not fast, so there is no separate track name for slow runs.
TEST(Assets, MusicPathPerLevelAndSpeed) {
    EXPECT_EQ(musicPath(1, false), "../sound/bgm1.mp3");
    EXPECT_EQ(musicPath(1, true), "../sound/bgm1fast.mp3");
    EXPECT_EQ(musicPath(2, false), "../sound/bgm2.mp3");
    EXPECT_EQ(musicPath(2, true), "../sound/bgm2fast.mp3");
}

TEST(Assets, PanelPicturesHaveTheirSizesAndAlpha) {
    const struct {
        int slot;
        unsigned w, h;
    } pictures[] = {{kTexWireframe, 256, 64}, {kTexSmooth, 256, 64}, {kTexFlat, 256, 64}, {kTexTextures, 256, 64},
                    {kTexFast, 256, 64},      {kTexSlow, 256, 64},   {kTexCheck, 64, 64}, {kTexNoCheck, 64, 64}};
    for (const auto& p : pictures) {
        unsigned w = 0, h = 0;
        int type = -1;
        // A failed header read ends the test here, as the size comparisons below would only repeat
        // the failure.
        ASSERT_TRUE(pngHeader(inRunDir(kTextureFiles[p.slot]), w, h, type)) << kTextureFiles[p.slot];
        EXPECT_EQ(w, p.w) << kTextureFiles[p.slot];
        EXPECT_EQ(h, p.h) << kTextureFiles[p.slot];
        // Colour type 6 is RGB with an alpha channel; a picture saved without alpha would have
        // type 2 or a palette type.
        EXPECT_EQ(type, 6) << kTextureFiles[p.slot] << " is RGBA";
    }
}

TEST(Assets, EveryGeneratedFileIsWellWithinTheBoundOfItsKind) {
    for (const auto& [path, maxBytes] : allAssetFiles()) {
        // A quarter of the bound is the limit here, so a bound of 1000 bytes would fail a file of
        // 251. The test thus fails long before the game itself would refuse a file.
        const hexabound::FileCheck quarter = hexabound::checkFile(inRunDir(path), maxBytes / 4);
        EXPECT_TRUE(quarter.readable()) << "room to grow: " << quarter.why;
    }
}
