/*
 * Compares MD5 digests with published and precomputed values, in both forms the class offers:
 * lower-case hex text and raw bytes.
 */
#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

namespace
{

struct DigestCase
{
    const char* text;
    const char* hex;
};

// The test suite of RFC 1321, appendix A.5.
constexpr DigestCase RFC_1321_SUITE[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

} // namespace

TEST(Md5, MatchesRfc1321SuiteAsLowerHex)
{
    for (const DigestCase& c : RFC_1321_SUITE)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Md5::HexDigest(c.text), c.hex);
    }
}

TEST(Md5, HashesTheUtf8BytesOfText)
{
    // "é" as UTF-8 (C3 A9); value from `printf '\xc3\xa9' | md5sum`.
    EXPECT_EQ(engine::Md5::HexDigest("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(Md5, DigestIsSixteenRawBytes)
{
    const std::string digest = engine::Md5::Digest("abc");
    // Must hold before the indexing below, which reads up to byte 15.
    ASSERT_EQ(digest.size(), engine::Md5::DIGEST_SIZE);
    // The first and last bytes of the "abc" digest listed above, 90 and 72. The cast matters where
    // char is signed, as 0x90 would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(digest[0]), 0x90);
    EXPECT_EQ(static_cast<unsigned char>(digest[15]), 0x72);
}
