#include "OverlayLayout.h"

#include "World.h"

float progressBarRight(float distance) { return 400.0f + 230.0f * (distance / World::kEndDistance); }

namespace {
int clampIndex(int i) { return i == 0 || i == 1 ? i : 2; }
const char* onOff(bool on) { return on ? assets::kYes : assets::kNo; }
}  // namespace

std::array<ImageQuad, 6> pausePanelIndicators(const Settings& s) {
    return {{
        {assets::kSpeed[clampIndex(s.speedIndex)], 195, 210.0f + 11.0f * s.speedIndex, 75, 101},
        {onOff(s.textures), 195, 221, 44, 70},
        {onOff(s.wireframe), 195, 221, 6, 32},
        {onOff(s.smoothShading), 591, 617, 75, 101},
        {assets::kNumber[clampIndex(s.lightIndex)], 428, 454, 44, 70},
        {assets::kNumber[static_cast<int>(s.cameraMode)], 428, 454, 6, 32},
    }};
}
