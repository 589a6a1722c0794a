#pragma once
// The loop state and its rules: what each input does, the playing frame's physics and
// death, the win, and where the camera stands.
#include "Menu.h"
#include "Runner.h"

class PieceSet;

constexpr float kWinX = 235.0f;

struct Game {
    int state = kMainMenu;
    bool quit = false;
    int cameraMode = 0;      // 0 side view, 1 from behind, 2 orbit
    int turn = 0;            // orbit turning: 0 none, 1 one way, 2 the other
    float cameraAngle = 0;   // radians, camera mode 2
    Runner runner;
    Settings settings;
};

// The inputs the game reacts to, already taken out of the window system's events.
enum class Key { Escape, Space, Right, Left, K, L, P, Q, R, V, Other };
struct Input {
    enum Kind { Quit, KeyDown, KeyUp, MouseDown, MouseUp } kind;
    Key key = Key::Other;
    float x = 0, y = 0;      // pointer, window pixels, for mouse buttons
};

// What the sound engine is asked to do after an input.
enum class Music { None, PlayLoop, StopAll };

Music handleEvent(Game& game, const Input& input);

// Start of a frame: past the end of the course the win screen shows.
void checkWin(Game& game);

// The playing frame's rules: one physics step, the probe moved to the new position,
// and back to the start on touching a spike or a block's side.
void playStep(Game& game, PieceSet& pieces);

// The win screen's frame: the runner waits at the start.
void winFrame(Game& game);

// Whether this playing frame draws textures. Wireframe switches the textures setting off.
bool texturesThisFrame(Settings& settings);

struct Camera { double eye[3], centre[3], up[3]; };
// The camera of a playing frame; in orbit mode it first turns by one frame's step.
Camera placeCamera(Game& game);

// Diffuse colour of the light for lightColour 0..3.
const float* lightDiffuse(int lightColour);
