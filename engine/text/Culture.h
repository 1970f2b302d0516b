#pragma once

#include <string>
#include <string_view>

namespace engine
{

// The number conventions of one language: separators and the symbols numbers are written
// with. French and Russian group digits with U+00A0 NO-BREAK SPACE (the classic desktop
// locale tables), not U+202F, and Portuguese is Brazilian. Every culture
// groups by 3 and uses the invariant sign, NaN and infinity symbols.
// The current culture is process-wide and starts as the invariant culture.
class Culture
{
public:
    static constexpr int GROUP_SIZE = 3;
    static constexpr int NUMBER_DECIMAL_DIGITS = 2;
    static constexpr std::string_view NEGATIVE_SIGN = "-";
    static constexpr std::string_view POSITIVE_SIGN = "+";
    static constexpr std::string_view PERCENT_SYMBOL = "%";
    static constexpr std::string_view PER_MILLE_SYMBOL = "\u2030";
    static constexpr std::string_view NAN_SYMBOL = "NaN";
    static constexpr std::string_view POSITIVE_INFINITY_SYMBOL = "Infinity";
    static constexpr std::string_view NEGATIVE_INFINITY_SYMBOL = "-Infinity";

    Culture(std::string aCode, std::string aGroupSeparator, std::string aDecimalSeparator);

    static const Culture& Invariant();
    // aCode is a two-letter upper-case language code ("EN", "FR", ...). An unknown code logs
    // a warning and gives the invariant culture.
    static const Culture& ForLanguage(std::string_view aCode);
    static const Culture& Current();
    static void SetCurrent(const Culture& aCulture);

    // The language code; empty for the invariant culture.
    const std::string& Code() const { return m_code; }
    const std::string& GroupSeparator() const { return m_groupSeparator; }
    const std::string& DecimalSeparator() const { return m_decimalSeparator; }

private:
    std::string m_code;
    std::string m_groupSeparator;
    std::string m_decimalSeparator;
};

} // namespace engine
