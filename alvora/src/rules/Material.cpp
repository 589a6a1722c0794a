#include "Material.h"

Material materialOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Cube: return {{0.4f, 0.4f, 0.4f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, 255};
    case ObjectKind::LevelSection:
    case ObjectKind::LevelEndSection: return {{0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 55};
    case ObjectKind::Obstacle: return {{0.05f, 0.05f, 0.05f, 1}, {0.4f, 0.4f, 0.6f, 1}, {0.2f, 0.2f, 0.3f, 1}, 50};
    // The only ambient whose alpha is not 1.
    case ObjectKind::Platform: return {{0.2f, 0.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 55};
    }
    return {};
}
