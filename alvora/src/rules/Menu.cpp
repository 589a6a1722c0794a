#include "Menu.h"

#include "Assets.h"
#include "Button2.h"
#include "Painter.h"

namespace {

const std::vector<std::string> kOffOn = {"OFF", "ON"};

}  // namespace

Menu::Menu(const std::string& titleText, MenuKind k, Viewport vp, const MenuActions& actions, Settings& settings)
    : title(assets::kTitleFont, vp.width / 15, titleText, kYellow), kind(k) {
    const int u = vp.height / 10, cx = vp.width / 2;
    title.align = Align::Centre;
    title.x = cx;
    title.y = u;
    auto add = [&](const std::string& label, int row, std::function<void()> action) {
        buttons.push_back(std::make_unique<Button>(label, cx, row * u, std::move(action), kYellow));
    };
    auto option = [&](const std::string& name, int row, std::vector<std::string> values, int index,
                      std::function<void()> action) {
        buttons.push_back(
            std::make_unique<Button2>(name, cx, row * u, std::move(action), kYellow, std::move(values), index));
    };
    Settings* s = &settings;
    switch (kind) {
    case MenuKind::Main:
        add("Play", 4, actions.play);
        add("Settings", 6, actions.openSettings);
        add("Quit", 8, actions.quit);
        break;
    case MenuKind::Settings:
        add("Lights Settings", 3, actions.openLights);
        option("Game Speed", 4, {"x0.25", "x0.5", "x1", "x2", "x4"}, kNormalSpeedIndex,
               [s] { s->gameSpeed = nextGameSpeed(s->gameSpeed); });
        option("Wireframe", 5, kOffOn, s->wireframe, [s] { s->wireframe = !s->wireframe; });
        option("Textures", 6, kOffOn, s->textures, [s] { s->textures = !s->textures; });
        option("Shade Model", 7, {"FLAT", "SMOOTH"}, s->smoothShading, [s] { s->smoothShading = !s->smoothShading; });
        add("Back", 8, actions.settingsBack);
        break;
    case MenuKind::Lights:
        option("Lights", 4, kOffOn, s->lights, [s] { s->lights = !s->lights; });
        option("Lights Enable", 5, kOffOn, s->lightsEnable, [s] { s->lightsEnable = !s->lightsEnable; });
        option("Light Color", 6, {"WHITE", "RED", "GREEN", "BLUE"}, optionIndex(s->lightColor),
               [s] { s->lightColor = nextLightColor(s->lightColor); });
        option("Light Facing", 7, {"BACK", "FRONT"}, s->lightFacing == 1.0f ? 1 : 0,
               [s] { s->lightFacing = -s->lightFacing; });
        add("Back", 8, actions.lightsBack);
        break;
    case MenuKind::Pause:
        add("Continue", 4, actions.resume);
        add("Menu", 6, actions.backToMain);
        break;
    case MenuKind::Result: add("Menu", 7, actions.backToMain); break;
    }
    buttons.front()->selected = true;
}

void Menu::select(int index) {
    buttons[static_cast<size_t>(selected)]->selected = false;
    selected = index;
    buttons[static_cast<size_t>(selected)]->selected = true;
}

Response Menu::handleEvent(const Event& e) {
    Response r;
    if (e.type == EventType::KeyDown) {
        if (e.key == Key::Down || e.key == Key::S) select(selected + 1 < count() ? selected + 1 : 0);
        else if (e.key == Key::Up || e.key == Key::W) select(selected - 1 >= 0 ? selected - 1 : count() - 1);
        r.waitMs = kMenuKeyWaitMs;
    }
    for (const auto& b : buttons) b->handleEvent(e);
    return r;
}

void Menu::refresh() {
    for (const auto& b : buttons) {
        if (b->selected && !b->highlighted) {
            b->highlighted = true;
            b->label.setColour(kWhite);
        } else if (!b->selected && b->highlighted) {
            b->highlighted = false;
            b->label.setColour(kYellow);
        }
    }
}

void Menu::draw(Painter& painter) const {
    title.draw(painter);
    for (const auto& b : buttons) b->label.draw(painter);
}

Button* Menu::find(const std::string& name) const {
    for (const auto& b : buttons) {
        const auto* option = dynamic_cast<const Button2*>(b.get());
        if ((option ? option->name : b->label.text()) == name) return b.get();
    }
    return nullptr;
}
