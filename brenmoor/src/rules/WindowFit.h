#pragma once
// The game draws a 640 x 480 picture; in a window of another size (fullscreen where the display
// keeps its own size) the picture is scaled to fit and centred, with black bars beside it.

struct Viewport {
    int x, y, w, h;  // in window pixels, from the bottom-left corner
    bool fills(int windowWidth, int windowHeight) const {
        return x == 0 && y == 0 && w == windowWidth && h == windowHeight;
    }
};

// The largest rectangle of the picture's shape centred in a window of that size.
Viewport fitPicture(int windowWidth, int windowHeight);

// A pointer position in window pixels (y downwards), as a position of the picture in its own
// 640 x 480 pixels; outside the picture it runs past the picture's edges.
void toPicture(const Viewport& v, int windowHeight, int x, int y, float& pictureX, float& pictureY);
