/*
 * Checks that a secured number is written masked: its text is the key, a comma and the value XORed
 * with the key.
 */
#include "framework_later/support/TqSecuredLong.h"

#include "framework_later/support/TqXMLSerialization.h"

#include <gtest/gtest.h>

namespace
{

using TqGameplay::Support::TqSecuredLong;

TEST(TqGameplaySecuredLong, MasksUnderADrawnKeyAndRoundTripsItsText)
{
    // A key of 0 asks for a drawn one, from 1 to 2147483646. As it is not zero, the masked number
    // in the text cannot be 42.
    TqSecuredLong drawn(42, 0);
    EXPECT_EQ(drawn.Data(), 42);
    const std::string drawnText = drawn.WriteXmlText();
    const long long key = std::stoll(drawnText.substr(0, drawnText.find(',')));
    EXPECT_GE(key, 1);
    EXPECT_LE(key, 2147483646);
    EXPECT_NE(drawnText, std::to_string(key) + ",42");

    TqSecuredLong written(1, 11);
    written.SetData(7);
    EXPECT_EQ(written.WriteXmlText(), "11," + std::to_string(7 ^ 11));

    TqSecuredLong read;
    // Key 5 and masked 3 give 3 ^ 5 = 6.
    ASSERT_TRUE(read.ReadXmlText("5,3"));
    EXPECT_EQ(static_cast<std::int64_t>(read), 6);
    for (const char* bad : {"53", "5,x", ",3", "5,3,1"})
    {
        // Text that does not parse leaves the 6 read before in place.
        EXPECT_FALSE(read.ReadXmlText(bad)) << bad;
        EXPECT_EQ(read.Data(), 6) << bad;
    }

    const TqSecuredLong sum = TqSecuredLong(40) + TqSecuredLong(2);
    EXPECT_EQ(sum.Data(), 42);
}

} // namespace
