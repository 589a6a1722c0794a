#include "OverlayLayout.h"

#include "World.h"

float progressBarRight(float distance) {
    return kProgressPlace.x0 + kProgressPlace.width() * (distance / World::kEndDistance);
}

namespace {
int clampIndex(int i) { return i == 0 || i == 1 ? i : 2; }
const char* onOff(bool on) { return on ? assets::kYes : assets::kNo; }
}  // namespace

std::array<ImageQuad, kIndicatorCount> pausePanelIndicators(const Settings& s) {
    PixelRect speed = slot(Indicator::Speed);
    speed.x1 -= kSpeedIndicatorStep * static_cast<float>(2 - s.speedIndex);
    return {{
        {assets::kSpeed[clampIndex(s.speedIndex)], speed, 0},
        {onOff(s.textures), slot(Indicator::Textures), 0},
        {onOff(s.wireframe), slot(Indicator::Wireframe), 0},
        {onOff(s.smoothShading), slot(Indicator::SmoothShading), 0},
        {assets::kNumber[clampIndex(s.lightIndex)], slot(Indicator::Light), 0},
        {assets::kNumber[static_cast<int>(s.cameraMode)], slot(Indicator::Camera), 0},
    }};
}
