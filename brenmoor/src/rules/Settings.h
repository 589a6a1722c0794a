#pragma once
// The seven render settings that the settings screen and the playing keys change.

enum class Speed { Slow, Normal, Fast };
enum class LightDirection { A, B };  // the two light positions
enum class LightColour { White, Cyan, Yellow };

struct Settings {
    Speed speed = Speed::Normal;
    bool wireframe = false;
    bool textures = true;
    bool smooth = true;  // smooth shading; flat when false
    bool lighting = true;
    LightDirection lightDirection = LightDirection::A;
    LightColour lightColour = LightColour::White;
};

// Each cycles to the next value, after the last back to the first.
Speed next(Speed speed);
LightDirection next(LightDirection direction);
LightColour next(LightColour colour);
