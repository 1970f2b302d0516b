/*
 * Works on text in two ways: trimming, splitting and replacing return new strings, while number
 * parsing narrows a view of the input and gives nullopt on failure. Trimming decodes whole code
 * points and knows Unicode white space; parsing strips ASCII white space alone. Both integer
 * parsers share one range-checked digit loop. Floating text goes through a symbol match, then a
 * shape scan that also estimates the size of the number, and only then through from_chars. The
 * float parser narrows the double result. Nothing here keeps state between calls.
 */
#include "engine/text/TextUtil.h"

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine
{

namespace
{

constexpr char32_t UNICODE_SPACES[] = {0x0085, 0x00A0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
constexpr char32_t ASCII_LIMIT = 0x80;
constexpr char32_t GENERAL_SPACE_FIRST = 0x2000;
constexpr char32_t GENERAL_SPACE_LAST = 0x200A;
constexpr std::uint64_t DECIMAL_BASE = 10;
constexpr std::int64_t EXPONENT_LIMIT = 100000; // far past any representable magnitude

bool IsAsciiWhite(char aChar)
{
    // The range from tab to carriage return covers codes 9 to 13, so line feed, vertical tab and
    // form feed count too.
    return aChar == ' ' || (aChar >= '\t' && aChar <= '\r');
}

bool IsWhiteSpace(char32_t aCodePoint)
{
    // Testing the ASCII range first keeps the cast to char lossless; a larger code point cut down
    // to one byte could pass for a space.
    if (aCodePoint < ASCII_LIMIT)
    {
        return IsAsciiWhite(static_cast<char>(aCodePoint));
    }
    if (aCodePoint >= GENERAL_SPACE_FIRST && aCodePoint <= GENERAL_SPACE_LAST)
    {
        return true;
    }
    for (const char32_t space : UNICODE_SPACES)
    {
        if (aCodePoint == space)
        {
            return true;
        }
    }
    return false;
}

std::size_t LeadingWhiteSpaceBytes(std::string_view aText)
{
    std::size_t offset = 0;
    // The loop moves on by the decoded length, so it relies on DecodeAt giving at least 1. Text
    // that is all white space yields its full size, which substr still accepts as a start and
    // turns into an empty result.
    while (offset < aText.size())
    {
        const TextEncoding::Decoded decoded = TextEncoding::DecodeAt(aText, offset);
        if (!IsWhiteSpace(decoded.codePoint))
        {
            break;
        }
        offset += decoded.length;
    }
    return offset;
}

// Bytes of text left once trailing white space is removed.
std::size_t TrimmedEndBytes(std::string_view aText)
{
    // Scans forward, since code points take varying numbers of bytes and are decoded from their
    // first byte. The end moves up past each code point that is not white space: for "a b " it
    // becomes 1, then 3, and the last space leaves it at 3. Text of white space alone gives 0.
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const TextEncoding::Decoded decoded = TextEncoding::DecodeAt(aText, offset);
        offset += decoded.length;
        if (!IsWhiteSpace(decoded.codePoint))
        {
            end = offset;
        }
    }
    return end;
}

std::string_view TrimAsciiWhite(std::string_view aText)
{
    while (!aText.empty() && IsAsciiWhite(aText.front()))
    {
        aText.remove_prefix(1);
    }
    while (!aText.empty() && IsAsciiWhite(aText.back()))
    {
        aText.remove_suffix(1);
    }
    return aText;
}

// Accumulates the digits as an unsigned magnitude and applies the sign last, so the most negative
// value needs no special case. The bounds must satisfy aMin <= 0 <= aMax, with room for a digit of
// 9 in the limit, as the full ranges passed by the callers do.
std::optional<std::int64_t> ParseInteger(std::string_view aText, std::int64_t aMin, std::int64_t aMax)
{
    std::string_view text = TrimAsciiWhite(aText);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        text.remove_prefix(1);
    }
    // Catches empty input, input of white space alone and a lone sign, which would otherwise pass
    // the digit loop and read as 0.
    if (text.empty())
    {
        return std::nullopt;
    }
    // Subtracting from 0 in unsigned arithmetic gives the magnitude of aMin without negating a
    // signed minimum, which would overflow. For 32 bits the limit is 2147483648 when negative and
    // 2147483647 otherwise.
    const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(aMin) : static_cast<std::uint64_t>(aMax);
    std::uint64_t magnitude = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
        {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so the magnitude never passes the limit. For "2147483648" as a
        // 32-bit value, the last digit finds 214748364 > (2147483647 - 8) / 10 = 214748363 and is
        // refused; with a minus sign the limit is one higher, the quotient is 214748364 and the
        // digit is accepted.
        if (magnitude > (limit - digit) / DECIMAL_BASE)
        {
            return std::nullopt;
        }
        magnitude = magnitude * DECIMAL_BASE + digit;
    }
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// The shape of a decimal floating text, checked before conversion because from_chars
// accepts forms the runtime did not ("inf", hexadecimal) and refuses a leading "+".
struct FloatText
{
    std::string_view unsignedText;
    bool negative = false;
    std::int64_t magnitude = 0; // decimal exponent of the first significant digit, plus one
    bool isZero = true;
};

std::size_t ReadDigits(std::string_view aText, std::size_t aPos)
{
    while (aPos < aText.size() && aText[aPos] >= '0' && aText[aPos] <= '9')
    {
        ++aPos;
    }
    return aPos;
}

// Takes what follows the "e". At least one digit is required after the optional sign, and the
// digits must reach the end of the text, so "1e", "1e+" and "1e5x" are all refused.
std::optional<std::int64_t> ReadExponent(std::string_view aText)
{
    const bool negative = !aText.empty() && aText.front() == '-';
    if (!aText.empty() && (aText.front() == '-' || aText.front() == '+'))
    {
        aText.remove_prefix(1);
    }
    if (aText.empty() || ReadDigits(aText, 0) != aText.size())
    {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : aText)
    {
        // Capping at every step keeps the product small, so an exponent of any length cannot
        // overflow the integer.
        value = std::min<std::int64_t>(value * static_cast<std::int64_t>(DECIMAL_BASE) + (c - '0'), EXPONENT_LIMIT);
    }
    return negative ? -value : value;
}

// Sets magnitude so that a nonzero mantissa lies from 10^(magnitude - 1) up to, but not including,
// 10^magnitude. "123.4" gives 3, "0.5" gives 0 and "0.05" gives -1; leading zeros do not count. A
// mantissa of zeros leaves it at 0.
void MeasureMantissa(FloatText& aText, std::string_view aIntegers, std::string_view aFractions)
{
    const std::size_t firstInteger = aIntegers.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
    {
        aText.isZero = false;
        aText.magnitude = static_cast<std::int64_t>(aIntegers.size() - firstInteger);
        return;
    }
    const std::size_t firstFraction = aFractions.find_first_not_of('0');
    if (firstFraction != std::string_view::npos)
    {
        aText.isZero = false;
        aText.magnitude = -static_cast<std::int64_t>(firstFraction);
    }
}

std::optional<FloatText> ScanFloat(std::string_view aText)
{
    FloatText result;
    result.negative = !aText.empty() && aText.front() == '-';
    if (!aText.empty() && (aText.front() == '-' || aText.front() == '+'))
    {
        aText.remove_prefix(1);
    }
    result.unsignedText = aText;
    const std::size_t integerEnd = ReadDigits(aText, 0);
    const bool hasPoint = integerEnd < aText.size() && aText[integerEnd] == '.';
    const std::size_t fractionStart = integerEnd + (hasPoint ? 1 : 0);
    const std::size_t fractionEnd = ReadDigits(aText, fractionStart);
    // Digits may be missing on one side of the point but not on both: "5." and ".5" pass, "." and
    // "e5" do not.
    if (integerEnd == 0 && fractionEnd == fractionStart)
    {
        return std::nullopt;
    }
    MeasureMantissa(result, aText.substr(0, integerEnd), aText.substr(fractionStart, fractionEnd - fractionStart));
    if (fractionEnd == aText.size())
    {
        return result;
    }
    if (aText[fractionEnd] != 'e' && aText[fractionEnd] != 'E')
    {
        return std::nullopt;
    }
    const std::optional<std::int64_t> exponent = ReadExponent(aText.substr(fractionEnd + 1));
    if (!exponent)
    {
        return std::nullopt;
    }
    // Shifts the estimate by the exponent, so "1e400" has magnitude 1 + 400 = 401 and "1e-400" has
    // 1 - 400 = -399.
    result.magnitude += *exponent;
    return result;
}

// Matches the whole text exactly, case included, so the caller trims first. It has to run before
// ScanFloat, which refuses text without digits.
std::optional<double> ParseSymbol(std::string_view aText)
{
    if (aText == Culture::NAN_SYMBOL)
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (aText == Culture::POSITIVE_INFINITY_SYMBOL)
    {
        return std::numeric_limits<double>::infinity();
    }
    if (aText == Culture::NEGATIVE_INFINITY_SYMBOL)
    {
        return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

} // namespace

std::string TextUtil::Trim(std::string_view aText)
{
    return TrimEnd(aText.substr(LeadingWhiteSpaceBytes(aText)));
}

std::string TextUtil::TrimStart(std::string_view aText)
{
    return std::string(aText.substr(LeadingWhiteSpaceBytes(aText)));
}

std::string TextUtil::TrimEnd(std::string_view aText)
{
    return std::string(aText.substr(0, TrimmedEndBytes(aText)));
}

std::vector<std::string> TextUtil::Split(std::string_view aText, std::string_view aSeparator, SplitOptions aOptions)
{
    std::vector<std::string> pieces;
    const auto add = [&](std::string_view aPiece) {
        if (!aPiece.empty() || aOptions == SplitOptions::None)
        {
            pieces.emplace_back(aPiece);
        }
    };
    // An empty separator is found at every position without moving start forward, so the loop
    // below would never end.
    if (aSeparator.empty())
    {
        add(aText);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t found = aText.find(aSeparator); found != std::string_view::npos;
         found = aText.find(aSeparator, start))
    {
        add(aText.substr(start, found - start));
        start = found + aSeparator.size();
    }
    // The rest after the last separator is a piece too: "a," gives "a" and an empty piece, and
    // empty text gives a single empty piece, unless empty entries are removed.
    add(aText.substr(start));
    return pieces;
}

std::string TextUtil::ReplaceAll(std::string_view aText, std::string_view aFrom, std::string_view aTo)
{
    if (aFrom.empty())
    {
        Log::Warning("TextUtil: cannot replace an empty text; text left unchanged");
        return std::string(aText);
    }
    // Output is built apart from the input, so aTo may contain aFrom without being matched again.
    // Matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = aText.find(aFrom); found != std::string_view::npos; found = aText.find(aFrom, start))
    {
        result.append(aText.substr(start, found - start));
        result.append(aTo);
        start = found + aFrom.size();
    }
    result.append(aText.substr(start));
    return result;
}

std::optional<std::int32_t> TextUtil::TryParseInt(std::string_view aText)
{
    const std::optional<std::int64_t> value =
        ParseInteger(aText, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
}

std::optional<std::int64_t> TextUtil::TryParseLong(std::string_view aText)
{
    return ParseInteger(aText, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::optional<double> TextUtil::TryParseDouble(std::string_view aText)
{
    const std::string_view text = TrimAsciiWhite(aText);
    if (const std::optional<double> symbol = ParseSymbol(text))
    {
        return symbol;
    }
    const std::optional<FloatText> scanned = ScanFloat(text);
    if (!scanned)
    {
        return std::nullopt;
    }
    double value = 0.0;
    const std::string_view digits = scanned->unsignedText;
    const std::from_chars_result result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The same error code reports overflow and underflow, and the scanned magnitude tells them
    // apart: 401 for "1e400" means too large and gives nullopt, -399 for "1e-400" means too small
    // and becomes zero.
    if (result.ec == std::errc::result_out_of_range)
    {
        if (scanned->magnitude > 0)
        {
            return std::nullopt;
        }
        value = 0.0;
    }
    // The sign was cut off before conversion and returns here, so "-0" and a negative underflow
    // both give negative zero.
    return scanned->negative ? -value : value;
}

std::optional<float> TextUtil::TryParseFloat(std::string_view aText)
{
    // Read as double and narrowed, as the runtime did; a finite text that narrows to
    // infinity is an overflow.
    const std::optional<double> value = TryParseDouble(aText);
    if (!value)
    {
        return std::nullopt;
    }
    const auto narrowed = static_cast<float>(*value);
    // "1e39" fits a double but not a float, so it is refused; the infinity symbols are already
    // infinite as doubles and pass through.
    if (std::isinf(narrowed) && !std::isinf(*value))
    {
        return std::nullopt;
    }
    return narrowed;
}

double TextUtil::RoundHalfEven(double aValue)
{
    const double below = std::floor(aValue);
    const double fraction = aValue - below;
    double rounded = below;
    // At exactly one half, the parity of the floor decides: 2.5 stays at 2, 3.5 goes to 4, and
    // -2.5, whose floor is -3, goes to -2. fmod gives -1 for a negative odd floor, hence the test
    // against zero rather than 1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
    {
        rounded = below + 1.0;
    }
    // copysign restores the sign that rounding up to zero loses: -0.4 has floor -1, rounds to 0
    // and returns -0. NaN and the infinities come back unchanged.
    return std::isfinite(aValue) ? std::copysign(rounded, aValue) : aValue;
}

} // namespace engine
