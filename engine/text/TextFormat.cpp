/*
 * Fills composite format strings and formats single values, both through one helper that picks the
 * text form by the argument's type. The parser alternates between copying literal text and
 * handling one item, with a single position that each step leaves where the next expects it. A
 * step that fails stores a reason and returns false, which every caller passes up at once. The
 * public functions turn that failure into a warning and a fallback text, so callers always get a
 * string.
 */
#include "engine/text/TextFormat.h"

#include "engine/core/Log.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/TextEncoding.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine
{

namespace
{

// Larger indexes and widths stop being read, as in the runtime, and then fail as malformed.
constexpr std::size_t MAX_INDEX_OR_WIDTH = 1000000;
constexpr std::size_t DECIMAL_BASE = 10;

bool IsDigit(char aChar)
{
    return aChar >= '0' && aChar <= '9';
}

// Gives nullopt only for numbers, when NumberFormatter rejects the format; text and booleans
// succeed with any format.
std::optional<std::string> FormatValue(const Culture& aCulture, const FormatArg& aValue, std::string_view aFormat)
{
    return std::visit(
        [&](const auto& aInner) -> std::optional<std::string> {
            using T = std::decay_t<decltype(aInner)>;
            if constexpr (std::is_same_v<T, std::string>)
            {
                return aInner;
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                return std::string(aInner ? "True" : "False");
            }
            else
            {
                return NumberFormatter::Format(aInner, aFormat, aCulture);
            }
        },
        aValue.Get());
}

// Walks the format text once; on the first fault it records why and stops.
class CompositeParser
{
public:
    // Keeps only views of the format and the arguments and a reference to the culture, so the
    // parser must not outlive the call that supplied them.
    CompositeParser(const Culture& aCulture, std::string_view aFormat, std::initializer_list<FormatArg> aArgs)
        : m_culture(aCulture)
        , m_format(aFormat)
        , m_args(aArgs)
    {
    }

    // Meant to be called once per parser, since position, text and error are not reset.
    std::optional<std::string> Run()
    {
        // AppendLiteral returns true both at an opening brace and at the end of the text, so the
        // position check tells the two apart.
        while (AppendLiteral() && m_pos < m_format.size())
        {
            if (!AppendItem())
            {
                return std::nullopt;
            }
        }
        // The loop also ends when AppendLiteral fails; the stored error separates that from
        // success, and the partly built text is dropped.
        return m_error.empty() ? std::optional<std::string>(m_text) : std::nullopt;
    }

    const std::string& Error() const { return m_error; }

private:
    bool Fail(std::string aReason)
    {
        m_error = std::move(aReason);
        return false;
    }

    // Gives '\0' past the end, which matches none of the characters the item steps look for, so
    // they need no end check of their own.
    char Current() const { return m_pos < m_format.size() ? m_format[m_pos] : '\0'; }
    bool AtEnd() const { return m_pos >= m_format.size(); }

    void SkipSpaces()
    {
        while (Current() == ' ')
        {
            ++m_pos;
        }
    }

    // Copies text up to the next "{" that opens an item (left at m_pos).
    bool AppendLiteral()
    {
        while (!AtEnd())
        {
            const char c = m_format[m_pos];
            // Doubled braces must be tested before single ones, or "{{" would open an item.
            // "{{0}}" comes out as "{0}" without touching the arguments.
            if ((c == '{' || c == '}') && m_pos + 1 < m_format.size() && m_format[m_pos + 1] == c)
            {
                m_text += c;
                m_pos += 2;
                continue;
            }
            if (c == '}')
            {
                return Fail("unmatched '}' at offset " + std::to_string(m_pos));
            }
            if (c == '{')
            {
                return true;
            }
            m_text += c;
            ++m_pos;
        }
        return true;
    }

    std::optional<std::size_t> ReadNumber()
    {
        if (!IsDigit(Current()))
        {
            return std::nullopt;
        }
        std::size_t value = 0;
        do
        {
            // Stopping at the limit keeps the value below 10,000,000, so it cannot overflow and
            // fits an int as a width. From "12345678" it reads 1234567, and the "8" left over then
            // fails the check for the closing brace.
            value = value * DECIMAL_BASE + static_cast<std::size_t>(m_format[m_pos++] - '0');
        } while (IsDigit(Current()) && value < MAX_INDEX_OR_WIDTH);
        return value;
    }

    bool AppendItem()
    {
        // Steps over the "{" and keeps its offset for the error text. The index must follow
        // directly, as spaces are skipped only after it.
        const std::size_t itemStart = m_pos++;
        const std::optional<std::size_t> index = ReadNumber();
        if (!index)
        {
            return Fail("expected an argument index at offset " + std::to_string(m_pos));
        }
        // Checked before the rest of the item is read, because AppendValue uses the index without
        // a check.
        if (*index >= m_args.size())
        {
            return Fail("argument index " + std::to_string(*index) + " is out of range (" +
                        std::to_string(m_args.size()) + " arguments)");
        }
        SkipSpaces();
        int width = 0;
        // The order is fixed: alignment, then format. A ":" read first would take a later "," as
        // part of the item format.
        if (Current() == ',' && !ReadAlignment(width))
        {
            return false;
        }
        SkipSpaces();
        std::string itemFormat;
        if (Current() == ':' && !ReadItemFormat(itemFormat))
        {
            return false;
        }
        if (Current() != '}')
        {
            return Fail("format item at offset " + std::to_string(itemStart) + " is not closed");
        }
        ++m_pos;
        return AppendValue(m_args.begin()[*index], itemFormat, width);
    }

    bool ReadAlignment(int& aWidth)
    {
        ++m_pos;
        SkipSpaces();
        const bool leftAligned = Current() == '-';
        m_pos += leftAligned ? 1 : 0;
        const std::optional<std::size_t> width = ReadNumber();
        if (!width)
        {
            return Fail("expected an alignment width at offset " + std::to_string(m_pos));
        }
        // The sign carries the side: "-6" becomes -6 and pads on the right. Zero, the default,
        // adds no padding.
        aWidth = leftAligned ? -static_cast<int>(*width) : static_cast<int>(*width);
        return true;
    }

    bool ReadItemFormat(std::string& aItemFormat)
    {
        ++m_pos;
        while (!AtEnd())
        {
            const char c = m_format[m_pos];
            // True for any repeated character, such as the zeros of "00", but it only matters for
            // braces. The step below is 2 for a brace and 1 for all else, so "00" is still copied
            // digit by digit.
            const bool doubled = m_pos + 1 < m_format.size() && m_format[m_pos + 1] == c;
            if (c == '}' && !doubled)
            {
                // Leaves the "}" unread, since AppendItem checks for it and steps over it.
                return true;
            }
            if (c == '{' && !doubled)
            {
                return Fail("unexpected '{' in item format at offset " + std::to_string(m_pos));
            }
            aItemFormat += c;
            m_pos += (c == '{' || c == '}') ? 2 : 1;
        }
        return Fail("format item is not closed");
    }

    bool AppendValue(const FormatArg& aArg, const std::string& aItemFormat, int aWidth)
    {
        const std::optional<std::string> value = FormatValue(m_culture, aArg, aItemFormat);
        if (!value)
        {
            return Fail("item format \"" + aItemFormat + "\" is not valid for its argument");
        }
        const std::size_t width = static_cast<std::size_t>(aWidth < 0 ? -aWidth : aWidth);
        const std::size_t length = TextEncoding::Utf16Length(*value);
        // The comparison guards the unsigned subtraction, so a value longer than the width is
        // written whole. With width 6, "2.5" gets three spaces.
        const std::string padding(width > length ? width - length : 0, ' ');
        m_text += aWidth < 0 ? *value + padding : padding + *value;
        return true;
    }

    // The list refers to the caller's array and does not copy the arguments.
    const Culture& m_culture;
    std::string_view m_format;
    std::initializer_list<FormatArg> m_args;
    std::size_t m_pos = 0;
    std::string m_text;
    std::string m_error;
};

} // namespace

std::string TextFormat::Format(const Culture& aCulture, std::string_view aFormat,
                               std::initializer_list<FormatArg> aArgs)
{
    CompositeParser parser(aCulture, aFormat, aArgs);
    std::optional<std::string> text = parser.Run();
    if (!text)
    {
        // The reason is read from the parser, as the empty optional carries none.
        Log::Warning("TextFormat: " + parser.Error() + " in \"" + std::string(aFormat) +
                     "\"; format text used unchanged");
        return std::string(aFormat);
    }
    return std::move(*text);
}

std::string TextFormat::ToString(const Culture& aCulture, const FormatArg& aValue, std::string_view aFormat)
{
    std::optional<std::string> text = FormatValue(aCulture, aValue, aFormat);
    if (!text)
    {
        Log::Warning("TextFormat: format \"" + std::string(aFormat) +
                     "\" is not valid for the value; default form used");
        // The empty format counts as "G", which every number type accepts, so text holds a value
        // when it is read below.
        text = FormatValue(aCulture, aValue, {});
    }
    return std::move(*text);
}

std::string TextFormat::ToString(const FormatArg& aValue, std::string_view aFormat)
{
    return ToString(Culture::Current(), aValue, aFormat);
}

} // namespace engine
