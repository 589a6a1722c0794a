#include "WindowFit.h"

#include "ScreenLayout.h"

Viewport fitPicture(int windowWidth, int windowHeight) {
    using layout::kWindowHeight;
    using layout::kWindowWidth;
    // Compared in whole pixels, so that the window's own size gives exactly the window.
    if (static_cast<long>(windowWidth) * kWindowHeight <= static_cast<long>(windowHeight) * kWindowWidth) {
        const int h = static_cast<int>(static_cast<long>(windowWidth) * kWindowHeight / kWindowWidth);
        return {0, (windowHeight - h) / 2, windowWidth, h};
    }
    const int w = static_cast<int>(static_cast<long>(windowHeight) * kWindowWidth / kWindowHeight);
    return {(windowWidth - w) / 2, 0, w, windowHeight};
}

void toPicture(const Viewport& v, int windowHeight, int x, int y, float& pictureX, float& pictureY) {
    if (v.w <= 0 || v.h <= 0) {
        pictureX = static_cast<float>(x);
        pictureY = static_cast<float>(y);
        return;
    }
    const int top = windowHeight - (v.y + v.h);  // the picture's top row, counted downwards
    pictureX = static_cast<float>(x - v.x) * layout::kWindowWidth / v.w;
    pictureY = static_cast<float>(y - top) * layout::kWindowHeight / v.h;
}
