#include "SettingsMenu.h"

#include "Assets.h"

namespace {

// Bottom and top of each row; the value icons share their row's heights.
const float kRowY[SettingsMenu::rows][2] = {
    {0.5f, 0.6f},  {0.35f, 0.45f},   {0.2f, 0.3f},   {0.05f, 0.15f},
    {-0.1f, 0.0f}, {-0.25f, -0.15f}, {-0.4f, -0.3f}, {-0.7f, -0.6f},
};

}  // namespace

SettingsMenu::SettingsMenu(const TextureLoader& load) {
    title = load(assets::kSettingsTitle);
    for (int i = 0; i < 7; ++i) labels[i] = load(assets::kSettingsLabels[i]);
    for (int i = 0; i < 7; ++i) activeLabels[i] = load(assets::kSettingsLabelsActive[i]);
    back = load(assets::kQuitButton);
    backActive = load(assets::kQuitButtonActive);
    one = load(assets::kValueOne);
    two = load(assets::kValueTwo);
    three = load(assets::kValueThree);
    on = load(assets::kValueOn);
    off = load(assets::kValueOff);
}

std::vector<MenuQuad> SettingsMenu::quads(const Settings& s) const {
    const unsigned values[7] = {
        s.speed == Speed::Slow     ? one
        : s.speed == Speed::Normal ? two
                                   : three,
        s.wireframe ? on : off,
        s.textures ? on : off,
        s.smooth ? on : off,
        s.lighting ? on : off,
        s.lightDirection == LightDirection::A ? one : two,
        s.lightColour == LightColour::White  ? one
        : s.lightColour == LightColour::Cyan ? two
                                             : three,
    };
    std::vector<MenuQuad> q{{title, -1, 1, 0.6f, 1}};
    for (int row = 0; row < rows; ++row) {
        const SettingsRow r = static_cast<SettingsRow>(row);
        const bool active = selection == r, setting = r != SettingsRow::Back;
        unsigned label = setting ? (active ? activeLabels[row] : labels[row]) : (active ? backActive : back);
        q.push_back({label, -0.3f, 0, kRowY[row][0], kRowY[row][1]});
        if (setting) q.push_back({values[row], 0.3f, 0.4f, kRowY[row][0], kRowY[row][1]});
    }
    return q;
}

void SettingsMenu::draw(const Settings& settings, MenuPainter& painter) const { painter.quads(quads(settings)); }

void SettingsMenu::activate(Screen& screen, Settings& s) const {
    switch (selection) {
    case SettingsRow::Speed: s.speed = next(s.speed); break;
    case SettingsRow::Wireframe: s.wireframe = !s.wireframe; break;
    case SettingsRow::Textures: s.textures = !s.textures; break;
    case SettingsRow::Smooth: s.smooth = !s.smooth; break;
    case SettingsRow::Lighting: s.lighting = !s.lighting; break;
    case SettingsRow::LightDirection: s.lightDirection = next(s.lightDirection); break;
    case SettingsRow::LightColour: s.lightColour = next(s.lightColour); break;
    case SettingsRow::Back: screen = Screen::MainMenu; break;
    }
}

SettingsRow below(SettingsRow row) {
    return static_cast<SettingsRow>((static_cast<int>(row) + 1) % SettingsMenu::rows);
}

SettingsRow above(SettingsRow row) {
    return static_cast<SettingsRow>((static_cast<int>(row) + SettingsMenu::rows - 1) % SettingsMenu::rows);
}
