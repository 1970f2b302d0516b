/*
 * Checks hex encoding in both letter cases, decoding of mixed case, and the two failures, odd
 * length and a bad digit, each of which logs and returns no value.
 */
#include "engine/crypto/Hex.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

TEST(Hex, EncodesTwoDigitsPerByteInEitherCase)
{
    const std::string bytes("\x00\x0A\xAB\xFF\x10", 5);
    EXPECT_EQ(engine::Hex::Encode(bytes), "000AABFF10");
    EXPECT_EQ(engine::Hex::Encode(bytes, engine::HexCase::Lower), "000aabff10");
    EXPECT_EQ(engine::Hex::Encode(""), "");
}

TEST(Hex, DecodesUpperAndLowerCaseDigits)
{
    EXPECT_EQ(engine::Hex::Decode("000aABfF10"), std::string("\x00\x0A\xAB\xFF\x10", 5));
    EXPECT_EQ(engine::Hex::Decode(""), std::string());
}

TEST(Hex, OddLengthLogsAndGivesNothing)
{
    test::LogCapture log;
    EXPECT_EQ(engine::Hex::Decode("ABC"), std::nullopt);
    EXPECT_TRUE(log.Contains("Hex: cannot decode text of odd length 3")) << log.Dump();
}

TEST(Hex, BadDigitLogsItsOffsetAndGivesNothing)
{
    // The texts all have even length, so they get past the length check. Offsets count characters
    // from zero: in "00 1" the space is at 2.
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {"0G", "offset 1"}, {"G0", "offset 0"}, {"00 1", "offset 2"}, {"0x10", "offset 1"}, {"ab-c", "offset 2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        test::LogCapture log;
        EXPECT_EQ(engine::Hex::Decode(c.text), std::nullopt);
        EXPECT_EQ(log.Count(engine::LogType::Warning, std::string("Hex: invalid digit at ") + c.line), 1) << log.Dump();
    }
}
