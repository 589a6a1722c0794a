#pragma once
// The one state record of the game, shared by the loop, the level, the pause menu and
// the drawing.
#include <cstdint>
#include <deque>
#include <vector>

#include "Camera.h"
#include "Records.h"
#include "Settings.h"
#include "Tuning.h"

struct GameState {
    int level = 1;          // 1 or 2
    float levelLength = 0;  // set by the level build
    float worldScroll = 0;  // x translation of the level; decreases while running
    float heightShift = 0;  // minus the player's height above y = 0
    float verticalSpeed = kJumpSpeed;
    float jumpAngle = 0;  // degrees, while airborne
    bool running = true;
    bool jumping = false;
    bool collisionsOn = true;
    Settings settings;
    float lightColour[4] = {1, 1, 1, 1};
    float speed = speedFactor(Speed::Normal);  // units of dt a second, chosen every frame from the setting
    float progress = 0;                        // progress-bar fill in pixels, 0 to 250
    bool musicStarted = false;
    bool paused = false;
    double pauseTime = 0;      // seconds in the pause menu, taken off the next frame
    int64_t previousTime = 0;  // clock of the previous frame, 100-ns ticks
    Camera camera;
    bool quit = false;

    // The level being run.
    bool overPlatform = false;
    float groundTop = 0;       // height the player lands on
    float platformBottom = 0;  // underside of the platform being passed
    BoxRecord ground;
    PlayerRecord player;
    std::deque<BoxRecord> platforms;        // in increasing x, consumed from the front
    std::vector<BoxRecord> boxDrawing;      // the lava floors, then the platforms
    std::vector<SpikeRecord> spikes;        // the spikes, then the lava strips
    std::vector<SpikeRecord> spikeDrawing;  // the spikes only

    float playerHeight() const { return -heightShift; }
};
