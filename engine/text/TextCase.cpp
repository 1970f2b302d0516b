/*
 * Maps case through two tables of code point ranges, one per direction, that a shared lookup scans
 * in order. The text functions decode UTF-8 one code point at a time, map it and encode it again,
 * so a byte that cannot be decoded comes out as U+FFFD. Comparison upper-cases both sides first,
 * so texts are equal when their upper-case forms match.
 */
#include "engine/text/TextCase.h"

#include "engine/text/TextEncoding.h"

namespace engine
{

namespace
{

// A run of code points that map by a fixed offset; an alternating run maps only every
// other code point, starting with the first (the upper/lower pairs of Latin Extended-A).
struct CaseRange
{
    char32_t first;
    char32_t last;
    int offset;
    bool alternating;
};

// Ranges must not overlap, because the first one that contains the code point decides. Several
// letters may share one capital: U+03C2 - 31 and U+03C3 - 32 both give U+03A3, which makes the two
// sigmas equal when case is ignored.
constexpr CaseRange TO_UPPER[] = {
    {0x0061, 0x007A, -32, false}, {0x00B5, 0x00B5, 743, false},  {0x00E0, 0x00F6, -32, false},
    {0x00F8, 0x00FE, -32, false}, {0x00FF, 0x00FF, 121, false},  {0x0101, 0x012F, -1, true},
    {0x0133, 0x0137, -1, true},   {0x013A, 0x0148, -1, true},    {0x014B, 0x0177, -1, true},
    {0x017A, 0x017E, -1, true},   {0x017F, 0x017F, -300, false}, {0x03AC, 0x03AC, -38, false},
    {0x03AD, 0x03AF, -37, false}, {0x03B1, 0x03C1, -32, false},  {0x03C2, 0x03C2, -31, false},
    {0x03C3, 0x03CB, -32, false}, {0x03CC, 0x03CC, -64, false},  {0x03CD, 0x03CE, -63, false},
    {0x0430, 0x044F, -32, false}, {0x0450, 0x045F, -80, false},  {0xFF41, 0xFF5A, -32, false},
};

constexpr CaseRange TO_LOWER[] = {
    {0x0041, 0x005A, 32, false}, {0x00C0, 0x00D6, 32, false},   {0x00D8, 0x00DE, 32, false},
    {0x0100, 0x012E, 1, true},   {0x0132, 0x0136, 1, true},     {0x0139, 0x0147, 1, true},
    {0x014A, 0x0176, 1, true},   {0x0178, 0x0178, -121, false}, {0x0179, 0x017D, 1, true},
    {0x0386, 0x0386, 38, false}, {0x0388, 0x038A, 37, false},   {0x038C, 0x038C, 64, false},
    {0x038E, 0x038F, 63, false}, {0x0391, 0x03A1, 32, false},   {0x03A3, 0x03AB, 32, false},
    {0x0400, 0x040F, 80, false}, {0x0410, 0x042F, 32, false},   {0xFF21, 0xFF3A, 32, false},
};

template <std::size_t N>
char32_t MapCase(const CaseRange (&aRanges)[N], char32_t aCodePoint)
{
    for (const CaseRange& range : aRanges)
    {
        if (aCodePoint < range.first || aCodePoint > range.last)
        {
            continue;
        }
        // In the run from U+0101, U+0102 is at distance 1 and is already a capital, so it stays;
        // U+0103 is at distance 2 and becomes U+0102.
        if (range.alternating && (aCodePoint - range.first) % 2 != 0)
        {
            return aCodePoint;
        }
        return static_cast<char32_t>(static_cast<int>(aCodePoint) + range.offset);
    }
    return aCodePoint;
}

template <typename Mapping>
std::string MapText(std::string_view aText, Mapping aMapping)
{
    std::string result;
    // Only an estimate: U+017F shrinks from two bytes to "S", while one undecodable byte grows to
    // the three of U+FFFD.
    result.reserve(aText.size());
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const TextEncoding::Decoded decoded = TextEncoding::DecodeAt(aText, offset);
        offset += decoded.length;
        TextEncoding::AppendUtf8(result, aMapping(decoded.codePoint));
    }
    return result;
}

} // namespace

char32_t TextCase::ToUpper(char32_t aCodePoint)
{
    return MapCase(TO_UPPER, aCodePoint);
}

char32_t TextCase::ToLower(char32_t aCodePoint)
{
    return MapCase(TO_LOWER, aCodePoint);
}

std::string TextCase::ToUpperInvariant(std::string_view aText)
{
    return MapText(aText, &TextCase::ToUpper);
}

std::string TextCase::ToLowerInvariant(std::string_view aText)
{
    return MapText(aText, &TextCase::ToLower);
}

int TextCase::CompareIgnoreCase(std::string_view aLeft, std::string_view aRight)
{
    // UTF-16 order differs from UTF-8 byte order: U+1F600 starts with unit 0xD83D and so sorts
    // before U+FF21.
    const std::u16string left = TextEncoding::Utf8ToUtf16(ToUpperInvariant(aLeft));
    const std::u16string right = TextEncoding::Utf8ToUtf16(ToUpperInvariant(aRight));
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool TextCase::EqualsIgnoreCase(std::string_view aLeft, std::string_view aRight)
{
    return CompareIgnoreCase(aLeft, aRight) == 0;
}

} // namespace engine
