#include "foundation/TqSerializableQuaternion.h"

#include <gtest/gtest.h>

namespace
{

TEST(TqSerializableQuaternion, StoresComponentsUnnormalisedAtItsFactor)
{
    TqSerializableQuaternion stored(2);
    EXPECT_FLOAT_EQ(stored.Factor(), 20.0f);
    // 0.125 × 20 = 2.5 rounds to 2 and 0.375 × 20 = 7.5 to 8: halves go to the even neighbour.
    stored.SetValue({0.125f, 0.375f, -1.0f, 3.0f});
    EXPECT_EQ(stored.x, 2);
    EXPECT_EQ(stored.y, 8);
    EXPECT_EQ(stored.z, -20);
    EXPECT_EQ(stored.w, 60);

    const engine::Quaternion read = stored.Value();
    EXPECT_FLOAT_EQ(read.x, 0.1f);
    EXPECT_FLOAT_EQ(read.w, 3.0f);
}

TEST(TqSerializableQuaternion, ZeroDecimalsReadZeros)
{
    TqSerializableQuaternion stored(0);
    stored.SetValue({0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(stored.w, 0);
    EXPECT_EQ(stored.Value().w, 0.0f);
}

} // namespace
