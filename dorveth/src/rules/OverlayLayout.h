#pragma once
// Where the 2D screens put their images, in window pixels with y growing upwards.
#include <array>

namespace img {
constexpr const char* menu = "../assets/menu.png";
constexpr const char* logo = "../assets/UI/hb3d.png";
constexpr const char* prompt = "../assets/UI/prompt.png";
constexpr const char* progressFrame = "../assets/UI/progress_frame.png";
constexpr const char* pausePanel = "../assets/UI/pausa.png";
constexpr const char* yes = "../assets/UI/yes.png";
constexpr const char* no = "../assets/UI/no.png";
constexpr const char* speed[3] = {"../assets/UI/v1.png", "../assets/UI/v2.png", "../assets/UI/v3.png"};
constexpr const char* number[3] = {"../assets/UI/uno.png", "../assets/UI/dos.png", "../assets/UI/tres.png"};
constexpr const char* win = "../assets/win.png";
}  // namespace img

struct ImageQuad {
    const char* image;
    float x0, x1, y0, y1;
};

// Right end of the red progress bar that starts at x = 400; 630 at the end of the level.
float progressBarRight(float distance);

// The six indicators of the pause panel: game speed, textures, wireframe, smooth
// shading, light, camera.
std::array<ImageQuad, 6> pausePanelIndicators(bool wireframe, bool textures, int speedIndex,
                                              bool smoothShading, int lightIndex, int cameraMode);
