#include <gtest/gtest.h>

#include "MainMenu.h"
#include "TestSupport.h"

TEST(MainMenu, LoadsItsImagesAndShowsTheSelectedButtonActive) {
    RecordingLoader rec;
    MainMenu m(rec.loader());
    std::vector<std::string> expected;
    for (const char* n : {"hbze", "play", "settings", "quit", "playactive", "settingsactive", "quitactive"})
        expected.push_back(std::string("../texturas/") + n + ".png");
    EXPECT_EQ(rec.paths, expected);

    auto q = m.quads();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].texture, m.logo);
    EXPECT_FLOAT_EQ(q[0].bottom, 0.1f);
    EXPECT_EQ(q[1].texture, m.playActive);
    EXPECT_EQ(q[2].texture, m.settings);
    EXPECT_EQ(q[3].texture, m.quit);
    EXPECT_FLOAT_EQ(q[3].bottom, -0.8f);
    m.selection = MainMenuRow::Quit;
    q = m.quads();
    EXPECT_EQ(q[1].texture, m.play);
    EXPECT_EQ(q[3].texture, m.quitActive);
}

TEST(MainMenu, LayoutOfEveryQuad) {
    MainMenu m(noTextures());
    m.logo = 1, m.play = 2, m.settings = 3, m.quit = 4, m.playActive = 5, m.settingsActive = 6, m.quitActive = 7;
    const struct {
        MainMenuRow selection;
        unsigned buttons[3];
    } cases[] = {{MainMenuRow::Play, {5, 3, 4}}, {MainMenuRow::Settings, {2, 6, 4}}, {MainMenuRow::Quit, {2, 3, 7}}};
    for (const auto& k : cases) {
        m.selection = k.selection;
        const std::vector<MenuQuad> expected = {
            {1, -1, 1, 0.1f, 1},
            {k.buttons[0], -0.3f, 0.3f, -0.1f, 0.1f},
            {k.buttons[1], -0.3f, 0.3f, -0.4f, -0.2f},
            {k.buttons[2], -0.3f, 0.3f, -0.8f, -0.6f},
        };
        const std::vector<MenuQuad> q = m.quads();
        ASSERT_EQ(q.size(), expected.size());
        for (size_t i = 0; i < q.size(); ++i) {
            SCOPED_TRACE("selection " + std::to_string(int(k.selection)) + ", quad " + std::to_string(i));
            EXPECT_EQ(q[i].texture, expected[i].texture);
            EXPECT_FLOAT_EQ(q[i].left, expected[i].left);
            EXPECT_FLOAT_EQ(q[i].right, expected[i].right);
            EXPECT_FLOAT_EQ(q[i].bottom, expected[i].bottom);
            EXPECT_FLOAT_EQ(q[i].top, expected[i].top);
        }
    }
}
