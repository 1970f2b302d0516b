#include "foundation/SecuredLong.h"

#include "engine/reflection/ClassInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{

std::int64_t KeyOf(const SecuredLong& aValue)
{
    return SecuredLong::StaticClass().FindField("_key")->get(&aValue).ToInt().value();
}

TEST(SecuredLong, ReadsBackWhatWasWrittenUnderA31BitKey)
{
    for (const std::int64_t value : {std::int64_t{5}, std::int64_t{-5}, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()})
    {
        SecuredLong masked;
        masked.SetData(value);
        EXPECT_EQ(masked.Data(), value);
        EXPECT_GE(KeyOf(masked), 0);
        EXPECT_LT(KeyOf(masked), std::numeric_limits<std::int32_t>::max());
    }
}

TEST(SecuredLong, FixedKeyStaysOnceDrawn)
{
    SecuredLong masked(true);
    masked.SetData(1);
    while (KeyOf(masked) == 0)
    {
        masked.SetData(1);
    }
    const std::int64_t key = KeyOf(masked);
    masked.SetData(std::int64_t{1} << 40);
    EXPECT_EQ(KeyOf(masked), key);
    EXPECT_EQ(masked.Data(), std::int64_t{1} << 40);
}

} // namespace
