/*
 * Checks that language codes convert to and from their stored numbers and their names, and that
 * values outside the list are refused. One table drives the checks in both directions, so a code
 * added there is tested for number, name and both lookups.
 */
#include "engine/localization/LanguageCode.h"

#include <gtest/gtest.h>

namespace
{

struct CodeCase
{
    engine::LanguageCode code;
    int number;
    const char* name;
};

// The numbers are the saved profile's; changing one breaks every stored profile.
constexpr CodeCase CODE_CASES[] = {
    {engine::LanguageCode::N, 0, "N"},     {engine::LanguageCode::EN, 25, "EN"}, {engine::LanguageCode::FR, 34, "FR"},
    {engine::LanguageCode::DE, 22, "DE"},  {engine::LanguageCode::ES, 27, "ES"}, {engine::LanguageCode::IT, 53, "IT"},
    {engine::LanguageCode::RU, 98, "RU"},  {engine::LanguageCode::PT, 93, "PT"}, {engine::LanguageCode::KO, 64, "KO"},
    {engine::LanguageCode::ZH, 141, "ZH"}, {engine::LanguageCode::JA, 56, "JA"},
};

} // namespace

TEST(LanguageCode, NumbersAndNamesMatchTheStoredProfileValues)
{
    for (const CodeCase& c : CODE_CASES)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.code), c.number);
        EXPECT_EQ(engine::LanguageCodeName(c.code), c.name);
        EXPECT_EQ(engine::LanguageCodeFromName(c.name), c.code);
        EXPECT_EQ(engine::LanguageCodeFromNumber(c.number), c.code);
    }
}

TEST(LanguageCode, NamesAreReadInAnyLetterCase)
{
    EXPECT_EQ(engine::LanguageCodeFromName("fr"), engine::LanguageCode::FR);
    EXPECT_EQ(engine::LanguageCodeFromName("zH"), engine::LanguageCode::ZH);
}

TEST(LanguageCode, UnknownNamesAndNumbersHaveNoCode)
{
    // The whole name has to match: a prefix, a longer word and a trailing space are refused, with
    // no trimming.
    for (const char* name : {"NL", "", "E", "ENG", "EN "})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::LanguageCodeFromName(name), std::nullopt);
    }
    // 24 and 26 sit on either side of EN's 25, and 142 is one past ZH's 141. A number in a gap
    // gives no code, not the nearest one.
    for (const int number : {-1, 1, 24, 26, 142})
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(engine::LanguageCodeFromNumber(number), std::nullopt);
    }
}

TEST(LanguageCode, AnUnlistedValueIsNamedByItsNumber)
{
    EXPECT_EQ(engine::LanguageCodeName(static_cast<engine::LanguageCode>(77)), "77");
}

TEST(LanguageCode, TheTenLanguagesAreListedInTheGameOrderWithoutNone)
{
    using engine::LanguageCode;
    // Arrays compare by position, so this pins the order as well as the content. N has a name and
    // a number, yet does not count as a language.
    const std::array<LanguageCode, 10> expected = {
        LanguageCode::EN, LanguageCode::FR, LanguageCode::DE, LanguageCode::ES, LanguageCode::IT,
        LanguageCode::RU, LanguageCode::PT, LanguageCode::KO, LanguageCode::ZH, LanguageCode::JA};
    EXPECT_EQ(engine::LANGUAGE_CODES, expected);
    EXPECT_FALSE(engine::IsLanguage(LanguageCode::N));
    EXPECT_FALSE(engine::IsLanguage(static_cast<LanguageCode>(77)));
}
