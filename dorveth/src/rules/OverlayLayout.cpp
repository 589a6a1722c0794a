#include "OverlayLayout.h"

#include "World.h"

float progressBarRight(float distance) { return 400.0f + 230.0f * (distance / World::kEndDistance); }

namespace {
int clampIndex(int i) { return i == 0 || i == 1 ? i : 2; }
const char* onOff(bool on) { return on ? assets::kYes : assets::kNo; }
}  // namespace

std::array<ImageQuad, 6> pausePanelIndicators(bool wireframe, bool textures, int speedIndex,
                                              bool smoothShading, int lightIndex, CameraMode cameraMode) {
    return {{
        {assets::kSpeed[clampIndex(speedIndex)], 195, 210.0f + 11.0f * speedIndex, 75, 101},
        {onOff(textures), 195, 221, 44, 70},
        {onOff(wireframe), 195, 221, 6, 32},
        {onOff(smoothShading), 591, 617, 75, 101},
        {assets::kNumber[clampIndex(lightIndex)], 428, 454, 44, 70},
        {assets::kNumber[static_cast<int>(cameraMode)], 428, 454, 6, 32},
    }};
}
