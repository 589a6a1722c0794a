#include <gtest/gtest.h>

#include "Screen.h"
#include "SettingsMenu.h"
#include "TestSupport.h"

TEST(SettingsMenu, LoadsItsImagesInOrder) {
    RecordingLoader rec;
    SettingsMenu m(rec.loader());
    ASSERT_EQ(rec.paths.size(), 22u);
    EXPECT_EQ(rec.paths[0], "../texturas/settingstitle.png");
    EXPECT_EQ(rec.paths[1], "../texturas/speed.png");
    EXPECT_EQ(rec.paths[4], "../texturas/facint.png");
    EXPECT_EQ(rec.paths[8], "../texturas/speedactive.png");
    EXPECT_EQ(rec.paths[14], "../texturas/coloractive.png");
    EXPECT_EQ(rec.paths[15], "../texturas/quit.png");
    EXPECT_EQ(rec.paths[16], "../texturas/quitactive.png");
    EXPECT_EQ(rec.paths[17], "../texturas/1.png");
    EXPECT_EQ(rec.paths[21], "../texturas/off.png");
}

TEST(SettingsMenu, ShowsTheStartSettingsAndTheSelectedLabel) {
    SettingsMenu m(noTextures());
    // Distinct names so that each quad can be told apart.
    m.title = 100;
    for (unsigned i = 0; i < 7; ++i) {
        m.labels[i] = 10 + i;
        m.activeLabels[i] = 20 + i;
    }
    m.back = 30;
    m.backActive = 31;
    m.one = 1, m.two = 2, m.three = 3, m.on = 4, m.off = 5;

    auto q = m.quads(Settings{});
    ASSERT_EQ(q.size(), 1u + 7 * 2 + 1);
    EXPECT_EQ(q[0].texture, 100u);
    std::vector<unsigned> values, labels;
    for (size_t i = 1; i < q.size(); ++i) (q[i].left == 0.3f ? values : labels).push_back(q[i].texture);
    EXPECT_EQ(values, (std::vector<unsigned>{2, 5, 4, 4, 4, 1, 1}));
    EXPECT_EQ(labels, (std::vector<unsigned>{20, 11, 12, 13, 14, 15, 16, 30}));
    EXPECT_FLOAT_EQ(q.back().bottom, -0.7f);

    m.selection = SettingsRow::Back;
    auto q2 = m.quads({Speed::Fast, true, false, false, false, LightDirection::B, LightColour::Yellow});
    values.clear();
    labels.clear();
    for (size_t i = 1; i < q2.size(); ++i) (q2[i].left == 0.3f ? values : labels).push_back(q2[i].texture);
    EXPECT_EQ(values, (std::vector<unsigned>{3, 4, 5, 5, 5, 2, 3}));
    EXPECT_EQ(labels, (std::vector<unsigned>{10, 11, 12, 13, 14, 15, 16, 31}));
}

TEST(SettingsMenu, ActivateCyclesEachRow) {
    SettingsMenu m(noTextures());
    Screen screen = Screen::Settings;
    Settings s;
    auto press = [&](SettingsRow row, int times) {
        m.selection = row;
        for (int i = 0; i < times; ++i) m.activate(screen, s);
    };
    press(SettingsRow::Speed, 1);
    EXPECT_EQ(s.speed, Speed::Fast);
    press(SettingsRow::Speed, 2);
    EXPECT_EQ(s.speed, Speed::Normal) << "three presses bring speed back";
    press(SettingsRow::Wireframe, 1);
    press(SettingsRow::Textures, 1);
    press(SettingsRow::Smooth, 1);
    press(SettingsRow::Lighting, 1);
    EXPECT_TRUE(s.wireframe);
    EXPECT_FALSE(s.textures);
    EXPECT_FALSE(s.smooth);
    EXPECT_FALSE(s.lighting);
    press(SettingsRow::LightDirection, 1);
    EXPECT_EQ(s.lightDirection, LightDirection::B);
    press(SettingsRow::LightDirection, 1);
    EXPECT_EQ(s.lightDirection, LightDirection::A);
    press(SettingsRow::LightColour, 2);
    EXPECT_EQ(s.lightColour, LightColour::Yellow);
    press(SettingsRow::LightColour, 1);
    EXPECT_EQ(s.lightColour, LightColour::White);
    EXPECT_EQ(screen, Screen::Settings);
    press(SettingsRow::Back, 1);
    EXPECT_EQ(screen, Screen::MainMenu);
}

// Every quad of the screen, every edge, with each row selected in turn.
TEST(SettingsMenu, LayoutOfEveryQuad) {
    SettingsMenu m(noTextures());
    m.title = 100;
    for (unsigned i = 0; i < 7; ++i) {
        m.labels[i] = 10 + i;
        m.activeLabels[i] = 20 + i;
    }
    m.back = 30;
    m.backActive = 31;
    m.one = 1, m.two = 2, m.three = 3, m.on = 4, m.off = 5;
    const float rowY[8][2] = {{0.5f, 0.6f},  {0.35f, 0.45f},   {0.2f, 0.3f},   {0.05f, 0.15f},
                              {-0.1f, 0.0f}, {-0.25f, -0.15f}, {-0.4f, -0.3f}, {-0.7f, -0.6f}};
    const unsigned startValues[7] = {2, 5, 4, 4, 4, 1, 1};
    for (int selected = 0; selected < SettingsMenu::rows; ++selected) {
        m.selection = SettingsRow(selected);
        std::vector<MenuQuad> expected{{100, -1, 1, 0.6f, 1}};
        for (int row = 0; row < 8; ++row) {
            const bool active = row == selected;
            const unsigned label = row == 7 ? (active ? 31u : 30u) : (active ? 20u : 10u) + unsigned(row);
            expected.push_back({label, -0.3f, 0, rowY[row][0], rowY[row][1]});
            if (row < 7) expected.push_back({startValues[row], 0.3f, 0.4f, rowY[row][0], rowY[row][1]});
        }
        const std::vector<MenuQuad> q = m.quads(Settings{});
        ASSERT_EQ(q.size(), expected.size());
        for (size_t i = 0; i < q.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(selected) + " selected, quad " + std::to_string(i));
            EXPECT_EQ(q[i].texture, expected[i].texture);
            EXPECT_FLOAT_EQ(q[i].left, expected[i].left);
            EXPECT_FLOAT_EQ(q[i].right, expected[i].right);
            EXPECT_FLOAT_EQ(q[i].bottom, expected[i].bottom);
            EXPECT_FLOAT_EQ(q[i].top, expected[i].top);
        }
    }
}
