/*
 * Checks that ByteReader gets back what ByteWriter put, in the same order, and that it turns down
 * a count over the caller's bound or beyond the bytes present.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ByteStream.h"

using hexabound::ByteReader;
using hexabound::ByteWriter;

TEST(ByteStream, ReadsBackWhatWasWritten) {
    ByteWriter w;
    w.put(std::uint32_t{7});
    w.putVector(std::vector<float>{1.5f, -2.f, 3.25f});
    w.putString("mesh");
    ByteReader r(w.bytes());
    std::uint32_t n = 0;
    std::vector<float> v;
    std::string s;
    ASSERT_TRUE(r.get(n));
    ASSERT_TRUE(r.getVector(v, 3));
    ASSERT_TRUE(r.getString(s, 16));
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(v, (std::vector<float>{1.5f, -2.f, 3.25f}));
    EXPECT_EQ(s, "mesh");
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteStream, NeverReadsPastTheEndOrPastABound) {
    ByteWriter w;
    w.putVector(std::vector<std::uint16_t>{1, 2, 3, 4});
    const std::string whole = w.bytes();
    std::vector<std::uint16_t> v;
    EXPECT_FALSE(ByteReader(whole).getVector(v, 3)) << "more than the bound";
    // The count of 4 is still whole, but the last 16-bit element has lost a byte.
    const std::string cut = whole.substr(0, whole.size() - 1);
    ByteReader r(cut);
    EXPECT_FALSE(r.getVector(v, 4)) << "fewer bytes than the count says";
    // The vector's count comes first, as 64 bits, so reading it now shows that the failed call
    // consumed nothing.
    std::uint64_t count = 0;
    EXPECT_TRUE(r.get(count)) << "a failed read leaves the reader where it was";
    EXPECT_EQ(count, 4u);

    ByteWriter claim;
    // The bound passed below is the largest size_t, so only the lack of bytes can refuse this
    // count.
    claim.put(std::uint64_t{1} << 62);
    std::string s;
    EXPECT_FALSE(ByteReader(claim.bytes()).getString(s, std::size_t(-1))) << "a count no bytes back";
    std::uint32_t x = 0;
    EXPECT_FALSE(ByteReader(std::string("ab")).get(x));
}
