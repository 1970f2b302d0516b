#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The localisation language codes: two-letter ISO 639-1 names with fixed numbers. The
// numbers are what the saved profile stores, so they never change; N (0) means none.
enum class LanguageCode
{
    N = 0,
    DE = 22,
    EN = 25,
    ES = 27,
    FR = 34,
    IT = 53,
    JA = 56,
    KO = 64,
    PT = 93,
    RU = 98,
    ZH = 141,
};

// Every language with a code, N excluded, in the game's listing order.
inline constexpr std::array<LanguageCode, 10> LANGUAGE_CODES = {
    LanguageCode::EN, LanguageCode::FR, LanguageCode::DE, LanguageCode::ES, LanguageCode::IT,
    LanguageCode::RU, LanguageCode::PT, LanguageCode::KO, LanguageCode::ZH, LanguageCode::JA,
};

// "EN", "FR", ... and "N"; a value outside the enumeration gives its number, for log lines.
std::string LanguageCodeName(LanguageCode aCode);
// Reads a name in any letter case ("en", "EN"); N included.
std::optional<LanguageCode> LanguageCodeFromName(std::string_view aName);
std::optional<LanguageCode> LanguageCodeFromNumber(int aNumber);
// Whether the code names a language (not N, not an unlisted number).
bool IsLanguage(LanguageCode aCode);

} // namespace engine
