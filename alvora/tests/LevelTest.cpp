#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Level.h"
#include "LevelFile.h"
#include "TestSupport.h"

namespace {

struct LevelTest : ::testing::Test {
    Settings settings;
    FakeClock clock;
    CountingLoader loader;
    MenuActions actions;

    std::unique_ptr<Level> build(const std::string& path, Viewport vp = {}) {
        return std::make_unique<Level>(LevelContext{settings, clock, loader, actions, vp, path});
    }
    std::unique_ptr<Level> fromXml(const std::string& xml) {
        TempFile file("level_test.xml", xml);
        return build(file.path());
    }
    static Frame step(uint32_t ms) {
        Frame f;
        f.frameTime = ms;
        return f;
    }
};

}  // namespace

namespace {

// The built-in level: the track to 120, three spikes beyond its end, three platforms 2 up.
void expectBuiltIn(const Level& level, const std::string& what) {
    EXPECT_EQ(level.endX, 120.0f) << what;
    EXPECT_EQ(level.ground->length, 120) << what;
    ASSERT_EQ(level.obstacles.size(), 3u) << what;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(level.obstacles[i]->position.x, 200.0f + 100 * i) << what;
        EXPECT_EQ(level.obstacles[i]->position.z, 0.0f) << what;
    }
    ASSERT_EQ(level.platforms.size(), 3u) << what;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(level.platforms[i]->position.x, 15.0f + 10 * i) << what;
        EXPECT_EQ(level.platforms[i]->position.z, -2.0f) << what;
    }
}

}  // namespace

// Everything a run starts from, in a window whose halves are not whole pixels: the player at
// the origin, the camera half a unit ahead of it in the side view, the HUD lines at the top,
// the result's total in the middle.
TEST_F(LevelTest, ANewLevelStartsWithItsPlayerCameraHudAndScreens) {
    clock.now = 4321;
    const Viewport vp{0, 0, 1919, 1079};
    auto level = build("/nonexistent", vp);
    const auto expectVec = [](Vec3 v, Vec3 expected, const char* what) {
        EXPECT_EQ(v.x, expected.x) << what;
        EXPECT_EQ(v.y, expected.y) << what;
        EXPECT_EQ(v.z, expected.z) << what;
    };
    expectVec(level->player->position, {0, 0, 0}, "player position");
    expectVec(level->player->velocity, {kForwardSpeed, 0, 0}, "player velocity");
    expectVec(level->camera.eyeVector, {0.5f, 10, -0.2f}, "eye vector, half a unit ahead of the cube");
    EXPECT_EQ(level->camera.target, level->player.get());
    EXPECT_EQ(level->camera.view, 0);
    EXPECT_EQ(level->camera.zoom, 1.0f);
    EXPECT_EQ(level->camera.yaw, 0.0f);
    EXPECT_EQ(level->camera.pitch, 0.0f);
    EXPECT_FALSE(level->camera.mouseLook);
    EXPECT_FALSE(level->paused);
    EXPECT_FALSE(level->ended);
    EXPECT_EQ(level->score, 0);
    EXPECT_EQ(level->clockStart, 4321u);
    EXPECT_EQ(level->pauseMenu->kind, MenuKind::Pause);
    EXPECT_EQ(level->pauseMenu->title.text(), "PAUSE");
    EXPECT_EQ(level->resultMenu->kind, MenuKind::Result);
    EXPECT_EQ(level->resultMenu->title.text(), "GAME OVER");

    level->update(step(0));
    RecordingPainter painter;
    painter.vp = vp;
    level->draw(painter);
    level->ended = true;
    level->draw(painter);
    struct Line {
        const char* text;
        Align align;
        int x, y;
    } lines[] = {
        {"SCORE 0", Align::Left, 0, 0},
        {"0 s", Align::Centre, vp.width / 2, 0},
        {"Total Score: 0", Align::Centre, vp.width / 2, vp.height / 2},
    };
    for (const Line& l : lines) {
        const auto drawn = std::find_if(painter.texts.begin(), painter.texts.end(),
                                        [&](const DrawnText& t) { return t.text == l.text; });
        ASSERT_NE(drawn, painter.texts.end()) << l.text;
        EXPECT_EQ(drawn->fontName, assets::kTextFont) << l.text;
        EXPECT_EQ(drawn->size, 20) << l.text;
        EXPECT_EQ(drawn->colour, kBlue) << l.text;
        EXPECT_EQ(drawn->align, l.align) << l.text;
        EXPECT_EQ(drawn->x, l.x) << l.text;
        EXPECT_EQ(drawn->y, l.y) << l.text;
    }
}

