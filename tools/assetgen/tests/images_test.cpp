#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "files.h"
#include "image.h"
#include "text.h"
#include "textures.h"
#include "scratch_dir.h"

namespace {

struct Decoded {
    int width = 0, height = 0, bpp = 0;
};

Decoded decode(const std::string& path) {
    Decoded d;
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
    FIBITMAP* bmp = fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, path.c_str(), 0);
    if (!bmp) return d;
    d = {static_cast<int>(FreeImage_GetWidth(bmp)), static_cast<int>(FreeImage_GetHeight(bmp)),
         static_cast<int>(FreeImage_GetBPP(bmp))};
    FreeImage_Unload(bmp);
    return d;
}

// Mean absolute difference between neighbouring pixels: flat images score near 0.
double roughness(const ag::Image& img) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 1; x < img.width(); ++x) {
            ag::Color a = img.get(x - 1, y), b = img.get(x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++n;
        }
    return sum / n;
}

ag::Color meanColor(const ag::Image& img) {
    long r = 0, g = 0, b = 0, n = static_cast<long>(img.width()) * img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            ag::Color c = img.get(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
        }
    return ag::rgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

}  // namespace

TEST(ImageFiles, DecodeWithTheirSizesAndDepths) {
    ag::Image rgbImg(64, 32, 3, ag::rgb(200, 10, 10));
    ag::Image rgbaImg(16, 48, 4, ag::rgb(10, 200, 10, 128));
    std::string png24 = tempDir() + "/sub/dir/a.png", png32 = tempDir() + "/b.png", jpg = tempDir() + "/c.jpg";
    ASSERT_TRUE(ag::writePng(png24, rgbImg));
    ASSERT_TRUE(ag::writePng(png32, rgbaImg));
    ASSERT_TRUE(ag::writeJpeg(jpg, rgbaImg));
    Decoded a = decode(png24), b = decode(png32), c = decode(jpg);
    EXPECT_EQ(a.width, 64);
    EXPECT_EQ(a.height, 32);
    EXPECT_EQ(a.bpp, 24);
    EXPECT_EQ(b.width, 16);
    EXPECT_EQ(b.height, 48);
    EXPECT_EQ(b.bpp, 32);
    EXPECT_EQ(c.width, 16);
    EXPECT_EQ(c.bpp, 24);
    EXPECT_FALSE(ag::writePng(tempDir() + "/d.png", ag::Image()));
}

TEST(ImageFiles, RewritingTheSameBytesLeavesTheFileAlone) {
    std::string path = tempDir() + "/same.png";
    ag::Image img(8, 8, 3, ag::rgb(1, 2, 3));
    ASSERT_TRUE(ag::writePng(path, img));
    std::string before;
    ASSERT_TRUE(ag::readFile(path, before));
    std::remove((path + ".tmp").c_str());
    ASSERT_TRUE(ag::writePng(path, img));
    std::string after;
    ASSERT_TRUE(ag::readFile(path, after));
    EXPECT_EQ(before, after);
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}

TEST(Textures, LookLikeTheirNamesAndAreDeterministic) {
    struct Case {
        const char* name;
        ag::Image img;
        bool (*hue)(ag::Color);
    };
    std::vector<Case> cases = {
        {"grass", ag::grassTexture(128), [](ag::Color c) { return c.g > c.r && c.g > c.b; }},
        {"dirt", ag::dirtTexture(128), [](ag::Color c) { return c.r > c.g && c.g > c.b; }},
        {"stone", ag::stoneTexture(128), [](ag::Color c) { return std::abs(c.r - c.b) < 20 && c.r > 60; }},
        {"wood", ag::woodTexture(128), [](ag::Color c) { return c.r > c.g && c.g > c.b; }},
        {"metal", ag::metalTexture(128), [](ag::Color c) { return c.b >= c.r && c.r > 90; }},
        {"lava", ag::lavaTexture(128), [](ag::Color c) { return c.r > 2 * c.b && c.r > c.g; }},
        {"stars", ag::starfieldTexture(256, 128), [](ag::Color c) { return c.r + c.g + c.b < 200; }},
        {"floor", ag::tiledFloorTexture(128, 4, ag::rgb(200, 200, 200), ag::rgb(60, 60, 70)),
         [](ag::Color c) { return std::abs(c.r - c.b) < 30; }},
        {"cube", ag::cubeFaceTexture(128, ag::rgb(40, 90, 200), ag::rgb(255, 200, 40)),
         [](ag::Color c) { return c.b > c.r; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ag::Color m = meanColor(c.img);
        EXPECT_TRUE(c.hue(m)) << int(m.r) << "," << int(m.g) << "," << int(m.b);
        EXPECT_GT(roughness(c.img), 1.0) << "a flat colour is no texture";
    }
    EXPECT_EQ(ag::stoneTexture(64).pixels(), ag::stoneTexture(64).pixels());
    EXPECT_NE(ag::stoneTexture(64, 1).pixels(), ag::stoneTexture(64, 2).pixels());
}

TEST(Text, InksInsideItsBoxAndWidensWithLength) {
    ag::Font font(ag::fontPath("DejaVuSans-Bold.ttf"));
    EXPECT_GT(font.measure("PLAY GAME", 32), font.measure("PLAY", 32));
    ag::Image img(200, 60, 3, ag::rgb(0, 0, 0));
    font.drawCentered(img, "PLAY", 0, 0, 200, 60, 32, ag::rgb(255, 255, 255));
    int lit = 0, minX = 200, maxX = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.get(x, y).r > 128) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    EXPECT_GT(lit, 200);
    EXPECT_NEAR((minX + maxX) / 2.0, 100.0, 6.0) << "centred";
    EXPECT_LE(font.measure("A long label", font.fitHeight("A long label", 80, 40)), 80);
}

TEST(Buttons, ActiveFormIsPlainlyHighlighted) {
    ag::Font font(ag::fontPath("DejaVuSans-Bold.ttf"));
    ag::Image idle(240, 80, 4, ag::rgb(0, 0, 0, 0)), active(240, 80, 4, ag::rgb(0, 0, 0, 0));
    ag::drawButton(idle, font, "SETTINGS", 10, 10, 220, 60, false);
    ag::drawButton(active, font, "SETTINGS", 10, 10, 220, 60, true);
    ag::Color a = meanColor(idle), b = meanColor(active);
    EXPECT_GT((b.r + b.g) - (a.r + a.g), 60);
}

TEST(Fonts, CopiedUnderTheNameAGameExpects) {
    std::string dest = tempDir() + "/fonts/menu.ttf";
    ASSERT_TRUE(ag::copyFont("DejaVuSans.ttf", dest));
    std::string copy, original;
    ASSERT_TRUE(ag::readFile(dest, copy));
    ASSERT_TRUE(ag::readFile(ag::fontPath("DejaVuSans.ttf"), original));
    EXPECT_EQ(copy, original);
    ag::Font font(dest);  // and it still loads as a font
    EXPECT_GT(font.measure("Hexabound", 20), 40);
    EXPECT_FALSE(ag::copyFont("NoSuchFont.ttf", tempDir() + "/none.ttf"));
}
