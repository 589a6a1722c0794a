#pragma once
// Input as the rules see it: the platform turns its events into these.
#include <cstdint>

enum class EventType { KeyDown, KeyUp, MouseButtonDown, MouseButtonUp, MouseMotion, Quit, Other };

enum class Key { Return, Up, Down, W, S, Space, P, V, Q, PageUp, PageDown, F11, Other };

struct Event {
    EventType type = EventType::Other;
    Key key = Key::Other;
};

// What handling one event asks of the platform.
struct Response {
    bool quit = false;              // leave the loop
    uint32_t waitMs = 0;            // block the loop this long before the next event
    bool toggleFullscreen = false;  // switch the window into or out of fullscreen
};

// What one update reads from the platform.
struct Viewport {
    int x = 0, y = 0, width = 1280, height = 720;
};

struct Frame {
    uint32_t frameTime = 0;  // simulation step in ms
    int mouseX = 0, mouseY = 0;
    Viewport viewport;
};

// Milliseconds since some fixed moment (SDL's ticks in the game).
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t ticks() const = 0;
};
