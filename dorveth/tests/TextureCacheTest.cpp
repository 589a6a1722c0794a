#include <gtest/gtest.h>

#include <string>

#include "TextureCache.h"

TEST(TextureCache, LoadsEachPathOnce) {
    TextureCache cache;
    int loads = 0;
    unsigned next = 7;
    auto load = [&](const std::string&) {
        ++loads;
        return next++;
    };
    EXPECT_FALSE(cache.holds("../assets/slab.png"));
    const unsigned a = cache.get("../assets/slab.png", load);
    EXPECT_EQ(cache.get("../assets/slab.png", load), a);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(cache.get("../assets/stone.jpg", load), a);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(cache.holds("../assets/slab.png"));
}
