#pragma once
// The render settings the keys of a run change and every game frame is drawn with.
#include "Tuning.h"

// The side view centred ahead of the player, the view from behind, the mouse-turned view.
enum class CameraMode { Side, Behind, Free };

struct Settings {
    bool textures = true;
    bool wireframe = false;
    bool smoothShading = false;  // GL_SMOOTH, else GL_FLAT
    CameraMode cameraMode = CameraMode::Side;
    int lightIndex = 0;                 // which of the three lights is on
    int speedIndex = kStartSpeedIndex;  // into kSpeedTable
    float yaw = 0.0f;                   // degrees, free camera only
    float pitch = 0.0f;
};
