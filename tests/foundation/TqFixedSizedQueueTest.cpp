#include "foundation/TqFixedSizedQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using TqPlugin::TqPattern::TqFixedSizedQueue;

TEST(TqFixedSizedQueue, KeepsTheNewestItemsInOrder)
{
    TqFixedSizedQueue<int> queue(3);
    for (int i = 1; i <= 5; ++i)
    {
        queue.Enqueue(i);
    }
    EXPECT_EQ(static_cast<const std::vector<int>&>(queue), (std::vector<int>{3, 4, 5}));

    queue.SetSize(1);
    queue.Enqueue(6);
    EXPECT_EQ(static_cast<const std::vector<int>&>(queue), std::vector<int>{6});
}

TEST(TqFixedSizedQueue, NegativeSizeKeepsNothing)
{
    TqFixedSizedQueue<int> queue(-1);
    queue.Enqueue(1);
    EXPECT_TRUE(queue.empty());
}

} // namespace
