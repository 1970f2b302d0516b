#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

// UTF-8 is the engine's text form; the game's runtime counted and cut text in UTF-16
// code units, so those operations are reproduced here over UTF-8 input. A byte that does
// not start a valid UTF-8 sequence is read as U+FFFD.
class TextEncoding
{
public:
    static constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

    struct Decoded
    {
        char32_t codePoint;
        std::size_t length; // bytes consumed, at least 1
    };

    // Reads the code point at aOffset (which must be inside aText).
    static Decoded DecodeAt(std::string_view aText, std::size_t aOffset);
    static void AppendUtf8(std::string& aText, char32_t aCodePoint);

    static std::u16string Utf8ToUtf16(std::string_view aText);
    // An unpaired surrogate becomes U+FFFD.
    static std::string Utf16ToUtf8(std::u16string_view aText);

    // The length the runtime reported: a code point above U+FFFF counts 2.
    static std::size_t Utf16Length(std::string_view aText);
    // Substring by UTF-16 units, clamped to the text. A surrogate pair only partly inside
    // the range is left out, so the result is always valid UTF-8. A start past the end
    // logs a warning and gives an empty text.
    static std::string Utf16Substring(std::string_view aText, std::size_t aStart, std::size_t aLength);

    // 7-bit ASCII: every code point above U+007F becomes "?".
    static std::string ToAscii(std::string_view aText);
    // True when no code point is above U+0080, the limit the game's name check uses.
    static bool ContainsOnlyAscii(std::string_view aText);
};

} // namespace engine
