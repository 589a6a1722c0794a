#include "SettingsMenu.h"

#include "Assets.h"
#include "ScreenLayout.h"

SettingsMenu::SettingsMenu(const TextureLoader& load) {
    title = load(assets::kSettingsTitle);
    for (int i = 0; i < settingRows; ++i) labels[i] = load(assets::kSettingsLabels[i]);
    for (int i = 0; i < settingRows; ++i) activeLabels[i] = load(assets::kSettingsLabelsActive[i]);
    back = load(assets::kQuitButton);
    backActive = load(assets::kQuitButtonActive);
    one = load(assets::kValueOne);
    two = load(assets::kValueTwo);
    three = load(assets::kValueThree);
    on = load(assets::kValueOn);
    off = load(assets::kValueOff);
}

std::vector<MenuQuad> SettingsMenu::quads(const Settings& s) const {
    const unsigned values[settingRows] = {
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
    std::vector<MenuQuad> q{quadOf(title, layout::kSettingsTitle)};
    for (int row = 0; row < rows; ++row) {
        const SettingsRow r = static_cast<SettingsRow>(row);
        const bool active = selection == r, setting = r != SettingsRow::Back;
        unsigned label = setting ? (active ? activeLabels[row] : labels[row]) : (active ? backActive : back);
        q.push_back(quadOf(label, layout::kSettingsLabels[row]));
        if (setting) q.push_back(quadOf(values[row], layout::kSettingsValues[row]));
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
