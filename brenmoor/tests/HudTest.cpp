#include <gtest/gtest.h>

#include "Hud.h"

TEST(HudTimer, PausedTimeIsNotCounted) {
    HudTimer t;
    t.update(7, false, false);
    EXPECT_EQ(t.shownSeconds, 7) << "counts from the start of the clock";
    for (int s = 8; s <= 17; ++s) t.update(s, false, true);
    EXPECT_EQ(t.shownSeconds, 7);
    t.update(17, false, false);
    EXPECT_EQ(t.shownSeconds, 7);
    t.update(19, false, false);
    EXPECT_EQ(t.shownSeconds, 9);
}

TEST(HudTimer, GameOverHoldsTheTimeAndRestartCountsFromZero) {
    HudTimer t;
    t.update(20, false, false);
    freezeTimer(t);
    EXPECT_EQ(t.frozen, 20);
    for (int s = 21; s <= 25; ++s) t.update(s, true, false);
    EXPECT_EQ(t.shownSeconds, 20);
    t.update(25, false, false);
    EXPECT_EQ(t.shownSeconds, 0);
    t.update(26, false, false);
    EXPECT_EQ(t.shownSeconds, 1);
    // Pausing after a restart also holds the time.
    for (int s = 27; s <= 30; ++s) t.update(s, false, true);
    t.update(30, false, false);
    EXPECT_EQ(t.shownSeconds, 1);
    t.update(32, false, false);
    EXPECT_EQ(t.shownSeconds, 3);
}

TEST(HudTimer, GameOverAtZeroSecondsKeepsCounting) {
    HudTimer t;
    freezeTimer(t);
    EXPECT_EQ(t.frozen, 0);
    t.update(3, true, false);
    EXPECT_EQ(t.shownSeconds, 3);
    t.update(5, false, false);
    EXPECT_EQ(t.shownSeconds, 5);
}

TEST(Hud, TextsOfEachSituation) {
    auto texts = [](int lives, bool over, bool paused) {
        std::vector<std::string> out;
        for (const HudText& t : statusTexts(lives, over, paused)) out.push_back(t.text);
        return out;
    };
    EXPECT_EQ(texts(0, false, false), std::vector<std::string>{"Lifes: 0"});
    EXPECT_EQ(texts(5, true, true), (std::vector<std::string>{"Lifes: 5", "GAME OVER", "PRESS SPACE TO RESTART"}));
    EXPECT_EQ(texts(3, false, true),
              (std::vector<std::string>{"Lifes: 3", "PAUSE", "PRESS P TO CONTINUE", "PRESS S FOR SETTINGS"}));
    EXPECT_EQ(statusTexts(5, true, false)[2].x, 235);
    EXPECT_EQ(winTexts()[1].x, 230);
    EXPECT_EQ(winTexts()[0].text, "YOU WIN!!!");
    EXPECT_EQ(winTexts()[0].font, HudFont::Large);
    HudText time = timeText(12);
    EXPECT_EQ(time.text, "Time: 12s");
    EXPECT_EQ(time.x, 550);
    EXPECT_EQ(time.y, 458);
    EXPECT_EQ(time.font, HudFont::Small);
}

// Every text of every situation: words, colour, position and font.
TEST(Hud, TextTableWhole) {
    const HudFont L = HudFont::Large, S = HudFont::Small;
    const std::vector<HudText> win = {
        {"YOU WIN!!!", 0, 1, 0, 258, 270, L},
        {"PRESS SPACE TO RESTART", 1, 1, 1, 230, 240, S},
    };
    const HudText lives{"Lifes: 4", 1, 1, 0, 10, 460, S};
    const std::vector<HudText> over = {
        lives, {"GAME OVER", 1, 0, 0, 258, 270, L}, {"PRESS SPACE TO RESTART", 1, 1, 1, 235, 240, S}};
    const std::vector<HudText> paused = {lives,
                                         {"PAUSE", 0, 1, 0, 280, 270, L},
                                         {"PRESS P TO CONTINUE", 1, 1, 1, 240, 240, S},
                                         {"PRESS S FOR SETTINGS", 1, 1, 1, 236, 220, S}};
    const struct {
        const char* what;
        std::vector<HudText> got, expected;
    } cases[] = {
        {"win", winTexts(), win},
        {"running", statusTexts(4, false, false), {lives}},
        {"game over", statusTexts(4, true, false), over},
        {"game over, paused", statusTexts(4, true, true), over},
        {"paused", statusTexts(4, false, true), paused},
        {"time", {timeText(0)}, {{"Time: 0s", 1, 1, 1, 550, 458, S}}},
    };
    for (const auto& k : cases) {
        ASSERT_EQ(k.got.size(), k.expected.size()) << k.what;
        for (size_t i = 0; i < k.got.size(); ++i) {
            const HudText &t = k.got[i], &e = k.expected[i];
            SCOPED_TRACE(std::string(k.what) + ": " + e.text);
            EXPECT_EQ(t.text, e.text);
            EXPECT_EQ(t.r, e.r);
            EXPECT_EQ(t.g, e.g);
            EXPECT_EQ(t.b, e.b);
            EXPECT_EQ(t.x, e.x);
            EXPECT_EQ(t.y, e.y);
            EXPECT_EQ(t.font, e.font);
        }
    }
}
