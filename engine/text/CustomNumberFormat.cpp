/*
 * Formats a number through a picture in two passes over one of its sections. The first pass
 * measures the section: digit places, point, forced zeros, scaling and exponent. That layout
 * decides how the number is scaled and rounded, which has to happen before writing, because
 * rounding can carry into a new digit or reach zero and so change the section. The second pass
 * walks the same characters again and emits the text. Both passes must agree on which characters
 * are quoted, escaped or part of an exponent, or the measured places would not match the written
 * ones.
 */
#include "engine/text/CustomNumberFormat.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine
{

namespace
{

// Larger than any place index, so std::min replaces it at the first "0", and a picture without "0"
// gets no forced leading zeros.
constexpr int NO_DIGIT = std::numeric_limits<int>::max();
constexpr int PERCENT_SCALE = 2;
constexpr int PER_MILLE_SCALE = 3;
constexpr int MAX_EXPONENT_DIGITS = 10;
constexpr int POSITIVE_SECTION = 0;
constexpr int NEGATIVE_SECTION = 1;
constexpr int ZERO_SECTION = 2;

// Gives '\0' past the end, so look-ahead by one or two characters needs no bounds check of its
// own.
char CharAt(std::string_view aText, std::size_t aIndex)
{
    return aIndex < aText.size() ? aText[aIndex] : '\0';
}

// Returns the index just past the closing quote (or the end).
std::size_t SkipQuoted(std::string_view aFormat, std::size_t aIndex, char aQuote)
{
    // The index advances inside the condition, which is why the loop body is empty and the result
    // lies past the quote. An unclosed quote takes the rest of the picture.
    while (aIndex < aFormat.size() && aFormat[aIndex++] != aQuote)
    {
    }
    return aIndex;
}

bool IsPerMilleAt(std::string_view aFormat, std::size_t aIndex)
{
    // The symbol takes several bytes in UTF-8, so it cannot be a switch case. Near the end of the
    // picture substr comes out shorter and simply compares unequal.
    return aFormat.substr(aIndex, Culture::PER_MILLE_SYMBOL.size()) == Culture::PER_MILLE_SYMBOL;
}

// The offset where the section starts; an empty or missing section falls back to the first.
std::size_t FindSection(std::string_view aFormat, int aSection)
{
    // Quoted and escaped semicolons do not separate sections. With "0;(0)" section 1 starts at
    // offset 2, while section 2 is missing and gives 0.
    for (std::size_t i = 0; aSection > 0 && i < aFormat.size();)
    {
        const char c = aFormat[i++];
        if (c == '\'' || c == '"')
        {
            i = SkipQuoted(aFormat, i, c);
        }
        else if (c == '\\')
        {
            i += i < aFormat.size() ? 1 : 0;
        }
        else if (c == ';' && --aSection == 0)
        {
            return i < aFormat.size() && aFormat[i] != ';' ? i : 0;
        }
    }
    return 0;
}

// What one section of a picture asks for. Positions count digit places from the left, not
// characters: "#,##0.00" gives digitCount 6, decimalPos 4, firstDigit 3 and lastDigit 6.
struct SectionLayout
{
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = NO_DIGIT; // index of the first "0" place
    int lastDigit = 0;         // one past the last "0" place
    int scaleAdjust = 0;
    bool thousandSeps = false;
    bool scientific = false;
};

// Holds the state of one scan, so each section needs a fresh scanner.
class SectionScanner
{
public:
    SectionLayout Scan(std::string_view aFormat, std::size_t aStart)
    {
        for (std::size_t i = aStart; i < aFormat.size();)
        {
            const char c = aFormat[i++];
            if (c == ';')
            {
                break;
            }
            i = ScanChar(aFormat, i, c);
        }
        // Must run after the loop, since only the end of the section tells what the last commas
        // meant.
        Finish();
        return m_layout;
    }

private:
    std::size_t ScanChar(std::string_view aFormat, std::size_t aNext, char aChar)
    {
        switch (aChar)
        {
            case '#':
                ++m_layout.digitCount;
                break;
            case '0':
                m_layout.firstDigit = std::min(m_layout.firstDigit, m_layout.digitCount);
                m_layout.lastDigit = ++m_layout.digitCount;
                break;
            case '.':
                // Only the first point counts; later ones leave the position as it is.
                m_layout.decimalPos = m_layout.decimalPos < 0 ? m_layout.digitCount : m_layout.decimalPos;
                break;
            case ',':
                ScanComma();
                break;
            case '%':
                m_layout.scaleAdjust += PERCENT_SCALE;
                break;
            case '\'':
            case '"':
                return SkipQuoted(aFormat, aNext, aChar);
            case '\\':
                return aNext < aFormat.size() ? aNext + 1 : aNext;
            case 'E':
            case 'e':
                return ScanExponent(aFormat, aNext);
            default:
                // aNext is already one past the current character, hence the step back to test the
                // symbol from its first byte.
                if (IsPerMilleAt(aFormat, aNext - 1))
                {
                    m_layout.scaleAdjust += PER_MILLE_SCALE;
                    return aNext - 1 + Culture::PER_MILLE_SYMBOL.size();
                }
                break;
        }
        return aNext;
    }

    // Commas between digit places turn grouping on; commas right before the point (or the
    // end) each divide by 1000.
    void ScanComma()
    {
        // A comma before the first digit place or after the point has no effect.
        if (m_layout.digitCount == 0 || m_layout.decimalPos >= 0)
        {
            return;
        }
        if (m_thousandPos >= 0)
        {
            // Another comma at the same place extends the run. One at a new place proves that the
            // earlier run had digits after it, so that run meant grouping and a new run begins.
            if (m_thousandPos == m_layout.digitCount)
            {
                ++m_thousandCount;
                return;
            }
            m_layout.thousandSeps = true;
        }
        m_thousandPos = m_layout.digitCount;
        m_thousandCount = 1;
    }

    std::size_t ScanExponent(std::string_view aFormat, std::size_t aNext)
    {
        const char next = CharAt(aFormat, aNext);
        // An "E" counts as an exponent only if a zero follows, directly or after a sign. The zeros
        // are consumed here so that they are not taken for digit places.
        if (next == '0' || ((next == '+' || next == '-') && CharAt(aFormat, aNext + 1) == '0'))
        {
            ++aNext;
            while (CharAt(aFormat, aNext) == '0')
            {
                ++aNext;
            }
            m_layout.scientific = true;
        }
        return aNext;
    }

    void Finish()
    {
        if (m_layout.decimalPos < 0)
        {
            // Without a point, all places are integer places.
            m_layout.decimalPos = m_layout.digitCount;
        }
        if (m_thousandPos >= 0)
        {
            // The last run of commas touches the point, so it scales: "0,," has two commas at
            // place 1 and lowers the scale by 6, which turns 1234567 into 1.
            if (m_thousandPos == m_layout.decimalPos)
            {
                m_layout.scaleAdjust -= m_thousandCount * Culture::GROUP_SIZE;
            }
            else
            {
                m_layout.thousandSeps = true;
            }
        }
    }

    SectionLayout m_layout;
    int m_thousandPos = -1;
    int m_thousandCount = 0;
};

// Writes one section, walking the picture and the digits together. digPos counts the
// integer places still to write; adjust is how many more (positive) or fewer (negative)
// integer digits the number has than the picture.
class SectionWriter
{
public:
    SectionWriter(const DecimalNumber& aNumber, const SectionLayout& aLayout, const Culture& aCulture)
        : m_number(aNumber)
        , m_layout(aLayout)
        , m_culture(aCulture)
        , m_scientific(aLayout.scientific)
    {
        const int decimalPos = aLayout.decimalPos;
        // Both bounds are restated relative to the point, in the units of m_digPos. For "#,##0.00"
        // they are 1 and -2: zeros are forced from the last integer place to the second decimal.
        m_firstDigit = aLayout.firstDigit < decimalPos ? decimalPos - aLayout.firstDigit : 0;
        m_lastDigit = aLayout.lastDigit > decimalPos ? decimalPos - aLayout.lastDigit : 0;
        // In scientific form the digits fill the picture from its first place, and the exponent
        // makes up the difference, so nothing is left to adjust.
        m_digPos = m_scientific ? decimalPos : std::max(aNumber.scale, decimalPos);
        m_adjust = m_scientific ? 0 : aNumber.scale - decimalPos;
        if (aLayout.thousandSeps)
        {
            PlanGroupSeparators();
        }
    }

    std::string Write(std::string_view aFormat, std::size_t aStart)
    {
        // Only the section at offset 0 gets an automatic sign. A separate negative section has to
        // show the sign itself, as "(0)" does.
        if (m_number.isNegative && aStart == 0)
        {
            m_text += Culture::NEGATIVE_SIGN;
        }
        for (std::size_t i = aStart; i < aFormat.size();)
        {
            const char c = aFormat[i++];
            if (c == ';')
            {
                break;
            }
            // Surplus integer digits go in just before the first place or the point, after any
            // literal prefix. For 12345 and "00" the first "0" brings out 123, and the two places
            // then write 4 and 5.
            if (m_adjust > 0 && (c == '#' || c == '0' || c == '.'))
            {
                WriteExtraIntegerDigits();
            }
            i = WriteChar(aFormat, i, c);
        }
        return m_text;
    }

private:
    void PlanGroupSeparators()
    {
        // This comes to the number's own count of integer digits, or the picture's count in
        // scientific form. Forced zeros can raise it, so 5 in "0,000" is grouped as well.
        const int totalDigits = m_digPos + std::min(m_adjust, 0);
        const int groupedDigits = std::max(m_firstDigit, totalDigits);
        // The strict comparison prevents a leading separator: six digits get one at 3 but none at
        // 6.
        for (int position = Culture::GROUP_SIZE; position < groupedDigits; position += Culture::GROUP_SIZE)
        {
            m_separatorPositions.push_back(position);
        }
    }

    std::size_t WriteChar(std::string_view aFormat, std::size_t aNext, char aChar)
    {
        switch (aChar)
        {
            case '#':
            case '0':
                WriteDigitPlace();
                break;
            case '.':
                WriteDecimalPoint();
                break;
            case ',':
                break;
            case '%':
                m_text += Culture::PERCENT_SYMBOL;
                break;
            case '\'':
            case '"': {
                const std::size_t end = SkipQuoted(aFormat, aNext, aChar);
                // Leaves out the closing quote if there is one; an unclosed literal is copied to
                // its end.
                const std::size_t closing = end > aNext && aFormat[end - 1] == aChar ? 1 : 0;
                m_text += aFormat.substr(aNext, end - aNext - closing);
                return end;
            }
            case '\\':
                if (aNext < aFormat.size())
                {
                    m_text += aFormat[aNext++];
                }
                break;
            case 'E':
            case 'e':
                return WriteExponent(aFormat, aNext, aChar);
            default:
                // Copies byte by byte, which also carries multi-byte text through, including the
                // per mille symbol whose scaling the scanner has counted.
                m_text += aChar;
                break;
        }
        return aNext;
    }

    void WriteExtraIntegerDigits()
    {
        while (m_adjust > 0)
        {
            AppendDigit(m_number.DigitAt(m_nextDigit++));
            --m_digPos;
            --m_adjust;
        }
    }

    void WriteDigitPlace()
    {
        char digit = '\0';
        // The picture has more integer places than the number. Such a place gives a zero or
        // nothing, and no digit is used up: 5 in "000" writes two zeros here before its own digit.
        if (m_adjust < 0)
        {
            ++m_adjust;
            digit = m_digPos <= m_firstDigit ? '0' : '\0';
        }
        else if (m_nextDigit < m_number.digits.size())
        {
            digit = m_number.digits[m_nextDigit++];
        }
        else
        {
            // The digits have run out. Integer places still need their stripped zeros, and
            // decimals are filled up to the last "0" place, so 1.5 gives "1.50" with "0.00" but
            // "1.5" with "0.0#".
            digit = m_digPos > m_lastDigit ? '0' : '\0';
        }
        if (digit != '\0')
        {
            AppendDigit(digit);
        }
        --m_digPos;
    }

    void AppendDigit(char aDigit)
    {
        m_text += aDigit;
        // m_digPos still includes the digit just written, so a separator with three digits to its
        // right belongs after the digit at 4. Callers must therefore lower m_digPos only after
        // this call.
        if (m_digPos > 1 && !m_separatorPositions.empty() && m_digPos == m_separatorPositions.back() + 1)
        {
            m_text += m_culture.GroupSeparator();
            m_separatorPositions.pop_back();
        }
    }

    // Written once, and only when a "0" place follows or digits remain.
    void WriteDecimalPoint()
    {
        // The point is valid only once the integer places are used up.
        if (m_digPos != 0 || m_decimalWritten)
        {
            return;
        }
        if (m_lastDigit < 0 || (m_layout.decimalPos < m_layout.digitCount && m_nextDigit < m_number.digits.size()))
        {
            m_text += m_culture.DecimalSeparator();
            m_decimalWritten = true;
        }
    }

    std::size_t WriteExponent(std::string_view aFormat, std::size_t aNext, char aSymbol)
    {
        const char next = CharAt(aFormat, aNext);
        const bool hasDigit = next == '0' || ((next == '+' || next == '-') && CharAt(aFormat, aNext + 1) == '0');
        if (!m_scientific || !hasDigit)
        {
            return WriteLiteralExponent(aFormat, aNext, aSymbol);
        }
        // A bare zero after the symbol is already a digit, whereas a sign is not: both "E0" and
        // "E+0" ask for one.
        int minDigits = next == '0' ? 1 : 0;
        ++aNext;
        while (CharAt(aFormat, aNext) == '0')
        {
            ++minDigits;
            ++aNext;
        }
        // With "0.00E+00", 1234.5 has scale 4 and one integer place, so the exponent is 3 and the
        // text "1.23E+03".
        const int exponent = m_number.IsZero() ? 0 : m_number.scale - m_layout.decimalPos;
        NumberFormatter::AppendExponent(m_text, exponent, aSymbol, std::min(minDigits, MAX_EXPONENT_DIGITS),
                                        next == '+');
        // The exponent is written only once; a later "E" group in the section becomes literal
        // text.
        m_scientific = false;
        return aNext;
    }

    std::size_t WriteLiteralExponent(std::string_view aFormat, std::size_t aNext, char aSymbol)
    {
        m_text += aSymbol;
        if (m_scientific)
        {
            return aNext;
        }
        // Copies the sign and zeros here, because the main loop would treat the zeros as digit
        // places.
        if (CharAt(aFormat, aNext) == '+' || CharAt(aFormat, aNext) == '-')
        {
            m_text += aFormat[aNext++];
        }
        while (CharAt(aFormat, aNext) == '0')
        {
            m_text += aFormat[aNext++];
        }
        return aNext;
    }

    const DecimalNumber& m_number;
    const SectionLayout& m_layout;
    const Culture& m_culture;
    bool m_scientific;
    int m_firstDigit = 0;
    int m_lastDigit = 0;
    int m_digPos = 0;
    int m_adjust = 0;
    std::size_t m_nextDigit = 0;
    bool m_decimalWritten = false;
    std::vector<int> m_separatorPositions; // ascending; the back is written first
    std::string m_text;
};

int SectionFor(const DecimalNumber& aNumber)
{
    if (aNumber.IsZero())
    {
        return ZERO_SECTION;
    }
    return aNumber.isNegative ? NEGATIVE_SECTION : POSITIVE_SECTION;
}

} // namespace

std::string CustomNumberFormat::Format(DecimalNumber aNumber, std::string_view aFormat, const Culture& aCulture)
{
    std::size_t section = FindSection(aFormat, SectionFor(aNumber));
    SectionLayout layout = SectionScanner().Scan(aFormat, section);
    if (!aNumber.IsZero())
    {
        aNumber.scale += layout.scaleAdjust;
        // The kept digits are the integer digits plus the picture's decimal places: 1234.567 in
        // "0.00" has 4 + 3 - 1 = 6. Scaling must come first, since it moves the point.
        aNumber.Round(layout.scientific ? layout.digitCount : aNumber.scale + layout.digitCount - layout.decimalPos);
        const std::size_t zeroSection = FindSection(aFormat, ZERO_SECTION);
        // A value that rounds to zero moves to the zero section, or to the first one if there is
        // none. So -0.001 in "0;(0)" gives "0", not "(0)".
        if (aNumber.IsZero() && zeroSection != section)
        {
            section = zeroSection;
            layout = SectionScanner().Scan(aFormat, section);
        }
    }
    return SectionWriter(aNumber, layout, aCulture).Write(aFormat, section);
}

} // namespace engine
