#include <gtest/gtest.h>

#include "Assets.h"
#include "PauseMenu.h"
#include "RecordingMusic.h"

TEST(PauseMenu, ClickAreasOfTheCheckBoxColumn) {
    const struct {
        int x, y;
        bool hit;
        PanelRow row;
    } cases[] = {
        {449, 67, true, PanelRow::Flat},       {494, 115, true, PanelRow::Flat},
        {460, 132, true, PanelRow::Smooth},    {460, 174, true, PanelRow::Smooth},
        {460, 196, true, PanelRow::Wireframe}, {460, 239, true, PanelRow::Wireframe},
        {460, 250, true, PanelRow::Textures},  {460, 294, true, PanelRow::Textures},
        {460, 325, true, PanelRow::Fast},      {460, 364, true, PanelRow::Fast},
        {460, 391, true, PanelRow::Slow},      {460, 429, true, PanelRow::Slow},
        {448, 100, false, PanelRow::Flat},     {495, 100, false, PanelRow::Flat},
        {460, 66, false, PanelRow::Flat},      {460, 116, false, PanelRow::Flat},
        {460, 120, false, PanelRow::Flat},     {460, 245, false, PanelRow::Flat},
        {460, 300, false, PanelRow::Flat},     {460, 430, false, PanelRow::Flat},
        {300, 210, false, PanelRow::Flat},
    };
    for (const auto& c : cases) {
        PanelRow row = PanelRow::Slow;
        EXPECT_EQ(panelRowAt(c.x, c.y, row), c.hit) << c.x << ", " << c.y;
        if (c.hit) {
            EXPECT_EQ(row, c.row) << c.x << ", " << c.y;
        }
    }
}

TEST(PauseMenu, EveryRowsFirstAndLastPixelAndTheOnesJustOutside) {
    // Rows from the top of the window: [top, bottom).
    const struct {
        PanelRow row;
        int top, bottom;
    } rows[] = {{PanelRow::Flat, 67, 116},      {PanelRow::Smooth, 132, 175}, {PanelRow::Wireframe, 196, 240},
                {PanelRow::Textures, 250, 295}, {PanelRow::Fast, 325, 365},   {PanelRow::Slow, 391, 430}};
    for (const auto& r : rows)
        for (const int x : {kCheckColumnLeft, kCheckColumnRight - 1}) {
            const struct {
                int y;
                bool hit;
            } probes[] = {{r.top, true}, {r.bottom - 1, true}, {r.top - 1, false}, {r.bottom, false}};
            for (const auto& p : probes) {
                PanelRow row = r.row == PanelRow::Slow ? PanelRow::Flat : PanelRow::Slow;
                EXPECT_EQ(panelRowAt(x, p.y, row), p.hit) << x << ", " << p.y;
                if (p.hit) {
                    EXPECT_EQ(row, r.row) << x << ", " << p.y;
                }
            }
            PanelRow row;
            EXPECT_FALSE(panelRowAt(kCheckColumnLeft - 1, r.top, row)) << "left of the column at " << r.top;
            EXPECT_FALSE(panelRowAt(kCheckColumnRight, r.bottom - 1, row)) << "right of it at " << r.bottom - 1;
        }
}

TEST(PauseMenu, ClicksChangeTheirSettings) {
    Settings s;
    clickRow(s, PanelRow::Flat);
    EXPECT_TRUE(s.flatShading);
    clickRow(s, PanelRow::Flat);
    EXPECT_TRUE(s.flatShading) << "sets, does not toggle";
    clickRow(s, PanelRow::Smooth);
    EXPECT_FALSE(s.flatShading);
    clickRow(s, PanelRow::Wireframe);
    EXPECT_TRUE(s.wireframe);
    clickRow(s, PanelRow::Wireframe);
    EXPECT_FALSE(s.wireframe);
    clickRow(s, PanelRow::Textures);
    EXPECT_FALSE(s.texturesOn);
}

TEST(PauseMenu, SpeedRowsKeepExactlyOneFlag) {
    const struct {
        PanelRow first, second;
        Speed afterFirst, afterSecond;
    } cases[] = {
        {PanelRow::Fast, PanelRow::Fast, Speed::Fast, Speed::Normal},  // twice: back to normal
        {PanelRow::Slow, PanelRow::Slow, Speed::Slow, Speed::Normal},
        {PanelRow::Fast, PanelRow::Slow, Speed::Fast, Speed::Slow},  // fast straight to slow
        {PanelRow::Slow, PanelRow::Fast, Speed::Slow, Speed::Fast},
    };
    for (const auto& c : cases) {
        Settings s;
        clickRow(s, c.first);
        EXPECT_EQ(s.speed, c.afterFirst);
        clickRow(s, c.second);
        EXPECT_EQ(s.speed, c.afterSecond);
    }
}

