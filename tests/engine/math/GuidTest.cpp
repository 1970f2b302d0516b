/*
 * Checks the text form and uniqueness of generated identifiers, and which strings the validator
 * accepts.
 */
#include "engine/math/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using engine::Guid;

TEST(Guid, NewGuidIsALowerCaseVersion4DForm)
{
    // 8-4-4-4-12 lower-case hex, version nibble 4, variant nibble 8..b.
    auto isLowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // The set drops duplicates, so a final size of 50 means that no identifier came twice.
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i)
    {
        std::string guid = Guid::NewGuid();
        EXPECT_EQ(guid.size(), 36u);
        for (std::size_t i = 0; i < guid.size(); ++i)
        {
            bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            EXPECT_TRUE(hyphen ? guid[i] == '-' : isLowerHex(guid[i])) << guid << " at " << i;
        }
        // Index 14 opens the third group and index 19 the fourth, just after the hyphens at 13 and
        // 18.
        EXPECT_EQ(guid[14], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        EXPECT_TRUE(Guid::IsValid(guid));
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(Guid, IsValidChecksTheHyphenatedForm)
{
    EXPECT_TRUE(Guid::IsValid(Guid::Empty()));
    // Upper case is accepted, although NewGuid writes lower case.
    EXPECT_TRUE(Guid::IsValid("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_FALSE(Guid::IsValid(""));
    // Refused in turn: no hyphens, a last group of 11 digits, an underscore for the last hyphen,
    // and a letter that is not hex.
    EXPECT_FALSE(Guid::IsValid("0f8fad5bd9cb469fa16570867728950e"));
    EXPECT_FALSE(Guid::IsValid("0f8fad5b-d9cb-469f-a165-70867728950"));
    EXPECT_FALSE(Guid::IsValid("0f8fad5b-d9cb-469f-a165_70867728950e"));
    EXPECT_FALSE(Guid::IsValid("0f8fad5b-d9cb-469f-a165-70867728950g"));
}
