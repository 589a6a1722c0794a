#include "Menu.h"

#include "Assets.h"
#include "Button2.h"
#include "Painter.h"

namespace {

const std::vector<std::string> kOffOn = {"OFF", "ON"};

}  // namespace

Menu::Menu(const std::string& titleText, MenuKind k, Viewport vp, const MenuActions& actions, Settings& settings)
    : title(assets::kTitleFont, titleSize(vp), titleText, kYellow), kind(k) {
    const ScreenPoint t = rowAt(vp, kTitleTenths);
    title.align = Align::Centre;
    title.x = t.x;
    title.y = t.y;
    Settings* s = &settings;
    for (const MenuRow& row : menuRows(kind)) {
        const ScreenPoint at = rowAt(vp, row.tenths);
        auto add = [&](std::function<void()> action) {
            buttons.push_back(std::make_unique<Button>(row.name, at.x, at.y, std::move(action), kYellow));
        };
        auto option = [&](std::vector<std::string> values, int index, std::function<void()> action) {
            buttons.push_back(
                std::make_unique<Button2>(row.name, at.x, at.y, std::move(action), kYellow, std::move(values), index));
        };
        switch (row.item) {
        case MenuItem::Play: add(actions.play); break;
        case MenuItem::Settings: add(actions.openSettings); break;
        case MenuItem::Quit: add(actions.quit); break;
        case MenuItem::LightsSettings: add(actions.openLights); break;
        case MenuItem::GameSpeed:
            option({"x0.25", "x0.5", "x1", "x2", "x4"}, kNormalSpeedIndex,
                   [s] { s->gameSpeed = nextGameSpeed(s->gameSpeed); });
            break;
        case MenuItem::Wireframe: option(kOffOn, s->wireframe, [s] { s->wireframe = !s->wireframe; }); break;
        case MenuItem::Textures: option(kOffOn, s->textures, [s] { s->textures = !s->textures; }); break;
        case MenuItem::ShadeModel:
            option({"FLAT", "SMOOTH"}, s->smoothShading, [s] { s->smoothShading = !s->smoothShading; });
            break;
        case MenuItem::SettingsBack: add(actions.settingsBack); break;
        case MenuItem::Lights: option(kOffOn, s->lights, [s] { s->lights = !s->lights; }); break;
        case MenuItem::LightsEnable:
            option(kOffOn, s->lightsEnable, [s] { s->lightsEnable = !s->lightsEnable; });
            break;
        case MenuItem::LightColor:
            option({"WHITE", "RED", "GREEN", "BLUE"}, optionIndex(s->lightColor),
                   [s] { s->lightColor = nextLightColor(s->lightColor); });
            break;
        case MenuItem::LightFacing:
            option({"BACK", "FRONT"}, s->lightFacing == 1.0f ? 1 : 0, [s] { s->lightFacing = -s->lightFacing; });
            break;
        case MenuItem::LightsBack: add(actions.lightsBack); break;
        case MenuItem::Continue: add(actions.resume); break;
        case MenuItem::PauseMenu:
        case MenuItem::ResultMenu: add(actions.backToMain); break;
        }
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
