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
