#pragma once
// The colours and shininess each kind of scene object is lit with.
#include <array>

#include "Assets.h"

struct Material {
    std::array<float, 4> ambient, diffuse, specular;
    float shininess;
};

Material materialOf(ObjectKind kind);
