#include "foundation/TqSerializableVector3.h"

#include <gtest/gtest.h>

namespace
{

TEST(TqSerializableVector3, StoresComponentsTimesDecimalsTimesTenRoundedHalfToEven)
{
    TqSerializableVector3 stored;
    stored.SetValue({1.25f, -0.5f, 2.0f});
    EXPECT_EQ(stored.x, 38);
    EXPECT_EQ(stored.y, -15);
    EXPECT_EQ(stored.z, 60);

    const engine::Vector3 read = stored.Value();
    EXPECT_FLOAT_EQ(read.x, 38.0f / 30.0f);
    EXPECT_FLOAT_EQ(read.y, -0.5f);
    EXPECT_FLOAT_EQ(read.z, 2.0f);
}

TEST(TqSerializableVector3, ZeroDecimalsStoreAndReadZeros)
{
    TqSerializableVector3 stored(0);
    stored.SetValue({1.0f, -2.0f, 3.0f});
    EXPECT_EQ(stored.x, 0);
    EXPECT_EQ(stored.z, 0);
    const engine::Vector3 read = stored.Value();
    EXPECT_EQ(read.x, 0.0f);
    EXPECT_EQ(read.y, 0.0f);
    EXPECT_EQ(read.z, 0.0f);
}

} // namespace
