#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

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
    EXPECT_EQ(w.gravity, kGravity);
    EXPECT_EQ(w.player->jumpSpeed, kJumpSpeed);
    EXPECT_EQ(w.baseSpeed, kBaseSpeed);
    EXPECT_EQ(w.speedFactor, kSpeedTable[kStartSpeedIndex]);
    EXPECT_EQ(w.player->speedFactor, kSpeedTable[kStartSpeedIndex]);
    EXPECT_EQ(w.spinRate, kSpinRate);
    EXPECT_EQ(w.jumpHeight, kJumpHeight);
    EXPECT_EQ(w.jumpTime, kJumpTime);
    EXPECT_EQ(w.distance, 0.0f);
    EXPECT_EQ(w.dt, 0.0f);
    EXPECT_FALSE(w.dead);
    ASSERT_TRUE(w.track);
    EXPECT_EQ(w.track->x, -10.0f);
    EXPECT_EQ(w.track->y, 0.0f);
    EXPECT_EQ(w.player->y, 0.5f * kPlayerSize);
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

// Each kind's files and the texture coordinates its face corners get in turn.
TEST(World, TheLookOfEachKind) {
    struct Case {
        Look look;
        const char* model;
        const char* texture;
        float texU[4], texV[4];
    } cases[] = {
        {Platform(134, 3, 0).look(), assets::kPlatformModel, assets::kPlatformTexture, {1, 1, 0, 0}, {0, 1, 1, 0}},
        {Spike(38, 1, 0).look(), assets::kSpikeModel, assets::kSpikeTexture, {1, 0.5f, 0, 0.5f}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.look.modelPath, c.model);
        EXPECT_STREQ(c.look.texturePath, c.texture);
        ASSERT_TRUE(c.look.texU && c.look.texV) << c.model;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c.look.texU[k], c.texU[k]) << c.model << " corner " << k;
            EXPECT_EQ(c.look.texV[k], c.texV[k]) << c.model << " corner " << k;
        }
    }
    const Look player = World().player->look();
    EXPECT_STREQ(player.modelPath, assets::kPlayerModel);
    EXPECT_EQ(player.texturePath, nullptr);
    EXPECT_EQ(player.texU, nullptr);
}

// The whole level, obstacle by obstacle in insertion order: each row of the layout is one
// stack repeated at every even x of its range.
TEST(World, TheWholeLevelLayout) {
    struct Row {
        int from, to, stack;  // 1: a spike; 2: a platform over a spike; 4: two of those stacked
    } rows[] = {
        {38, 42, 1},   {64, 66, 1},   {74, 76, 1},   {96, 100, 1},  {134, 140, 2}, {156, 162, 2},
        {180, 184, 2}, {186, 192, 4}, {194, 200, 2}, {246, 250, 1}, {272, 274, 1}, {282, 284, 1},
        {304, 308, 1}, {342, 348, 2}, {364, 370, 2}, {388, 392, 2}, {394, 400, 4}, {402, 408, 2},
    };
    struct Placed {
        bool spike;
        float x, y;
    };
    std::vector<Placed> want;
    for (const Row& r : rows)
        for (int x = r.from; x <= r.to; x += 2) {
            const float fx = static_cast<float>(x);
            if (r.stack == 1) want.push_back({true, fx, 1});
            if (r.stack >= 2) want.insert(want.end(), {{false, fx, 3}, {true, fx, 1}});
            if (r.stack == 4) want.insert(want.end(), {{false, fx, 7}, {true, fx, 5}});
        }
    World w;
    size_t at = 0;
    for (int k = 0; k < World::kBucketCount; ++k)
        for (const Obstacle* o : w.bucket(k)) {
            ASSERT_LT(at, want.size()) << "more obstacles than the layout has, from bucket " << k;
            const Placed& p = want[at++];
            EXPECT_TRUE(is(o, p.spike ? typeid(Spike) : typeid(Platform), p.x, p.y))
                << "obstacle " << at - 1 << " in bucket " << k << ": want " << (p.spike ? "spike" : "platform")
                << " at " << p.x << ", " << p.y << "; got " << o->x << ", " << o->y;
        }
    EXPECT_EQ(at, want.size());
}
