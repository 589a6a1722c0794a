#include <gtest/gtest.h>

TEST(PlayThrough, Placeholder) {}
