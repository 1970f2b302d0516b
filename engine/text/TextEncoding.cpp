/*
 * Converts between UTF-8 and UTF-16 and measures, cuts and checks UTF-8 text by decoded code
 * points. The loops over UTF-8 input share one pattern: decode at an offset, advance by the length
 * reported, then use the code point. That length is at least 1 even for bad input, so each loop
 * ends. Decoding and encoding both refuse surrogates and values past U+10FFFF, and put U+FFFD in
 * their place.
 */
#include "engine/text/TextEncoding.h"

#include "engine/core/Log.h"

namespace engine
{

namespace
{

constexpr char32_t ONE_BYTE_LIMIT = 0x80;
constexpr char32_t TWO_BYTE_LIMIT = 0x800;
constexpr char32_t THREE_BYTE_LIMIT = 0x10000;
constexpr char32_t CODE_POINT_LIMIT = 0x110000;
constexpr char32_t SURROGATE_FIRST = 0xD800;
constexpr char32_t LOW_SURROGATE_FIRST = 0xDC00;
constexpr char32_t SURROGATE_LAST = 0xDFFF;
// Compared with ">", so U+0080 itself passes the check, although ToAscii replaces it with "?".
constexpr char32_t ASCII_CHECK_LIMIT = 0x80;
constexpr int SURROGATE_SHIFT = 10;
constexpr char32_t SURROGATE_MASK = 0x3FF;
constexpr int CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MASK = 0x3F;
constexpr unsigned CONTINUATION_TAG = 0x80;
constexpr unsigned CONTINUATION_TAG_MASK = 0xC0;

// A first byte belongs to an entry when its bits under mask equal tag; the bits outside mask are
// the top bits of the code point.
struct LeadByte
{
    unsigned mask;
    unsigned tag;
    std::size_t length;
    char32_t minimum; // smaller values would be overlong
};

// AppendUtf8 picks entries by position, so they must stay in the order of two, three and four
// bytes.
constexpr LeadByte LEAD_BYTES[] = {
    {0xE0, 0xC0, 2, ONE_BYTE_LIMIT},
    {0xF0, 0xE0, 3, TWO_BYTE_LIMIT},
    {0xF8, 0xF0, 4, THREE_BYTE_LIMIT},
};

// Length 1 makes the caller try again at the very next byte, so a valid character after a broken
// sequence is not swallowed. A sequence cut short can therefore give several U+FFFD.
constexpr TextEncoding::Decoded INVALID = {TextEncoding::REPLACEMENT_CHARACTER, 1};

bool IsSurrogate(char32_t aValue)
{
    return aValue >= SURROGATE_FIRST && aValue <= SURROGATE_LAST;
}

std::size_t Utf16Units(char32_t aCodePoint)
{
    return aCodePoint >= THREE_BYTE_LIMIT ? 2 : 1;
}

TextEncoding::Decoded DecodeSequence(std::string_view aText, std::size_t aOffset, const LeadByte& aLead)
{
    if (aOffset + aLead.length > aText.size())
    {
        return INVALID;
    }
    // For the bytes E2 82 AC the lead leaves 0x2; adding six bits at a time gives 0x82 and then
    // 0x20AC.
    char32_t value = static_cast<unsigned char>(aText[aOffset]) & ~aLead.mask;
    for (std::size_t i = 1; i < aLead.length; ++i)
    {
        const auto byte = static_cast<unsigned char>(aText[aOffset + i]);
        if ((byte & CONTINUATION_TAG_MASK) != CONTINUATION_TAG)
        {
            return INVALID;
        }
        value = (value << CONTINUATION_BITS) | (byte & CONTINUATION_MASK);
    }
    // These can only be judged on the finished value: C0 80 gives 0, below the two-byte minimum of
    // 0x80, and ED A0 80 gives the surrogate U+D800.
    if (value < aLead.minimum || value >= CODE_POINT_LIMIT || IsSurrogate(value))
    {
        return INVALID;
    }
    return {value, aLead.length};
}

} // namespace

TextEncoding::Decoded TextEncoding::DecodeAt(std::string_view aText, std::size_t aOffset)
{
    const auto first = static_cast<unsigned char>(aText[aOffset]);
    if (first < ONE_BYTE_LIMIT)
    {
        return {first, 1};
    }
    for (const LeadByte& lead : LEAD_BYTES)
    {
        if ((first & lead.mask) == lead.tag)
        {
            return DecodeSequence(aText, aOffset, lead);
        }
    }
    // Reached by a continuation byte with no lead before it (0x80 to 0xBF) and by 0xF8 to 0xFF,
    // which match no entry.
    return INVALID;
}

void TextEncoding::AppendUtf8(std::string& aText, char32_t aCodePoint)
{
    if (aCodePoint >= CODE_POINT_LIMIT || IsSurrogate(aCodePoint))
    {
        aCodePoint = REPLACEMENT_CHARACTER;
    }
    if (aCodePoint < ONE_BYTE_LIMIT)
    {
        aText += static_cast<char>(aCodePoint);
        return;
    }
    const LeadByte& lead = aCodePoint < TWO_BYTE_LIMIT     ? LEAD_BYTES[0]
                           : aCodePoint < THREE_BYTE_LIMIT ? LEAD_BYTES[1]
                                                           : LEAD_BYTES[2];
    // The lead byte takes the bits left above the continuation groups. U+20AC needs three bytes,
    // so shift is 12: the lead is 0xE0 | 0x2 = 0xE2, then the groups at bits 6 and 0 give 0x82 and
    // 0xAC.
    const int shift = static_cast<int>(lead.length - 1) * CONTINUATION_BITS;
    aText += static_cast<char>(lead.tag | (aCodePoint >> shift));
    for (int bits = shift - CONTINUATION_BITS; bits >= 0; bits -= CONTINUATION_BITS)
    {
        aText += static_cast<char>(CONTINUATION_TAG | ((aCodePoint >> bits) & CONTINUATION_MASK));
    }
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view aText)
{
    std::u16string units;
    // Enough for any input, as no UTF-8 sequence gives more units than it has bytes.
    units.reserve(aText.size());
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const Decoded decoded = DecodeAt(aText, offset);
        offset += decoded.length;
        if (decoded.codePoint < THREE_BYTE_LIMIT)
        {
            units += static_cast<char16_t>(decoded.codePoint);
            continue;
        }
        // The 20 bits left after the subtraction are split in two halves of ten. U+1F600 leaves
        // 0xF600, whose halves 0x3D and 0x200 give the pair 0xD83D 0xDE00.
        const char32_t value = decoded.codePoint - THREE_BYTE_LIMIT;
        units += static_cast<char16_t>(SURROGATE_FIRST + (value >> SURROGATE_SHIFT));
        units += static_cast<char16_t>(LOW_SURROGATE_FIRST + (value & SURROGATE_MASK));
    }
    return units;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view aText)
{
    std::string text;
    text.reserve(aText.size());
    for (std::size_t i = 0; i < aText.size(); ++i)
    {
        const char32_t unit = aText[i];
        const bool isHigh = unit >= SURROGATE_FIRST && unit < LOW_SURROGATE_FIRST;
        const bool hasLow =
            i + 1 < aText.size() && aText[i + 1] >= LOW_SURROGATE_FIRST && aText[i + 1] <= SURROGATE_LAST;
        if (isHigh && hasLow)
        {
            // Moving i here consumes the low half, which the next round would otherwise read as an
            // unpaired surrogate.
            const char32_t low = aText[++i];
            AppendUtf8(text,
                       THREE_BYTE_LIMIT + ((unit - SURROGATE_FIRST) << SURROGATE_SHIFT) + (low - LOW_SURROGATE_FIRST));
        }
        else
        {
            AppendUtf8(text, IsSurrogate(unit) ? REPLACEMENT_CHARACTER : unit);
        }
    }
    return text;
}

