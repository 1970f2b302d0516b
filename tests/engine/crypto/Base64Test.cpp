/*
 * Checks Base64 encoding and decoding against published vectors, raw bytes, text with whitespace
 * and malformed text. Decoding gives an optional, so a failure differs from an empty result.
 */
#include "engine/crypto/Base64.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct Base64Case
{
    const char* bytes;
    const char* text;
};

// RFC 4648, section 10.
constexpr Base64Case RFC_4648_VECTORS[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

} // namespace

TEST(Base64, EncodesAndDecodesRfc4648Vectors)
{
    for (const Base64Case& c : RFC_4648_VECTORS)
    {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(engine::Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(engine::Base64::Decode(c.text), std::string(c.bytes));
    }
}

TEST(Base64, RoundTripsBinaryBytes)
{
    // The explicit length is needed because the first byte is zero, which would otherwise end the
    // string at once.
    const std::string bytes("\x00\xFF\xFE\x80\x01", 5);
    EXPECT_EQ(engine::Base64::Encode(bytes), "AP/+gAE=");
    EXPECT_EQ(engine::Base64::Decode("AP/+gAE="), bytes);
}

TEST(Base64, IgnoresWhitespace)
{
    EXPECT_EQ(engine::Base64::Decode(" Zm9v\r\nYmFy\t"), std::string("foobar"));
}

TEST(Base64, InvalidTextLogsAndGivesNothing)
{
    // Covers a length that is not a multiple of four, a foreign character, misplaced or excess
    // padding, and non-ASCII bytes.
    const char* const invalid[] = {"Zm9", "Zm9v!mFy", "Zg=a", "Z===", "====", "Zm=v", "Zm9vYmFy=", "\xC3\xA9\xC3\xA9"};
    for (const char* text : invalid)
    {
        SCOPED_TRACE(text);
        test::LogCapture log;
        EXPECT_EQ(engine::Base64::Decode(text), std::nullopt);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Base64: text is not valid Base64"), 1) << log.Dump();
    }
}
