#pragma once
// The loop state of the program and the rules of its three screens: key tables,
// collision and lives, win, jump, camera, lights and clear colour.
#include <cstdint>

#include "Hud.h"
#include "Screen.h"
#include "Settings.h"

class Course;
class MainMenu;
class Runner;
class SettingsMenu;

enum class CameraMode {
    Follow,  // behind and above, the mouse moves the eye
    Side,    // from the side and slightly ahead
    Behind,  // low along the track
};

// Keys the screens react to; everything else is Other.
enum class Key { Other, Return, Escape, Q, S, P, Up, Down, Space, W, V, T, Y, U, L, C, X, N };

struct LoopState {
    Screen screen = Screen::MainMenu;
    bool quit = false;
    bool paused = false;
    bool gameOver = false;
    bool won = false;
    Settings settings;
    CameraMode cameraMode = CameraMode::Follow;
    bool mouseLook = true;
    float mouseX = 320, mouseY = 240;
    HudTimer timer;
    uint32_t lastTick = 0;  // the tick counter at the previous playing frame
    // Set on every entry into play: the menus' time is never one step of the run, also where
    // a run left with Escape was unpaused with p in the same frame.
    bool stepFromNow = true;
};

void mainMenuKeyUp(LoopState& s, MainMenu& menu, Key key);
void settingsKeyUp(LoopState& s, SettingsMenu& menu, Key key);
void playingKeyDown(LoopState& s, Runner& runner, const Course& course, Key key);
void playingKeyUp(LoopState& s, Key key);
void mouseMoved(LoopState& s, float x, float y);

// The jump impulse, given only when the runner stands exactly on the ground.
void jump(Runner& runner, const Course& course);

// Time step of a playing frame from two tick readings in milliseconds.
float stepTime(uint32_t previousTick, uint32_t tick);
// The step of this playing frame, tick being the counter now; remembers it for the next.
float advanceStepClock(LoopState& s, uint32_t tick);
// Collision, lives and win of a playing frame; true when the win texts are to be drawn.
bool collide(LoopState& s, Runner& runner, const Course& course);
// Moves the runner by one step of the frame.
void stepRunner(const LoopState& s, Runner& runner, const Course& course, float dt);
// The HUD's timer, once per playing frame; clockSeconds counts whole seconds.
void stepTimer(LoopState& s, int clockSeconds);

struct Vec3f {
    float x, y, z;
};
struct CameraPlacement {
    Vec3f eye, centre, up;
};
CameraPlacement cameraFor(const LoopState& s, const Runner& runner);

struct Rgba {
    float r, g, b, a;
};
Rgba clearColourFor(const LoopState& s);

struct LightSetup {
    float position[4];
    float diffuse[4];
};
// Both lights get the same setup.
LightSetup lightsFor(const LoopState& s);
