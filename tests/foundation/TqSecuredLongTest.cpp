#include "foundation/TqSecuredLong.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace
{

using Tq_GameplayFramework::Support::TqSecuredLong;

TEST(TqSecuredLong, XmlTextIsKeyCommaMaskedData)
{
    const TqSecuredLong value(100, 7);
    EXPECT_EQ(value.WriteXmlText(), "7,99");

    TqSecuredLong read;
    ASSERT_TRUE(read.ReadXmlText("7,99"));
    EXPECT_EQ(read.Data(), 100);
    EXPECT_EQ(read.WriteXmlText(), "7,99");
    EXPECT_TRUE(read.ReadXmlText("-3, -9"));
    EXPECT_EQ(read.Data(), -3 ^ -9);
}

TEST(TqSecuredLong, MalformedXmlTextKeepsTheValue)
{
    TqSecuredLong value(42);
    for (const char* text : {"", "7", "7;99", "x,99", "7,99z", ",", "7,99,1"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(value.ReadXmlText(text));
        EXPECT_EQ(value.Data(), 42);
    }
}

TEST(TqSecuredLong, KeyIsNeverZeroAndWritesKeepIt)
{
    TqSecuredLong value;
    EXPECT_EQ(value.Data(), 0);
    const std::string before = value.WriteXmlText();
    EXPECT_NE(before.substr(0, before.find(',')), "0");
    value.SetData(9);
    EXPECT_EQ(value.WriteXmlText().substr(0, before.find(',')), before.substr(0, before.find(',')));
    EXPECT_EQ(static_cast<std::int64_t>(value), 9);
}

TEST(TqSecuredLong, SumHasThePlainSumAndWrapsOnOverflow)
{
    const TqSecuredLong sum = TqSecuredLong(3) + TqSecuredLong(4);
    EXPECT_EQ(sum.Data(), 7);
    const TqSecuredLong wrapped = TqSecuredLong(std::numeric_limits<std::int64_t>::max()) + TqSecuredLong(1);
    EXPECT_EQ(wrapped.Data(), std::numeric_limits<std::int64_t>::min());
}

} // namespace