TEST(PauseMenu, EventsResumeQuitOrClick) {
    RecordingMusic m;
    GameState s;
    s.paused = true;
    Input click{Input::Type::MouseDown, Key::Other, 470, 210};
    pauseEvent(s, click, m);
    EXPECT_TRUE(s.settings.wireframe);
    click.x = 420;  // beside the column
    pauseEvent(s, click, m);
    EXPECT_TRUE(s.settings.wireframe);
    pauseEvent(s, {Input::Type::KeyDown, Key::Space}, m);
    EXPECT_TRUE(s.paused);
    pauseEvent(s, {Input::Type::KeyDown, Key::P}, m);
    EXPECT_FALSE(s.paused);
    EXPECT_EQ(m.calls, std::vector<std::string>{"resume"});

    GameState closing;
    closing.paused = true;
    pauseEvent(closing, {Input::Type::Close}, m);
    EXPECT_FALSE(closing.paused);
    EXPECT_TRUE(closing.quit);
}

TEST(PauseMenu, OnlyEscapeAndPResumeAndOnlyClosingQuits) {
    const struct {
        Input in;
        bool paused, quit;
        std::vector<std::string> music;
    } cases[] = {
        {{Input::Type::KeyDown, Key::Escape}, false, false, {"resume"}},
        {{Input::Type::KeyDown, Key::P}, false, false, {"resume"}},
        {{Input::Type::Close}, false, true, {}},
        {{Input::Type::KeyDown, Key::Space}, true, false, {}},
        {{Input::Type::KeyDown, Key::Q}, true, false, {}},
        {{Input::Type::KeyDown, Key::One}, true, false, {}},
        {{Input::Type::KeyDown, Key::Other}, true, false, {}},
        {{Input::Type::MouseUp}, true, false, {}},
        {{Input::Type::Wheel}, true, false, {}},
        {{Input::Type::Motion}, true, false, {}},
    };
    for (const auto& c : cases) {
        RecordingMusic m;
        GameState s;
        s.paused = true;
        pauseEvent(s, c.in, m);
        EXPECT_EQ(s.paused, c.paused) << int(c.in.type) << " " << int(c.in.key);
        EXPECT_EQ(s.quit, c.quit) << int(c.in.type) << " " << int(c.in.key);
        EXPECT_EQ(m.calls, c.music) << int(c.in.type) << " " << int(c.in.key);
        EXPECT_EQ(s.level, 1);
    }
}

TEST(PauseMenu, TheWholeStayIsCountedAndTheRunGoesOn) {
    GameState s;
    int64_t previous = 0;
    accumulatePauseTime(s, 5000000, previous);
    accumulatePauseTime(s, 25000000, previous);
    EXPECT_DOUBLE_EQ(s.pauseTime, 2.5);
    EXPECT_EQ(previous, 25000000);
    s.running = false;
    leavePauseMenu(s);
    EXPECT_TRUE(s.running);
    s.running = false;
    s.jumping = true;
    leavePauseMenu(s);
    EXPECT_FALSE(s.running) << "a jump goes on by itself";
}

TEST(PauseMenu, PanelShowsEachRowsSetting) {
    Settings s;
    s.wireframe = true;
    s.speed = Speed::Slow;
    const auto rows = panelLayout(s, 640, 480);
    ASSERT_EQ(rows.size(), 6u);
    const struct {
        int label, y;
        bool on;
    } expected[] = {{kTexSmooth, 294, true},   {kTexFlat, 358, false}, {kTexWireframe, 230, true},
                    {kTexTextures, 166, true}, {kTexFast, 102, false}, {kTexSlow, 38, true}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].labelTexture, expected[i].label);
        EXPECT_EQ(rows[i].labelX, 157);
        EXPECT_EQ(rows[i].boxX, 440);
        EXPECT_EQ(rows[i].labelY, expected[i].y);
        EXPECT_EQ(rows[i].boxTexture, expected[i].on ? kTexCheck : kTexNoCheck) << i;
        // The click range of the row lies inside its box, counted from the top.
        PanelRow row;
        const int middle = 480 - (rows[i].boxY + 32);
        EXPECT_TRUE(panelRowAt(472, middle, row)) << i;
    }
}
