#include "SettingsMenu.h"

#include <string>

namespace {

const char* const kLabelNames[7] = {"speed",    "wireframe", "texturas", "facint",
                                    "lighting", "direction", "color"};
// Bottom and top of each row; the value icons share their row's heights.
const float kRowY[SettingsMenu::rows][2] = {
    {0.5f, 0.6f},    {0.35f, 0.45f},  {0.2f, 0.3f},    {0.05f, 0.15f},
    {-0.1f, 0.0f},   {-0.25f, -0.15f}, {-0.4f, -0.3f}, {-0.7f, -0.6f},
};

std::string texturePath(const std::string& name) { return "../texturas/" + name + ".png"; }

}  // namespace

SettingsMenu::SettingsMenu(const TextureLoader& load) {
    title = load(texturePath("settingstitle"));
    for (int i = 0; i < 7; ++i) labels[i] = load(texturePath(kLabelNames[i]));
    for (int i = 0; i < 7; ++i) activeLabels[i] = load(texturePath(std::string(kLabelNames[i]) + "active"));
    back = load(texturePath("quit"));
    backActive = load(texturePath("quitactive"));
    one = load(texturePath("1"));
    two = load(texturePath("2"));
    three = load(texturePath("3"));
    on = load(texturePath("on"));
    off = load(texturePath("off"));
}

std::vector<MenuQuad> SettingsMenu::quads(int speed, bool wireframe, bool textures, bool smooth,
                                          bool lighting, int lightDirection, int lightColour) const {
    const unsigned values[7] = {
        speed == 0 ? one : speed == 1 ? two : three,
        wireframe ? on : off,
        textures ? on : off,
        smooth ? on : off,
        lighting ? on : off,
        lightDirection == 0 ? one : two,
        lightColour == 0 ? one : lightColour == 1 ? two : three,
    };
    std::vector<MenuQuad> q{{title, -1, 1, 0.6f, 1}};
    for (int row = 0; row < rows; ++row) {
        bool active = selection == row;
        unsigned label = row < 7 ? (active ? activeLabels[row] : labels[row]) : (active ? backActive : back);
        q.push_back({label, -0.3f, 0, kRowY[row][0], kRowY[row][1]});
        if (row < 7) q.push_back({values[row], 0.3f, 0.4f, kRowY[row][0], kRowY[row][1]});
    }
    return q;
}

void SettingsMenu::activate(int& screen, int& speed, bool& wireframe, bool& textures, bool& smooth,
                            bool& lighting, int& lightDirection, int& lightColour) const {
    switch (selection) {
        case 0: speed = (speed + 1) % 3; break;
        case 1: wireframe = !wireframe; break;
        case 2: textures = !textures; break;
        case 3: smooth = !smooth; break;
        case 4: lighting = !lighting; break;
        case 5: lightDirection = (lightDirection + 1) % 2; break;
        case 6: lightColour = (lightColour + 1) % 3; break;
        case 7: screen = 0; break;
        default: break;
    }
}