// A missing or broken file is said in one line, and the built-in level is played.
TEST_F(LevelTest, WithoutAReadableFileTheBuiltInLevelIsPlayed) {
    struct Case {
        const char* what;
        std::string content;
        const char* said;
    } cases[] = {
        {"missing", "", "/nonexistent/level_1.xml does not exist\n"},
        {"not well-formed", "<Level><Obstacles>", " is not well-formed XML: Start-end tags mismatch at byte 17\n"},
        {"empty", " ", " is not well-formed XML: No document element found at byte 1\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        auto level = c.content.empty() ? build("/nonexistent/level_1.xml") : fromXml(c.content);
        const std::string err = testing::internal::GetCapturedStderr();
        expectBuiltIn(*level, c.what);
        EXPECT_NE(err.find(c.said), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
    }
}

TEST_F(LevelTest, AnyFailureToReadTheFileGivesTheBuiltInLevelPromptly) {
    TempDir dir;
    for (const BadPath& bad : badPaths(dir, "level_1.xml")) {
        const long before = peakKiB();
        testing::internal::CaptureStderr();
        auto level = build(bad.path);
        const std::string err = testing::internal::GetCapturedStderr();
        expectBuiltIn(*level, bad.what);
        EXPECT_EQ(err.rfind(bad.path + " ", 0), 0u) << bad.what << ": " << err;
        EXPECT_NE(err.find(bad.said), std::string::npos) << bad.what << ": " << err;
        EXPECT_LT(peakKiB() - before, 64 * 1024) << bad.what << ": nothing is read";
    }
    // Read permission taken away only stops a reader without the power to override it.
    if (geteuid() != 0) {
        TempFile locked("level_1.xml", "<Level><Obstacles><Obstacle x='5'/></Obstacles></Level>");
        chmod(locked.path().c_str(), 0);
        testing::internal::CaptureStderr();
        auto level = build(locked.path());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
        expectBuiltIn(*level, "not readable");
    }
}

TEST_F(LevelTest, FileGivesObjectsTrackAndEnd) {
    auto level = fromXml(
        "<Level><Obstacles><Obstacle x='10' y='0'/><Obstacle x='-30' y='2'/></Obstacles>"
        "<Platforms><Platform x='130' y='3'/><Platform x='130' y='1'/><Platform x='20' y='2'/></Platforms></Level>");
    ASSERT_EQ(level->obstacles.size(), 2u);
    EXPECT_EQ(level->obstacles[1]->position.x, -30.0f);
    EXPECT_EQ(level->obstacles[1]->position.z, -2.0f) << "height y is stored as z = -y";
    ASSERT_EQ(level->platforms.size(), 3u);
    // Lowest first; equal heights keep their order.
    EXPECT_EQ(level->platforms[0]->position.z, -1.0f);
    EXPECT_EQ(level->platforms[1]->position.x, 20.0f);
    EXPECT_EQ(level->platforms[2]->position.z, -3.0f);
    EXPECT_EQ(level->ground->length, 130);
    EXPECT_EQ(level->endX, 177.0f);
    EXPECT_EQ(loader.built[ObjectKind::Obstacle], 2);
    EXPECT_EQ(loader.built[ObjectKind::Platform], 3);
    EXPECT_EQ(loader.built[ObjectKind::LevelSection], 2);
    EXPECT_EQ(loader.built[ObjectKind::Cube], 1);
}

TEST_F(LevelTest, NegativeXCountsAsZeroAndAnAbsurdLengthIsCut) {
    auto small = fromXml("<Level><Obstacles><Obstacle x='-100'/></Obstacles></Level>");
    EXPECT_EQ(small->ground->length, 0);
    EXPECT_EQ(small->endX, 63.0f);
    testing::internal::CaptureStderr();
    auto huge = fromXml("<Level><Obstacles><Obstacle x='99999999999'/></Obstacles></Level>");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("track"), std::string::npos);
    EXPECT_EQ(huge->ground->length, kMaxGroundLength);
    EXPECT_EQ(huge->ground->sections().size(), 1000u);
}

TEST_F(LevelTest, TheSpotLightExistsOnlyWhenLightsAreOnAtTheStart) {
    EXPECT_TRUE(build("/nonexistent")->light);
    settings.lights = false;
    EXPECT_FALSE(build("/nonexistent")->light);
}

TEST_F(LevelTest, ReachingTheEndCompletesEvenInMidAirWithoutACrashTest) {
    auto level = fromXml("<Level><Obstacles><Obstacle x='63' y='2'/></Obstacles></Level>");
    level->player->position = {63, 0, -2};  // inside the spike, at endX
    level->player->airborne = true;
    level->update(step(16));
    EXPECT_TRUE(level->ended);
    EXPECT_EQ(level->resultMenu->title.text(), "LEVEL COMPLETED");
}

// The end is looked for on every update, paused or not: a player paused at the end has
// completed the level, and the result screen replaces the pause screen.
TEST_F(LevelTest, ReachingTheEndCompletesAlsoWhilePaused) {
    auto level = build("/nonexistent");
    level->player->position.x = level->endX;
    level->paused = true;
    level->update(step(16));
    EXPECT_TRUE(level->ended);
    EXPECT_EQ(level->resultMenu->title.text(), "LEVEL COMPLETED");
    EXPECT_EQ(level->player->position.x, level->endX) << "not moved";
    RecordingPainter painter;
    level->draw(painter);
    EXPECT_EQ(painter.calls[1], "text LEVEL COMPLETED");
    auto before = build("/nonexistent");
    before->player->position.x = before->endX - 0.5f;
    before->paused = true;
    before->update(step(16));
    EXPECT_FALSE(before->ended) << "short of the end, paused";
    EXPECT_EQ(before->resultMenu->title.text(), "GAME OVER");
}

TEST_F(LevelTest, ACrashIsFoundOneFrameAfterTheOverlapBegins) {
    auto level = fromXml("<Level><Obstacles><Obstacle x='10'/></Obstacles></Level>");
    level->player->position.x = 9.05f;  // right edge at 10.05, where the slope is 0.1 high
    level->player->position.x -= 0.064f;
    level->update(step(16));
    EXPECT_FALSE(level->ended) << "tested where it stood before the step";
    EXPECT_GT(level->player->position.x, 9.0f);
    level->update(step(16));
    EXPECT_TRUE(level->ended);
    EXPECT_EQ(level->resultMenu->title.text(), "GAME OVER");
    const float x = level->player->position.x;
    level->update(step(16));
    EXPECT_EQ(level->player->position.x, x) << "an ended run stands still";
}

TEST_F(LevelTest, PlatformsLandThePlayerAndTheirSidesEndTheRun) {
    auto level = fromXml("<Level><Platforms><Platform x='5' y='1'/><Platform x='5' y='2'/></Platforms></Level>");
    level->player->position = {4.5f, 0, -2.2f};  // over both
    level->update(step(16));
    level->update(step(16));
    for (int i = 0; i < 40 && level->player->airborne; ++i) level->update(step(16));
    EXPECT_EQ(level->player->position.z, -2.0f) << "on the higher platform";
    EXPECT_FALSE(level->ended);
    auto wall = fromXml("<Level><Platforms><Platform x='3' y='1'/></Platforms></Level>");
    for (int i = 0; i < 60 && !wall->ended; ++i) wall->update(step(16));
    EXPECT_TRUE(wall->ended) << "ran into the platform's side";
    EXPECT_LT(wall->player->position.x, 3.0f);
}

TEST_F(LevelTest, EventsDriveJumpPauseCameraAndMenus) {
    auto level = build("/nonexistent");
    level->update(step(16));
    EXPECT_FALSE(level->handleEvent(keyDown(Key::Space)).quit);
    EXPECT_EQ(level->player->velocity.z, -9.0f);
    level->handleEvent(keyDown(Key::Space));
    EXPECT_EQ(level->player->velocity.z, -9.0f) << "no jump in the air";

    level->handleEvent(keyDown(Key::P));
    EXPECT_FALSE(level->paused) << "p acts on release";
    level->handleEvent(keyUp(Key::P));
    EXPECT_TRUE(level->paused);
    const float x = level->player->position.x;
    level->update(step(16));
    EXPECT_EQ(level->player->position.x, x) << "paused";
    EXPECT_EQ(level->handleEvent(keyDown(Key::Down)).waitMs, kMenuKeyWaitMs) << "the pause menu has the keys";
    level->handleEvent(keyUp(Key::P));
    EXPECT_FALSE(level->paused);

    level->handleEvent(keyUp(Key::V));
    EXPECT_EQ(level->camera.view, 1);
    level->handleEvent(keyDown(Key::PageUp));
    EXPECT_NEAR(level->camera.zoom, 0.9f, 1e-6f);
    level->handleEvent({EventType::MouseButtonDown, Key::Other});
    EXPECT_TRUE(level->camera.mouseLook);
    level->handleEvent({EventType::MouseButtonUp, Key::Other});
    EXPECT_FALSE(level->camera.mouseLook);
    EXPECT_TRUE(level->handleEvent({EventType::Quit, Key::Other}).quit);

    level->ended = true;
    level->handleEvent(keyUp(Key::P));
    EXPECT_FALSE(level->paused) << "p does nothing once the run has ended";
}

namespace {

enum class SubState { Playing, Looking, Paused, Ended, EndedPaused };

// What a level shows of the input it has been given.
struct Seen {
    float vz, zoom;
    int view;
    bool look, paused;
    int pauseSelected, resultSelected;
};

Seen seen(const Level& l) {
    return {l.player->velocity.z,  l.camera.zoom,         l.camera.view, l.camera.mouseLook, l.paused,
            l.pauseMenu->selected, l.resultMenu->selected};
}

// The changes between two looks at a level, and the response, in words.
std::string changes(const Seen& a, const Seen& b, const Response& r, std::vector<std::string>& ran) {
    std::vector<std::string> words;
    if (r.quit) words.push_back("quit");
    if (r.waitMs == kMenuKeyWaitMs) words.push_back("wait");
    else if (r.waitMs) words.push_back("wait " + std::to_string(r.waitMs));
    if (b.vz != a.vz) words.push_back("jump");
    if (b.zoom != a.zoom) words.push_back(b.zoom < a.zoom ? "zoom in" : "zoom out");
    if (b.view != a.view) words.push_back("view");
    if (b.look != a.look) words.push_back(b.look ? "look on" : "look off");
    if (b.paused != a.paused) words.push_back(b.paused ? "pause" : "resume");
    if (b.pauseSelected != a.pauseSelected) words.push_back("pause menu " + std::to_string(b.pauseSelected));
    if (b.resultSelected != a.resultSelected) words.push_back("result menu " + std::to_string(b.resultSelected));
    for (const std::string& action : ran) words.push_back(action);
    ran.clear();
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

}  // namespace

// The level's whole key table: every event in every sub-state, and what it does there; an
// event not listed does nothing.
TEST_F(LevelTest, EveryEventActsOnlyInTheSubStatesItActsIn) {
    std::vector<std::string> ran;
    actions.resume = [&] { ran.push_back("continue"); };
    actions.backToMain = [&] { ran.push_back("menu"); };
    std::vector<Event> events;
    for (EventType type : {EventType::KeyDown, EventType::KeyUp})
        for (int k = 0; k <= static_cast<int>(Key::Other); ++k) events.push_back({type, static_cast<Key>(k)});
    for (EventType type : {EventType::MouseButtonDown, EventType::MouseButtonUp, EventType::MouseMotion,
                           EventType::Quit, EventType::Other})
        events.push_back({type, Key::Other});
    const auto key = [](EventType type, Key k) { return static_cast<int>(type) * 100 + static_cast<int>(k); };
    const auto other = [&](EventType type) { return key(type, Key::Other); };

    std::map<SubState, std::map<int, std::string>> table;
    for (SubState s : {SubState::Playing, SubState::Looking}) {
        table[s] = {{key(EventType::KeyDown, Key::Space), "jump"},
                    {key(EventType::KeyDown, Key::PageUp), "zoom in"},
                    {key(EventType::KeyDown, Key::PageDown), "zoom out"},
                    {key(EventType::KeyUp, Key::V), "view"},
                    {key(EventType::KeyUp, Key::P), "pause"},
                    {other(EventType::Quit), "quit"}};
    }
    table[SubState::Playing][other(EventType::MouseButtonDown)] = "look on";
    table[SubState::Looking][other(EventType::MouseButtonUp)] = "look off";
    for (SubState s : {SubState::Paused, SubState::Ended, SubState::EndedPaused}) {
        for (int k = 0; k <= static_cast<int>(Key::Other); ++k) table[s][key(EventType::KeyDown, Key(k))] = "wait";
        table[s][other(EventType::Quit)] = "quit";
    }
    for (Key k : {Key::Down, Key::S, Key::Up, Key::W})
        table[SubState::Paused][key(EventType::KeyDown, k)] = "wait, pause menu 1";
    table[SubState::Paused][key(EventType::KeyUp, Key::Return)] = "continue";
    table[SubState::Paused][key(EventType::KeyUp, Key::P)] = "resume";
    table[SubState::Ended][key(EventType::KeyUp, Key::Return)] = "menu";
    table[SubState::EndedPaused][key(EventType::KeyUp, Key::Return)] = "menu";

    const char* names[] = {"playing", "looking", "paused", "ended", "ended while paused"};
    for (const auto& [state, effects] : table) {
        for (const Event& e : events) {
            auto level = build("/nonexistent");
            level->update(step(16));  // on the ground: it can jump
            level->camera.setMouseLook(state == SubState::Looking);
            level->paused = state == SubState::Paused || state == SubState::EndedPaused;
            level->ended = state == SubState::Ended || state == SubState::EndedPaused;
            const Seen before = seen(*level);
            const Response r = level->handleEvent(e);
            const auto it = effects.find(key(e.type, e.key));
            EXPECT_EQ(changes(before, seen(*level), r, ran), it == effects.end() ? "" : it->second)
                << names[static_cast<int>(state)] << ", event " << static_cast<int>(e.type) << " key "
                << static_cast<int>(e.key);
        }
    }
}

TEST_F(LevelTest, HudShowsScoreAndSecondsSinceTheStart) {
    auto level = build("/nonexistent");
    level->player->position.x = 12.37f - 0.064f;
    clock.now += 61900;
    level->update(step(16));
    EXPECT_EQ(level->score, 123);
    EXPECT_EQ(level->scoreText.text(), "SCORE 123");
    EXPECT_EQ(level->timeText.text(), "61 s");
    EXPECT_EQ(level->timeText.align, Align::Centre);
    EXPECT_EQ(level->timeText.x, 640);
}

TEST_F(LevelTest, DrawsTheSceneThePauseScreenOrTheResult) {
    auto level = fromXml(
        "<Level><Obstacles><Obstacle x='10'/></Obstacles><Platforms><Platform x='20' y='2'/></Platforms></Level>");
    level->update(step(16));
    RecordingPainter painter;
    level->draw(painter);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"scene lit", "spike 10", "platform 20", "start 0", "end 64",
                                                       "cube", "end scene", "text SCORE 0", "text 0 s"}));
    level->paused = true;
    painter.calls.clear();
    level->draw(painter);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"fill", "text PAUSE", "text Continue", "text Menu"}));
    level->ended = true;
    level->score = 5190;
    painter.calls.clear();
    level->draw(painter);
    EXPECT_EQ(painter.calls,
              (std::vector<std::string>{"fill", "text GAME OVER", "text Menu", "text Total Score: 5190"}));
}
