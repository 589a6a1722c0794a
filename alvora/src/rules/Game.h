#pragma once
// The game's screens: the main menu, a level being played, the settings and the lights
// settings. Menu buttons change the state and raise the rebuild flag; the next update
// builds what the new state needs.
#include <memory>
#include <optional>
#include <string>

#include "Assets.h"
#include "Event.h"
#include "Level.h"
#include "Menu.h"
#include "Settings.h"

class Painter;

enum class GameState { MainMenu, Playing, Settings, LightsSettings };

class Game {
public:
    Game(Settings& settings, Viewport viewport, Clock& clock, ObjectLoader& loader,
         std::string levelPath = assets::kLevelPath);

    // q and a window close quit; everything else goes to the screen shown (a level that does
    // not exist yet ignores it), F11 asking for fullscreen as well.
    Response handleEvent(const Event& e);
    void update(const Frame& frame);
    void draw(Painter& painter);
    // Whether the screen shown cannot change until input arrives: the menus, and a level's pause
    // and result screens.
    bool showsStillScreen() const;

    // Set by "Quit": the process ends at once with this status.
    std::optional<int> exitRequest() const { return exitRequest_; }

    GameState state = GameState::MainMenu;
    bool rebuild = false;
    std::unique_ptr<Menu> mainMenu;
    std::unique_ptr<Level> level;
    std::unique_ptr<Menu> settingsMenu;
    std::unique_ptr<Menu> lightsMenu;

private:
    Response screenHandles(const Event& e);
    void go(GameState s, const char* line);

    Settings& settings_;
    Clock& clock_;
    ObjectLoader& loader_;
    std::string levelPath_;
    MenuActions actions_;
    std::optional<int> exitRequest_;
};
