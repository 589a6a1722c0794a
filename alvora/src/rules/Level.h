#pragma once
// One run: the player, the track, the spikes and platforms of the level file, the camera,
// the spot light, the HUD lines and the pause and result screens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Camera.h"
#include "Cube.h"
#include "Event.h"
#include "Ground.h"
#include "Light.h"
#include "Menu.h"
#include "Object.h"
#include "Obstacle.h"
#include "Platform.h"
#include "Settings.h"
#include "Text.h"

struct LevelFile;

// What building a level needs from the game and the platform.
struct LevelContext {
    Settings& settings;
    Clock& clock;
    ObjectLoader& loader;
    const MenuActions& actions;
    Viewport viewport;
    std::string levelPath;
};

class Level : public Object {
public:
    explicit Level(const LevelContext& context);
    ~Level() override;

    // The pause screen, the scene with the HUD, or the result screen.
    void draw(Painter& painter) const override;
    // One frame of the run.
    void update(const Frame& frame) override;
    // True only for a window close.
    Response handleEvent(const Event& e);

    // The built-in level, used when the level file cannot be read.
    void buildDefault();

    std::unique_ptr<Ground> ground;
    std::unique_ptr<Cube> player;
    Camera camera;
    bool paused = false;
    Text scoreText;
    Text timeText;
    uint32_t clockStart = 0;
    int32_t score = 0;
    std::unique_ptr<Menu> pauseMenu;
    std::unique_ptr<Light> light;
    std::vector<std::unique_ptr<Obstacle>> obstacles;
    bool ended = false;
    std::unique_ptr<Menu> resultMenu;
    std::vector<std::unique_ptr<Platform>> platforms;
    float endX = 120.0f;

private:
    void build(const LevelFile& file);
    void updateHud();

    Settings& settings_;
    Clock& clock_;
    ObjectLoader& loader_;
    mutable Text totalScore_;  // the result screen's line
};
