/*
 * Checks the pause menu's item list against its two inputs: the settings choose the pictures, and
 * the selected entry decides which item is bright.
 */
#include <gtest/gtest.h>

#include "MenuPausa.h"

using namespace cindral;

TEST(MenuPausa, PicturesFollowTheSettings) {
    Configuracion c;
    auto pictures = [&] {
        std::array<ImagenPausa, 6> out{};
        // The list is built anew on each call from the captured c, so a setting changed below
        // shows in the next comparison.
        const auto items = itemsMenu(ItemMenu::Reanudar, c);
        for (size_t i = 0; i < 6; ++i) out[i] = items[i].imagen;
        return out;
    };
    using I = ImagenPausa;
    EXPECT_EQ(pictures(),
              (std::array<I, 6>{I::Resume, I::SpeedNormal, I::WireframeOff, I::Interpolado, I::TexturasOn, I::Quit}));
    c.nivelVelocidad = NivelVelocidad::Rapida;
    c.alambre = true;
    c.sombreadoPlano = true;
    c.texturas = false;
    EXPECT_EQ(pictures(),
              (std::array<I, 6>{I::Resume, I::SpeedFast, I::WireframeOn, I::Facetado, I::TexturasOff, I::Quit}));
    c.nivelVelocidad = NivelVelocidad::Baja;
    EXPECT_EQ(pictures()[1], I::SpeedLow);
    c.nivelVelocidad = NivelVelocidad(205);
    EXPECT_EQ(pictures()[1], I::Ninguna) << "no new picture for an unknown level";
}

TEST(MenuPausa, SelectedItemIsBright) {
    const auto items = itemsMenu(ItemMenu::Sombreado, Configuracion{});
    // Sombreado sits at index 3, so only that item has brightness 1; its row runs from 0.2 + 0.1 *
    // 3 = 0.5 to 0.6.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(items[i].brillo, i == 3 ? 1.0f : 0.5f) << i;
        EXPECT_NEAR(items[i].y0, 0.2 + 0.1 * double(i), 1e-6);
        EXPECT_NEAR(items[i].y1, items[i].y0 + 0.1, 1e-6);
    }
}
