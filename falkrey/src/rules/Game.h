#pragma once
// The loop state and its rules: what each input does, the playing frame's physics and
// death, the win, and where the camera stands.
#include "Input.h"
#include "Menu.h"
#include "Runner.h"
#include "Settings.h"
#include "Tuning.h"

class PieceSet;

enum class CameraMode { Side, Behind, Orbit };
// Orbit turning: the angle falls while the left arrow (or a click left of x = 300) holds,
// and rises for the right one.
enum class Turn { None, Left, Right };

struct Game {
    Screen state = Screen::MainMenu;
    bool quit = false;
    CameraMode cameraMode = CameraMode::Side;
    Turn turn = Turn::None;
    float cameraAngle = 0;  // radians, the orbit view
    Runner runner;
    Settings settings;
};

// What the sound engine is asked to do after an input.
enum class Music { None, PlayLoop, StopAll };

Music handleEvent(Game& game, const Input& input);

// Start of a frame: past the end of the course the win screen shows.
void checkWin(Game& game);

// The playing frame's rules: one physics step, the probe moved to the new position,
// and back to the start on touching a spike or a block's side.
void playStep(Game& game, PieceSet& pieces);

// The runner's roll of this frame.
void rollRunner(Game& game);

// The win screen's frame: the runner waits at the start.
void winFrame(Game& game);

// Whether the next frame can show another picture than this one: in play it always can; the
// menu, settings, pause and win screens change only on input.
bool nextFrameMayDiffer(const Game& game, bool inputHandled);

// Wireframe switches the textures setting off, for good; whether this playing frame then
// draws textures.
bool clearTexturesInWireframe(Settings& settings);

// The orbit view turns by one frame's step while a turn is held.
void turnCamera(Game& game);

struct Camera {
    double eye[3], centre[3], up[3];
};
// The camera of a playing frame, for the runner's position.
Camera placeCamera(const Game& game);
