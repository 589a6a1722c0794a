#pragma once
// The inputs the game reacts to, already taken out of the window system's events.

enum class Key { Escape, Space, Right, Left, K, L, P, Q, R, V, Other };

struct Input {
    enum class Kind { Quit, KeyDown, KeyUp, MouseDown, MouseUp };
    Kind kind;
    Key key = Key::Other;
    float x = 0, y = 0;  // pointer, window pixels, for mouse buttons
};
