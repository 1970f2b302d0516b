/*
 * Compares the cipher, digest and hex helpers with fixed expected strings. The cipher takes its
 * key and IV from the settings asset, from built-in defaults or from its arguments, and the tests
 * go through each source. A TestWorld is created where an asset must load or a warning is to be
 * counted.
 */
#include "foundation/Encription.h"

#include "engine/scene/Resources.h"

#include "foundation/EncriptionSettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// Expected cipher texts were computed with `openssl enc -des-ede3-cbc -nopad` over the
// zero-padded ASCII bytes; digests with `openssl md5`.
struct CipherCase
{
    const char* data;
    const char* expected;
};

TEST(Encription, SimpleTripleDesUsesTheSharedKeyAndZeroPadding)
{
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
    // The defaults give the same cipher text as the asset, so without this check the test would
    // pass even if the asset had not loaded.
    ASSERT_NE(EncriptionSettings::Instance(), nullptr);
    const CipherCase cases[] = {
        {"", ""},
        {"ABCDEFGH", "C766C75CFF6F0C21"},
        {"ABCDEFGHI", "C766C75CFF6F0C21F21847052C6C4DBB"},
        {"caf\xC3\xA9", "D9E9F6A931830EDC"},
    };
    // Each started block of 8 bytes gives 16 hex digits, so 9 letters give 32. The first 16 match
    // those of the 8-letter case, because in CBC a block does not depend on later ones.
    for (const CipherCase& c : cases)
    {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Encription::SimpleTripleDes(c.data), c.expected);
    }
    // Text is reduced to ASCII before encryption: é takes two bytes in UTF-8 but becomes a single
    // question mark.
    EXPECT_EQ(Encription::SimpleTripleDes("caf\xC3\xA9"), Encription::SimpleTripleDes("caf?"));
}

TEST(Encription, SimpleTripleDesTakesAnExplicitKeyAndIv)
{
    EXPECT_EQ(Encription::SimpleTripleDes("Hello", "abcdefghijklmnopqrstuvwx", "12345678"), "49E9A2A0390B8F43");
}

TEST(Encription, SharedKeyAndIvDefaultWithoutTheSettingsAsset)
{
    // No engine, so no asset can be loaded: the built-in defaults apply.
    EXPECT_EQ(Encription::SimpleTripleDes("ABCDEFGH"), "C766C75CFF6F0C21");
    EXPECT_EQ(Encription::COMMON_KEY(), EncriptionSettings::DEFAULT_COMMON_KEY);
    EXPECT_EQ(Encription::COMMON_IV(), EncriptionSettings::DEFAULT_COMMON_IV);
}

TEST(Encription, SettingsValueOfTheWrongLengthFallsBackWithoutBeingLogged)
{
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
    EncriptionSettings* settings = EncriptionSettings::Instance();
    ASSERT_NE(settings, nullptr);
    settings->COMMON_IV = "short";
    EXPECT_EQ(Encription::COMMON_IV(), EncriptionSettings::DEFAULT_COMMON_IV);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "COMMON_IV must be 8 characters"), 1);
    // The warning may name the setting and the required length, but not the rejected value.
    EXPECT_FALSE(world.Logs().Contains("short"));
}

TEST(Encription, Md5SumIsLowerCaseHexOfTheUtf8Bytes)
{
    const CipherCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"caf\xC3\xA9", "07117fe4a1ebd544965dc19573183da2"},
    };
    for (const CipherCase& c : cases)
    {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Encription::Md5Sum(c.data), c.expected);
    }
}

TEST(Encription, HexHelpersRoundTripAndRefuseOddLength)
{
    test::TestWorld world;
    const std::vector<std::uint8_t> bytes{0x00, 0x0A, 0xFF, 0x7B};
    EXPECT_EQ(Encription::ByteArrayToString(bytes), "000AFF7B");
    EXPECT_EQ(Encription::StringToByteArray("000aff7B"), bytes);
    // Three digits cannot form whole bytes, so the result is empty and one warning is logged.
    // Lower case input is accepted, while output is upper case.
    EXPECT_TRUE(Encription::StringToByteArray("ABC").empty());
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning), 1);
}

} // namespace
