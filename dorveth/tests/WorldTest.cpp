#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

#include "Assets.h"
#include "Platform.h"
#include "Spike.h"
#include "World.h"

namespace {

// Counts the looks it is asked to paint, by model, and the textured ones by texture.
struct CountingPainter : EntityPainter {
    std::map<std::string, int> models, textures;
    int looks = 0;
    void paint(const Look& look) override {
        ++looks;
        ++models[look.modelPath];
        if (look.texturePath) ++textures[look.texturePath];
    }
};

bool is(const Obstacle* o, const std::type_info& kind, float x, float y) {
    return typeid(*o) == kind && o->x == x && o->y == y && o->z == 0;
}

}  // namespace

TEST(World, Constants) {
    World w;
    EXPECT_FLOAT_EQ(w.gravity, -71.111115f);
    EXPECT_FLOAT_EQ(w.player->jumpSpeed, 26.666666f);
    EXPECT_FLOAT_EQ(w.baseSpeed, 15.45f);
    EXPECT_EQ(w.speedFactor, 1.0f);
    EXPECT_EQ(w.player->speedFactor, 1.0f);
    EXPECT_EQ(w.spinRate, 240.0f);
    EXPECT_EQ(w.jumpHeight, 5.0f);
    EXPECT_EQ(w.jumpTime, 0.75f);
    EXPECT_EQ(w.distance, 0.0f);
    EXPECT_EQ(w.dt, 0.0f);
    EXPECT_FALSE(w.dead);
    ASSERT_TRUE(w.track);
    EXPECT_EQ(w.track->x, -10.0f);
    EXPECT_EQ(w.track->y, 0.0f);
    EXPECT_EQ(w.player->y, 1.0f);
}

TEST(World, LevelBuckets) {
    World w;
    ASSERT_EQ(w.bucket(19).size(), 1u);
    EXPECT_TRUE(is(w.bucket(19)[0], typeid(Spike), 38, 1));

    const auto& b93 = w.bucket(93);
    ASSERT_EQ(b93.size(), 4u);
    EXPECT_TRUE(is(b93[0], typeid(Platform), 186, 3));
    EXPECT_TRUE(is(b93[1], typeid(Spike), 186, 1));
    EXPECT_TRUE(is(b93[2], typeid(Platform), 186, 7));
    EXPECT_TRUE(is(b93[3], typeid(Spike), 186, 5));

    EXPECT_TRUE(w.bucket(0).empty());
    EXPECT_TRUE(w.bucket(205).empty());
    EXPECT_TRUE(w.bucket(300).empty());
    EXPECT_TRUE(w.bucket(-1).empty());
    EXPECT_EQ(w.bucket(204).size(), 2u);  // the last column, at 408

    int spikes1 = 0, platforms3 = 0, platforms7 = 0, spikes5 = 0, total = 0;
    for (int k = 0; k < World::kBucketCount; ++k)
        for (const Obstacle* o : w.bucket(k)) {
            ++total;
            EXPECT_EQ(o->x, 2.0f * k);
            const bool spike = typeid(*o) == typeid(Spike);
            spikes1 += spike && o->y == 1;
            spikes5 += spike && o->y == 5;
            platforms3 += !spike && o->y == 3;
            platforms7 += !spike && o->y == 7;
        }
    EXPECT_EQ(spikes1, 58);
    EXPECT_EQ(platforms3, 38);
    EXPECT_EQ(platforms7, 8);
    EXPECT_EQ(spikes5, 8);
    EXPECT_EQ(total, 112);
}

TEST(World, BucketsNearTheDistance) {
    EXPECT_EQ(bucketsNear(40), (std::array<int, 2>{20, 20}));
    EXPECT_EQ(bucketsNear(41), (std::array<int, 2>{20, 21}));
    EXPECT_EQ(bucketsNear(0.5f), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(bucketsNear(650), (std::array<int, 2>{325, 325}));  // beyond the level: empty buckets
    World w;
    w.distance = 650;
    w.dt = 0.01f;
    w.player->update(w);
    EXPECT_FALSE(w.dead);
}

TEST(World, EveryEntityPaintsItsLookOnceAndTheInstanceIsKept) {
    World::release();
    World& first = World::instance();
    CountingPainter painter;
    first.player->draw(painter);
    for (int k = 0; k < World::kBucketCount; ++k)
        for (const Obstacle* o : first.bucket(k)) o->draw(painter);
    EXPECT_EQ(painter.looks, 113);
    EXPECT_EQ(painter.models, (std::map<std::string, int>{
                                  {assets::kPlayerModel, 1}, {assets::kSpikeModel, 66}, {assets::kPlatformModel, 46}}));
    EXPECT_EQ(painter.textures,
              (std::map<std::string, int>{{assets::kSpikeTexture, 66}, {assets::kPlatformTexture, 46}}));
    EXPECT_EQ(&World::instance(), &first);
    World::release();
}

TEST(World, WonOnlyPastTheEnd) {
    World w;
    w.distance = 450;
    EXPECT_FALSE(w.won());
    w.distance = 450.001f;
    EXPECT_TRUE(w.won());
}
