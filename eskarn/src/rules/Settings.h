#pragma once
// The settings the pause menu's panel and the playing keys change.

enum class Speed { Normal, Fast, Slow };
// Where the two lights stand: over the level's two ends, beside the player, or circling
// with the scroll in a cycling colour.
enum class LightMode { LevelEnds, Player, Cycling };

struct Settings {
    Speed speed = Speed::Normal;
    bool texturesOn = true;
    bool wireframe = false;    // polygons as lines
    bool flatShading = false;  // GL_FLAT instead of GL_SMOOTH
    bool lightingOn = true;
    LightMode lightMode = LightMode::LevelEnds;
};

// LevelEnds -> Player -> Cycling -> LevelEnds.
LightMode next(LightMode mode);
