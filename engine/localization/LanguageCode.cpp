/*
 * Converts language codes to and from names and numbers by linear search over one table that
 * includes N. IsLanguage searches LANGUAGE_CODES instead, where N is absent, so a successful
 * lookup alone doesn't prove that a code is a language.
 */
#include "engine/localization/LanguageCode.h"

#include <algorithm>
#include <cctype>

namespace engine
{

namespace
{

struct LanguageName
{
    LanguageCode code;
    std::string_view name;
};

constexpr LanguageName NAMES[] = {
    {LanguageCode::N, "N"},   {LanguageCode::EN, "EN"}, {LanguageCode::FR, "FR"}, {LanguageCode::DE, "DE"},
    {LanguageCode::ES, "ES"}, {LanguageCode::IT, "IT"}, {LanguageCode::RU, "RU"}, {LanguageCode::PT, "PT"},
    {LanguageCode::KO, "KO"}, {LanguageCode::ZH, "ZH"}, {LanguageCode::JA, "JA"},
};

// Only aText is upper-cased, so aUpper must be in capitals already. Giving std::equal both ends
// makes lengths count: "E" and "ENG" don't match "EN".
bool SameLetters(std::string_view aText, std::string_view aUpper)
{
    return std::equal(aText.begin(), aText.end(), aUpper.begin(), aUpper.end(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

} // namespace

std::string LanguageCodeName(LanguageCode aCode)
{
    for (const LanguageName& entry : NAMES)
    {
        if (entry.code == aCode)
        {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(aCode));
}

std::optional<LanguageCode> LanguageCodeFromName(std::string_view aName)
{
    for (const LanguageName& entry : NAMES)
    {
        if (SameLetters(aName, entry.name))
        {
            return entry.code;
        }
    }
    return std::nullopt;
}

// Searching rather than casting keeps unlisted numbers out: 25 gives EN, 26 gives nothing.
std::optional<LanguageCode> LanguageCodeFromNumber(int aNumber)
{
    for (const LanguageName& entry : NAMES)
    {
        if (static_cast<int>(entry.code) == aNumber)
        {
            return entry.code;
        }
    }
    return std::nullopt;
}

bool IsLanguage(LanguageCode aCode)
{
    return std::find(LANGUAGE_CODES.begin(), LANGUAGE_CODES.end(), aCode) != LANGUAGE_CODES.end();
}

} // namespace engine
