#include <gtest/gtest.h>

#include "Button2.h"
#include "Menu.h"
#include "TestSupport.h"

namespace {

struct Button2Test : ::testing::Test {
    Settings settings;
    MenuActions actions;
    // Activates the option button of that name in the menu, as Return released does.
    static void activate(Menu& m, const std::string& name) {
        while (m.buttons[static_cast<size_t>(m.selected)].get() != m.find(name)) m.handleEvent(keyDown(Key::Down));
        m.handleEvent(keyUp(Key::Return));
    }
};

}  // namespace

TEST_F(Button2Test, GameSpeedStepsWithItsLabelAndComesBackToX1) {
    Menu m("SETTINGS", MenuKind::Settings, Viewport{}, actions, settings);
    const struct {
        const char* label;
        float speed;
    } steps[] = {{"x2", 2}, {"x4", 4}, {"x0.25", 0.25f}, {"x0.5", 0.5f}, {"x1", 1}};
    for (const auto& s : steps) {
        activate(m, "Game Speed");
        EXPECT_EQ(m.find("Game Speed")->label.text(), std::string("Game Speed (") + s.label + ")");
        EXPECT_EQ(settings.gameSpeed, s.speed);
    }
}

TEST_F(Button2Test, SettingsTogglesShowAndChangeTheirValue) {
    Menu m("SETTINGS", MenuKind::Settings, Viewport{}, actions, settings);
    activate(m, "Wireframe");
    EXPECT_EQ(m.find("Wireframe")->label.text(), "Wireframe (ON)");
    EXPECT_TRUE(settings.wireframe);
    activate(m, "Textures");
    EXPECT_EQ(m.find("Textures")->label.text(), "Textures (OFF)");
    EXPECT_FALSE(settings.textures);
    activate(m, "Shade Model");
    EXPECT_EQ(m.find("Shade Model")->label.text(), "Shade Model (FLAT)");
    EXPECT_FALSE(settings.smoothShading);
}

TEST_F(Button2Test, LightColourWrapsAndFacingStartsFront) {
    Menu m("LIGHTS SETTINGS", MenuKind::Lights, Viewport{}, actions, settings);
    EXPECT_EQ(m.find("Light Color")->label.text(), "Light Color (WHITE)");
    EXPECT_EQ(m.find("Light Facing")->label.text(), "Light Facing (FRONT)");
    for (const char* c : {"RED", "GREEN", "BLUE"}) {
        activate(m, "Light Color");
        EXPECT_EQ(m.find("Light Color")->label.text(), std::string("Light Color (") + c + ")");
    }
    EXPECT_EQ(settings.lightColor, LightColor::Blue);
    activate(m, "Light Color");
    EXPECT_EQ(m.find("Light Color")->label.text(), "Light Color (WHITE)");
    EXPECT_EQ(settings.lightColor, LightColor::White);
    activate(m, "Light Facing");
    EXPECT_EQ(m.find("Light Facing")->label.text(), "Light Facing (BACK)");
    EXPECT_EQ(settings.lightFacing, -1.0f);
    activate(m, "Lights");
    EXPECT_FALSE(settings.lights);
    activate(m, "Lights Enable");
    EXPECT_FALSE(settings.lightsEnable);
}

TEST_F(Button2Test, ValueAdvancesBeforeTheActionAndAOneValueListStays) {
    std::string seen;
    Button2* self = nullptr;
    Button2 b("Mode", 0, 0, [&] { seen = self->label.text(); }, kYellow, {"A", "B", "C"}, 5);
    self = &b;
    EXPECT_EQ(b.label.text(), "Mode (C)") << "the index is taken modulo the count";
    b.selected = true;
    b.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(seen, "Mode (A)");
    EXPECT_TRUE(b.toggled);
    Button2 single("One", 0, 0, nullptr, kYellow, {"ONLY"}, 0);
    single.selected = true;
    single.handleEvent(keyUp(Key::Return));
    single.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(single.label.text(), "One (ONLY)");
    b.selected = false;
    b.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(b.value(), "A") << "an unselected button ignores Return";
}
