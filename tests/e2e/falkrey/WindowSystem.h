#pragma once
// What a window system does to the game's window, from a connection of its own; apart from the
// game's own headers, since Xlib's names (Screen, None, Bool) collide with theirs.
#include "e2e.h"

// A plain white window over the whole screen, until destroyed.
class Cover {
public:
    explicit Cover(const e2e::Xvfb& x);
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

private:
    void* display_;
    unsigned long window_ = 0;
};

// Gives the largest window shown another size, as a window manager may; false when there is none.
bool resizeLargestWindow(const e2e::Xvfb& x, int width, int height);
