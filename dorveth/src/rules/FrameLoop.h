#pragma once
// What the frame loop decides: the render settings, the keys and their latches, the
// advance of the run, restarts and the frame time. The entry point feeds it events and
// draws what it says.
#include <cstdint>

#include "Settings.h"

class World;

enum class Key { Return, Escape, Q, Space, R, V, L, W, T, F, P, O, Other };

// One input event as the window system delivered it. Exposed: the window was uncovered, resized
// or shown again, so that its picture must be drawn again. Terminate: the system asked the
// program to end (SIGTERM, SIGINT), which is not the window's close button.
enum class EventKind { KeyDown, KeyUp, MouseMotion, Close, Exposed, Terminate, Other };
struct Event {
    EventKind kind = EventKind::Other;
    Key key = Key::Other;    // key events only
    int xrel = 0, yrel = 0;  // mouse motion only
};

// The background music as the loop drives it.
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void rewind() = 0;
};

// What the start menu does with an event: a key event (press or release) of Return starts the
// run, the system's request to end the program ends it, an exposed window is drawn again, and
// everything else, a request to close the window included, is dropped.
enum class MenuAnswer { Stay, Redraw, Play, End };
MenuAnswer menuAnswer(const Event& event);

// Frame time in seconds from a clock difference in nanoseconds, kept to whole microseconds.
float frameSeconds(int64_t nanoseconds);

// A fresh run from distance 0 with a new player and the music from its start; the
// settings, the obstacles and the track stay.
void restartRun(World& world, MusicControl& music);

class FrameLoop {
public:
    // Routes one event of a game frame to the handlers below.
    void handle(const Event& event, World& world, MusicControl& music);
    void keyDown(Key key, World& world, MusicControl& music);
    void keyUp(Key key);
    void mouseMotion(int xrel, int yrel);
    void closeRequested() { quit = true; }

    // One running or paused frame of the run: the music, the distance, the player.
    void advance(World& world, MusicControl& music);
    // After the frame is drawn: a death restarts the run.
    void restartIfDead(World& world, MusicControl& music);
    // A frame of the win screen: the music stays paused, even after p.
    void keepMusicPausedOnWin(MusicControl& music);
    // True when the next frame would draw the very picture of the last one until an event
    // arrives: paused, or won.
    bool still(const World& world) const;
    // After the swap: the drawing part of this frame, the run's step for the next one.
    void recordFrameTime(World& world, int64_t nanoseconds) const;

    bool paused = false;
    bool quit = false;
    Settings settings;

private:
    // Latches of v, l, w, t, f, p, o: held keys repeat, the setting changes once.
    static int latchIndex(Key key);  // -1 for keys without a latch
    bool latches_[7] = {};
};
