#include <gtest/gtest.h>

#include "Spike.h"
#include "World.h"

TEST(Spike, OutlineIsATriangleWithTheApexOnTop) {
    const Outline spike = Spike(38, 1, 0).outline();
    const Outline wantSpike = {{38, 2}, {39, 0}, {37, 0}};
    ASSERT_EQ(spike.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spike[i].x, wantSpike[i].x);
        EXPECT_EQ(spike[i].y, wantSpike[i].y);
    }
}

TEST(Spike, OnlyTheBackSlopeKills) {
    struct Case {
        float x, y;
        bool dead;
    } cases[] = {
        {36.5f, 1, false},  // front edge crosses the near slope only
        {37.2f, 1, true},   // front edge reaches the back slope
        {38, 2.9f, true},   // bottom edge comes down onto the apex
        {38, 4.5f, false},  // clear above
        {34, 1, false},     // clear in front
    };
    for (const Case& c : cases) {
        World w;
        Spike spike(38, 1, 0);
        w.player->x = c.x;
        w.player->y = c.y;
        spike.collide(*w.player, w);
        EXPECT_EQ(w.dead, c.dead) << "player at " << c.x << ", " << c.y;
    }
}
