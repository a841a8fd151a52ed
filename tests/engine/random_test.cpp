/*
 * Draws 200 numbers from a fixed seed and expects all four values from -1 to 2, no others.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, ReachesBothEndsOfARangeAndNothingBeyond)
{
    Random random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.between(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

} // namespace
} // namespace engine
