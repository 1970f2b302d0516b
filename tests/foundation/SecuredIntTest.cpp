#include "foundation/SecuredInt.h"

#include "engine/reflection/ClassInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{

// The mask is private; the field table reads it.
std::int64_t KeyOf(const SecuredInt& aValue)
{
    return SecuredInt::StaticClass().FindField("_key")->get(&aValue).ToInt().value();
}

TEST(SecuredInt, ReadsBackWhatWasWritten)
{
    EXPECT_EQ(SecuredInt().Data(), 0);
    for (const std::int32_t value :
         {5, -5, 0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()})
    {
        SecuredInt masked;
        masked.SetData(value);
        EXPECT_EQ(masked.Data(), value);
    }
}

TEST(SecuredInt, FixedKeyStaysOnceDrawn)
{
    SecuredInt masked(true);
    masked.SetData(1);
    // A drawn key of 0 (one chance in 2^31) leaves the key open for the next write.
    while (KeyOf(masked) == 0)
    {
        masked.SetData(1);
    }
    const std::int64_t key = KeyOf(masked);
    masked.SetData(2);
    masked.SetData(3);
    EXPECT_EQ(KeyOf(masked), key);
    EXPECT_EQ(masked.Data(), 3);
}

TEST(SecuredInt, ValueIsNotKeptInTheClear)
{
    SecuredInt masked;
    masked.SetData(12345);
    const std::int64_t stored = SecuredInt::StaticClass().FindField("_data")->get(&masked).ToInt().value();
    EXPECT_EQ(stored, 12345 ^ KeyOf(masked));
}

} // namespace
