#include <gtest/gtest.h>

#include "Encuadre.h"

using namespace cindral;

TEST(Encuadre, ThePictureFillsAnyWindowAtItsShape) {
    const struct {
        int w, h;
        Encuadre expected;
    } cases[] = {
        {640, 480, {0, 0, 640, 480, true}},         // the window as made: nothing changes
        {1920, 1080, {240, 0, 1440, 1080, false}},  // a wide screen: bars at the sides
        {1280, 960, {0, 0, 1280, 960, true}},       // the same shape, larger
        {800, 1000, {0, 200, 800, 600, false}},     // a tall window: bars above and below
        {641, 480, {0, 0, 640, 480, false}},        // a column left over
        {0, 0, {0, 0, 640, 480, true}},             // no size yet: as made
    };
    for (const auto& c : cases) {
        const Encuadre e = encuadrar(c.w, c.h);
        EXPECT_EQ(e.x, c.expected.x) << c.w << " x " << c.h;
        EXPECT_EQ(e.y, c.expected.y) << c.w << " x " << c.h;
        EXPECT_EQ(e.ancho, c.expected.ancho) << c.w << " x " << c.h;
        EXPECT_EQ(e.alto, c.expected.alto) << c.w << " x " << c.h;
        EXPECT_EQ(e.llenaVentana, c.expected.llenaVentana) << c.w << " x " << c.h;
    }
}

TEST(Encuadre, PointerMotionIsReadInThePicturesPixels) {
    EXPECT_EQ(enImagen(10, encuadrar(640, 480)), 10);
    EXPECT_DOUBLE_EQ(enImagen(18, encuadrar(1920, 1080)), 8);  // 1440 wide for 640
    EXPECT_DOUBLE_EQ(enImagen(-9, encuadrar(1920, 1080)), -4);
}
