/*
 * Checks the list that itemsMenu builds for the pause menu from two inputs: the settings choose
 * the picture of an item, and the selection chooses which item is bright. Positions are fractions
 * of the screen, with y growing downward.
 */
#include <gtest/gtest.h>

#include "MenuPausa.h"

using namespace cindral;

TEST(MenuPausa, PicturesFollowTheSettings) {
    Configuracion c;
    // Captures c by reference, so each call rebuilds the menu from the settings as they stand at
    // that moment.
    auto pictures = [&] {
        std::array<ImagenPausa, 6> out{};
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
    // A value outside the named levels must give Ninguna rather than keep the SpeedLow chosen just
    // before.
    c.nivelVelocidad = NivelVelocidad(205);
    EXPECT_EQ(pictures()[1], I::Ninguna) << "no new picture for an unknown level";
}

// Every item under every selection: the selected one bright, the column from the top in steps
// of a tenth, all between x 0.2 and 0.8; and the controls picture along the bottom.
TEST(MenuPausa, TheLayoutOfEveryItemUnderEverySelection) {
    for (int selected = 0; selected < kItems; ++selected) {
        // The cast relies on the enumerators being consecutive from Reanudar, in the order the
        // items are drawn.
        const auto items = itemsMenu(ItemMenu(int(ItemMenu::Reanudar) + selected), Configuracion{});
        for (int k = 0; k < kItems; ++k) {
            const ItemDibujado& item = items[size_t(k)];
            EXPECT_EQ(item.brillo, k == selected ? 1.0f : 0.5f) << "item " << k << ", selected " << selected;
            EXPECT_EQ(item.area.x0, 0.2f) << k;
            EXPECT_EQ(item.area.x1, 0.8f) << k;
            EXPECT_FLOAT_EQ(item.area.y0, float(0.2 + 0.1 * k)) << k;
            EXPECT_FLOAT_EQ(item.area.y1, float(0.3 + 0.1 * k)) << k;
            if (k > 0) {
                // Compared exactly, unlike the edges above: neighbours must share the very same
                // float, or rounding could open a gap.
                EXPECT_EQ(item.area.y0, items[size_t(k - 1)].area.y1) << "no gap above item " << k;
            }
        }
    }
    EXPECT_EQ(kControles.x0, 0.01f);
    EXPECT_EQ(kControles.y0, 0.86f);
    EXPECT_EQ(kControles.x1, 0.99f);
    EXPECT_EQ(kControles.y1, 0.99f);
}
