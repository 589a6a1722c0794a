#include <gtest/gtest.h>

#include <iterator>

#include "Assets.h"
#include "PauseMenu.h"
#include "RecordingMusic.h"

TEST(PauseMenu, ThePanelsTableWhole) {
    const struct {
        PanelRow row;
        int label, fromMiddle, clickTop, clickEnd;
    } rows[] = {{PanelRow::Smooth, kTexSmooth, 54, 132, 175},        {PanelRow::Flat, kTexFlat, 118, 67, 116},
                {PanelRow::Wireframe, kTexWireframe, -10, 196, 240}, {PanelRow::Textures, kTexTextures, -74, 250, 295},
                {PanelRow::Fast, kTexFast, -138, 325, 365},          {PanelRow::Slow, kTexSlow, -202, 391, 430}};
    ASSERT_EQ(std::size(kPanelRows), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(kPanelRows[i].row, rows[i].row) << i;
        EXPECT_EQ(kPanelRows[i].label, rows[i].label) << i;
        EXPECT_EQ(kPanelRows[i].fromMiddle, rows[i].fromMiddle) << i;
        EXPECT_EQ(kPanelRows[i].clickTop, rows[i].clickTop) << i;
        EXPECT_EQ(kPanelRows[i].clickEnd, rows[i].clickEnd) << i;
    }
    EXPECT_EQ(kCheckColumnLeft, 449);
    EXPECT_EQ(kCheckColumnRight, 495);
    const ScreenRect label = labelRect(kPanelRows[0], 640, 480), box = checkBoxRect(kPanelRows[0], true, 640, 480);
    EXPECT_EQ(label.x, 157);
    EXPECT_EQ(label.width, 256);
    EXPECT_EQ(label.height, 64);
    EXPECT_EQ(box.x, 440);
    EXPECT_EQ(box.width, 64);
    EXPECT_EQ(box.height, 64);
    EXPECT_EQ(labelRect(kPanelRows[0], 641, 481).x, 157) << "halves truncated";
    EXPECT_EQ(labelRect(kPanelRows[0], 641, 481).y, 294);
}

TEST(PauseMenu, EveryRowsFirstAndLastPixelAndTheOnesJustOutside) {
    for (const PanelRowLayout& r : kPanelRows)
        for (const int x : {kCheckColumnLeft, kCheckColumnRight - 1}) {
            const struct {
                int y;
                bool inside;
            } probes[] = {{r.clickTop, true}, {r.clickEnd - 1, true}, {r.clickTop - 1, false}, {r.clickEnd, false}};
            for (const auto& p : probes) {
                PanelRow row = r.row == PanelRow::Slow ? PanelRow::Flat : PanelRow::Slow;
                const bool hit = panelRowAt(x, p.y, row);
                if (p.inside) {
                    EXPECT_TRUE(hit) << x << ", " << p.y;
                    EXPECT_EQ(row, r.row) << x << ", " << p.y;
                } else {
                    EXPECT_TRUE(!hit || row != r.row) << x << ", " << p.y << " belongs to another row, if any";
                }
            }
            PanelRow row;
            EXPECT_FALSE(panelRowAt(kCheckColumnLeft - 1, r.clickTop, row)) << "left of the column at " << r.clickTop;
            EXPECT_FALSE(panelRowAt(kCheckColumnRight, r.clickEnd - 1, row)) << "right of it at " << r.clickEnd - 1;
        }
    // Between the rows' ranges nothing is hit.
    for (int y = 0; y < 480; ++y) {
        bool inRow = false;
        for (const PanelRowLayout& r : kPanelRows) inRow = inRow || (y >= r.clickTop && y < r.clickEnd);
        PanelRow row;
        EXPECT_EQ(panelRowAt(kCheckColumnLeft + 1, y, row), inRow) << y;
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
    EXPECT_TRUE(pauseEvent(s, click, m)) << "drawn again";
    EXPECT_TRUE(s.settings.wireframe);
    click.x = 420;  // beside the column
    EXPECT_FALSE(pauseEvent(s, click, m));
    EXPECT_TRUE(s.settings.wireframe);
    EXPECT_TRUE(pauseEvent(s, {Input::Type::Uncovered}, m)) << "the window uncovered is drawn again";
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
        EXPECT_FALSE(pauseEvent(s, c.in, m)) << "nothing on the panel changes";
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
    s.worldScroll = -12.5f;
    const HeldRun held = holdRun(s);
    s.running = false;
    s.worldScroll = -13;
    leavePauseMenu(s, held);
    EXPECT_TRUE(s.running);
    EXPECT_EQ(s.worldScroll, -12.5f) << "the level goes on where it stopped";
    s.running = false;
    s.jumping = true;
    leavePauseMenu(s, held);
    EXPECT_FALSE(s.running) << "a jump goes on by itself";
}

TEST(PauseMenu, PanelShowsEachRowsSettingWhereItsClicksAre) {
    Settings s;
    s.wireframe = true;
    s.speed = Speed::Slow;
    const struct {
        PanelRow row;
        bool on;
    } expected[] = {{PanelRow::Smooth, true},   {PanelRow::Flat, false}, {PanelRow::Wireframe, true},
                    {PanelRow::Textures, true}, {PanelRow::Fast, false}, {PanelRow::Slow, true}};
    const auto pictures = panelLayout(s, 640, 480);
    ASSERT_EQ(pictures.size(), std::size(kPanelRows));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const PanelRowLayout& r = kPanelRows[i];
        ASSERT_EQ(r.row, expected[i].row);
        EXPECT_EQ(rowOn(s, r.row), expected[i].on) << i;
        EXPECT_EQ(pictures[i].label.texture, r.label);
        EXPECT_EQ(pictures[i].label.x, 320 + kLabelFromMiddle);
        EXPECT_EQ(pictures[i].label.y, 240 + r.fromMiddle);
        EXPECT_EQ(pictures[i].box.x, 320 + kCheckBoxFromMiddle);
        EXPECT_EQ(pictures[i].box.y, pictures[i].label.y);
        EXPECT_EQ(pictures[i].box.texture, expected[i].on ? kTexCheck : kTexNoCheck) << i;
        // The click range lies inside the box drawn for it, and the column inside the box's sides.
        const int top = pictures[i].box.topRow(480);
        EXPECT_GE(r.clickTop, top) << i;
        EXPECT_LE(r.clickEnd, top + pictures[i].box.height) << i;
        EXPECT_GE(kCheckColumnLeft, pictures[i].box.x);
        EXPECT_LE(kCheckColumnRight, pictures[i].box.x + pictures[i].box.width);
    }
    s.flatShading = true;
    s.texturesOn = false;
    s.wireframe = false;
    s.speed = Speed::Fast;
    const bool flipped[] = {false, true, false, false, true, false};
    for (size_t i = 0; i < std::size(kPanelRows); ++i) EXPECT_EQ(rowOn(s, kPanelRows[i].row), flipped[i]) << i;
}
