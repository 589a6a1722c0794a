#pragma once
// A window event as the game sees it.

enum class Key { Escape, P, Space, One, Two, C, I, N, Q, T, V, W, Z, Other };

struct Input {
    // Uncovered: the window is shown again, exposed or resized, and its picture must be drawn anew.
    enum class Type { KeyDown, MouseDown, MouseUp, Wheel, Motion, Close, Uncovered, Other };
    Type type = Type::Other;
    Key key = Key::Other;
    int x = 0, y = 0;        // mouse position, window pixels from the top left
    int xrel = 0, yrel = 0;  // motion
    int wheelY = 0;
    bool rightDown = false;  // the right button is held
};
