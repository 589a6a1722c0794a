#pragma once
// The pictures of the 2D screens: rectangles of window pixels, lower left corners counted from
// the bottom left, as the orthographic projection over the window has them.

struct ScreenRect {
    int x, y, width, height;
    int texture;  // texture slot

    // The same rectangle with its rows counted from the top, as the window's events and grabs are.
    constexpr int topRow(int windowHeight) const { return windowHeight - y - height; }
};
