#pragma once
// What the frame loop decides: the render settings, the keys and their latches, the
// advance of the run, restarts and the frame time. The entry point feeds it events and
// draws what it says.
#include <cstdint>

class World;

enum class Key { Return, Escape, Q, Space, R, V, L, W, T, F, P, O, Other };

// The background music as the loop drives it.
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void rewind() = 0;
};

// Game-speed factors chosen with o.
constexpr float kSpeedTable[3] = {0.5f, 1.0f, 2.0f};

// The start menu ends on any key event (press or release) of Return, nothing else.
inline bool endsMenu(Key key) { return key == Key::Return; }

// Frame time in seconds from a clock difference in nanoseconds, kept to whole microseconds.
float frameSeconds(int64_t nanoseconds);

// A fresh run from distance 0 with a new player and the music from its start; the
// settings, the obstacles and the track stay.
void restartRun(World& world, MusicControl& music);

class FrameLoop {
public:
    void keyDown(Key key, World& world, MusicControl& music);
    void keyUp(Key key);
    void mouseMotion(int xrel, int yrel);
    void closeRequested() { quit = true; }

    // One running or paused frame of the run: the music, the distance, the player.
    void advance(World& world, MusicControl& music);
    // After the frame is drawn: a death restarts the run.
    void settle(World& world, MusicControl& music);

    bool paused = false;
    bool textures = true;
    bool wireframe = false;
    bool quit = false;
    bool smoothShading = false;
    float yaw = 0.0f;    // degrees, free camera only
    float pitch = 0.0f;
    int cameraMode = 0;
    int lightIndex = 0;
    int speedIndex = 1;

private:
    // Latches of v, l, w, t, f, p, o: held keys repeat, the setting changes once.
    static int latchIndex(Key key);  // -1 for keys without a latch
    bool latches_[7] = {};
};
