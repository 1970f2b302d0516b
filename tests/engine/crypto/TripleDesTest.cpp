/*
 * Checks Triple DES in CBC mode against OpenSSL results, through a text call that returns
 * upper-case hex and byte calls that return optionals. Input is filled with zero bytes to whole
 * 8-byte blocks before encryption, and decryption leaves that padding in place. Refused keys, IVs
 * and cipher texts are logged as well as returned as failures.
 */
#include "engine/crypto/TripleDes.h"

#include "engine/crypto/Hex.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A test key of our own; the game's key lives in settings.
constexpr std::string_view KEY = "TestKey-For-Unit-Tests!!";
// Eight bytes, one cipher block; the key above has 24, three DES keys of eight.
constexpr std::string_view IV = "iv-8byte";

struct CipherCase
{
    std::string plain;
    const char* cipherHex;
};

// Expected values from `openssl enc -des-ede3-cbc -K <key hex> -iv <iv hex> -nopad` on the
// input zero-padded by hand.
const CipherCase CIPHER_CASES[] = {
    {"abc", "A4DB7F6EC071998C"},
    {"snowfall", "8838B97AFA460AFB"},
    {"snowfall!", "8838B97AFA460AFB7044AD7C4BCB9E76"},
    {"user@example.com|12345", "2822E60EDE9D7DCBE8D30CB395B9E3747BBDF991C80DD7F9"},
};

// Throws if the text is not valid hex, so a mistyped vector fails the test.
std::string FromHex(std::string_view aHex)
{
    return engine::Hex::Decode(aHex).value();
}

} // namespace

TEST(TripleDes, EncryptsTextToUpperHexAsOpenSslDoes)
{
    for (const CipherCase& c : CIPHER_CASES)
    {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(engine::TripleDes::EncryptTextToHex(c.plain, KEY, IV), c.cipherHex);
    }
}

TEST(TripleDes, PadsToWholeBlocksWithoutAddingABlockWhenAligned)
{
    // 8 bytes fill one block, which is 16 hex digits; 9 bytes need a second block, hence 32.
    EXPECT_EQ(engine::TripleDes::EncryptTextToHex("12345678", KEY, IV).size(), 16u);
    EXPECT_EQ(engine::TripleDes::EncryptTextToHex("123456789", KEY, IV).size(), 32u);
    EXPECT_EQ(engine::TripleDes::ZeroPad("abc"), std::string("abc\0\0\0\0\0", 8));
    EXPECT_EQ(engine::TripleDes::ZeroPad("snowfall"), "snowfall");
}

TEST(TripleDes, EmptyInputGivesEmptyOutput)
{
    EXPECT_EQ(engine::TripleDes::EncryptTextToHex("", KEY, IV), "");
    // Empty input is a success with an empty string, not a missing value.
    EXPECT_EQ(engine::TripleDes::Encrypt("", KEY, IV), std::string());
    EXPECT_EQ(engine::TripleDes::Decrypt("", KEY, IV), std::string());
}

TEST(TripleDes, NonAsciiLetterIsEncryptedAsQuestionMark)
{
    // "Café" with a two-byte é: one code point, one "?".
    EXPECT_EQ(engine::TripleDes::EncryptTextToHex("Caf\xC3\xA9", KEY, IV), "1EE446A05FC559E2");
    // The same cipher text as above shows that the letter is replaced before encryption.
    EXPECT_EQ(engine::TripleDes::EncryptTextToHex("Caf?", KEY, IV), "1EE446A05FC559E2");
}

TEST(TripleDes, DecryptReturnsTheZeroPaddedPlainBytes)
{
    for (const CipherCase& c : CIPHER_CASES)
    {
        SCOPED_TRACE(c.plain);
        // Decrypting the first case gives "abc" followed by five zero bytes, so the expected value
        // is padded too.
        EXPECT_EQ(engine::TripleDes::Decrypt(FromHex(c.cipherHex), KEY, IV), engine::TripleDes::ZeroPad(c.plain));
    }
}

TEST(TripleDes, ByteApiTakesArbitraryBytes)
{
    const std::string plain("\x00\xFF\x80\x7F", 4);
    const std::optional<std::string> cipher = engine::TripleDes::Encrypt(plain, KEY, IV);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), engine::TripleDes::BLOCK_SIZE);
    EXPECT_EQ(engine::TripleDes::Decrypt(*cipher, KEY, IV), engine::TripleDes::ZeroPad(plain));
}

TEST(TripleDes, BadKeyOrIvSizeLogsAndGivesNothing)
{
    test::LogCapture log;
    // A 16-byte key is refused, so the two-key form of Triple DES is not accepted.
    EXPECT_EQ(engine::TripleDes::Encrypt("abc", KEY.substr(0, 16), IV), std::nullopt);
    EXPECT_EQ(engine::TripleDes::Decrypt(std::string(8, 'x'), KEY, "short"), std::nullopt);
    // The text call has no optional to return and reports the failure as an empty string.
    EXPECT_EQ(engine::TripleDes::EncryptTextToHex("abc", "", IV), "");
    EXPECT_EQ(log.Count(engine::LogType::Error, "TripleDes: key must be 24 bytes and IV 8 bytes"), 3) << log.Dump();
}

TEST(TripleDes, WeakKeyIsRefused)
{
    test::LogCapture log;
    // First and second DES keys differ only in their parity bits.
    EXPECT_EQ(engine::TripleDes::Encrypt("abc", "ABCDEFGH@CBEDGFIabcdefgh", IV), std::nullopt);
    // Here the second and third keys are the same, while the case above pairs the first and
    // second.
    EXPECT_EQ(engine::TripleDes::Encrypt("abc", "abcdefghABCDEFGHABCDEFGH", IV), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Error, "TripleDes: weak key"), 2) << log.Dump();
}

TEST(TripleDes, CipherTextOfPartialBlockIsRefused)
{
    test::LogCapture log;
    EXPECT_EQ(engine::TripleDes::Decrypt("1234567", KEY, IV), std::nullopt);
    EXPECT_TRUE(log.Contains("TripleDes: cipher text of 7 bytes is not whole blocks")) << log.Dump();
}