std::size_t TextEncoding::Utf16Length(std::string_view aText)
{
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const Decoded decoded = DecodeAt(aText, offset);
        offset += decoded.length;
        length += Utf16Units(decoded.codePoint);
    }
    return length;
}

std::string TextEncoding::Utf16Substring(std::string_view aText, std::size_t aStart, std::size_t aLength)
{
    const std::size_t total = Utf16Length(aText);
    if (aStart > total)
    {
        Log::Warning("TextEncoding: substring start " + std::to_string(aStart) + " is past the text length " +
                     std::to_string(total) + "; empty text used");
        return {};
    }
    // Compared by subtraction because aStart + aLength could wrap for a very large length; aStart
    // is at most total here, so total - aStart cannot wrap.
    const std::size_t end = aLength > total - aStart ? total : aStart + aLength;
    std::string result;
    std::size_t unit = 0;
    for (std::size_t offset = 0; offset < aText.size() && unit < end;)
    {
        const Decoded decoded = DecodeAt(aText, offset);
        const std::size_t next = unit + Utf16Units(decoded.codePoint);
        // A code point is kept only when all its units are inside. In "a", U+1F600, "b" the pair
        // covers units 1 and 2, so start 2 with length 2 drops it and gives "b".
        if (unit >= aStart && next <= end)
        {
            AppendUtf8(result, decoded.codePoint);
        }
        offset += decoded.length;
        unit = next;
    }
    return result;
}

std::string TextEncoding::ToAscii(std::string_view aText)
{
    std::string ascii;
    ascii.reserve(aText.size());
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const Decoded decoded = DecodeAt(aText, offset);
        offset += decoded.length;
        // One "?" stands for a whole code point, so a character of four bytes shrinks to one,
        // while each undecodable byte gets its own.
        ascii += decoded.codePoint < ONE_BYTE_LIMIT ? static_cast<char>(decoded.codePoint) : '?';
    }
    return ascii;
}

bool TextEncoding::ContainsOnlyAscii(std::string_view aText)
{
    // Empty text passes, and an undecodable byte fails because it is read as U+FFFD.
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const Decoded decoded = DecodeAt(aText, offset);
        offset += decoded.length;
        if (decoded.codePoint > ASCII_CHECK_LIMIT)
        {
            return false;
        }
    }
    return true;
}

} // namespace engine
