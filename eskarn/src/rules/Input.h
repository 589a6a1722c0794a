#pragma once
// A window event as the game sees it.

enum class Key { Escape, P, Space, One, Two, C, I, N, Q, T, V, W, Z, Other };

struct Input {
    enum class Type { KeyDown, MouseDown, MouseUp, Wheel, Motion, Close, Other };
    Type type = Type::Other;
    Key key = Key::Other;
    int x = 0, y = 0;        // mouse position, window pixels from the top left
    int xrel = 0, yrel = 0;  // motion
    int wheelY = 0;
    bool rightDown = false;  // the right button is held
};
