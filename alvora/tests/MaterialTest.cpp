#include <gtest/gtest.h>

#include "Material.h"

TEST(Material, EveryKindOfObjectHasItsColours) {
    using C = std::array<float, 4>;
    struct Case {
        ObjectKind kind;
        C ambient, diffuse, specular;
        float shininess;
    } cases[] = {
        {ObjectKind::Cube, {0.4f, 0.4f, 0.4f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, 255},
        {ObjectKind::LevelSection, {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 55},
        {ObjectKind::LevelEndSection, {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 55},
        {ObjectKind::Obstacle, {0.05f, 0.05f, 0.05f, 1}, {0.4f, 0.4f, 0.6f, 1}, {0.2f, 0.2f, 0.3f, 1}, 50},
        {ObjectKind::Platform, {0.2f, 0.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 55},
    };
    ASSERT_EQ(std::size(cases), std::size(assets::kAllObjectKinds));
    for (const Case& c : cases) {
        const Material m = materialOf(c.kind);
        const std::string kind = assets::modelName(c.kind);
        EXPECT_EQ(m.ambient, c.ambient) << kind;
        EXPECT_EQ(m.diffuse, c.diffuse) << kind;
        EXPECT_EQ(m.specular, c.specular) << kind;
        EXPECT_EQ(m.shininess, c.shininess) << kind;
    }
}
