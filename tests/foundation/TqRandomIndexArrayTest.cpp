#include "foundation/TqRandomIndexArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

using TqPlugin::TqPattern::TqRandomIndexArray;

std::vector<int> NextIndices(TqRandomIndexArray& aArray, int aCount)
{
    std::vector<int> indices;
    for (int i = 0; i < aCount; ++i)
    {
        indices.push_back(aArray.GetNextIndex());
    }
    return indices;
}

TEST(TqRandomIndexArray, EachRoundIsOnePermutationRepeated)
{
    constexpr int CAPACITY = 7;
    TqRandomIndexArray array(CAPACITY);
    std::vector<int> round = NextIndices(array, CAPACITY);
    const std::vector<int> again = NextIndices(array, CAPACITY);
    EXPECT_EQ(again, round);

    std::vector<int> expected(CAPACITY);
    std::iota(expected.begin(), expected.end(), 0);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, expected);
}

TEST(TqRandomIndexArray, SmallCapacities)
{
    TqRandomIndexArray single(1);
    EXPECT_EQ(NextIndices(single, 3), (std::vector<int>{0, 0, 0}));
    TqRandomIndexArray empty(0);
    EXPECT_EQ(empty.GetNextIndex(), -1);
}

} // namespace
