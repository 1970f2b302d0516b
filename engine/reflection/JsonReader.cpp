/*
 * Parses JSON text into nlohmann documents, trying a quick recursive reader first and nlohmann's
 * parser second. QuickReader walks the text once with a single cursor, m_at; on success each
 * reading method leaves it just after what it read. A false from any of them passes up to Parse,
 * which drops the partial document and parses the text again from the start. So false means "not
 * taken here" rather than "malformed": the second parser decides that, and throws for bad text.
 * Both public functions share this path and differ in how the document orders object members.
 */
#include "engine/reflection/JsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine
{

namespace
{

// Deeper documents are left to nlohmann's parser, which does not recurse.
constexpr int MAX_QUICK_DEPTH = 256;
// JSON forbids raw control characters below this value in strings; they have to be escaped.
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char FIRST_NON_ASCII = 0x80;
constexpr int HEX_DIGITS = 4;
constexpr unsigned HEX_BASE = 16;
constexpr unsigned FIRST_SURROGATE = 0xD800;
constexpr unsigned LAST_SURROGATE = 0xDFFF;

bool IsContinuation(unsigned char aByte, unsigned char aLow = 0x80, unsigned char aHigh = 0xBF)
{
    return aByte >= aLow && aByte <= aHigh;
}

// The UTF-8 sequence starting at aText[aAt] as RFC 3629 allows it (nlohmann's rule):
// its length, or 0.
std::size_t Utf8Length(std::string_view aText, std::size_t aAt)
{
    auto byte = [&](std::size_t aOffset) {
        // Past the end this gives 0, which is not a continuation byte, so a sequence cut off by
        // the end of the text fails without a separate length check.
        return aAt + aOffset < aText.size() ? static_cast<unsigned char>(aText[aAt + aOffset]) : 0;
    };
    const unsigned char lead = byte(0);
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return IsContinuation(byte(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        // The second byte has narrower limits after two leads: 0xE0 needs 0xA0 or more, which bars
        // overlong forms, and 0xED at most 0x9F, which bars the surrogates U+D800 to U+DFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return IsContinuation(byte(1), low, high) && IsContinuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        // Likewise 0xF0 needs at least 0x90 to bar overlong forms, and 0xF4 at most 0x8F to stay
        // within U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return IsContinuation(byte(1), low, high) && IsContinuation(byte(2)) && IsContinuation(byte(3)) ? 4 : 0;
    }
    return 0;
}

// Three bytes are enough because Escape passes the value of four hex digits, at most 0xFFFF, and
// has refused surrogates. U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& aOut, unsigned aCode)
{
    if (aCode < 0x80)
    {
        aOut.push_back(static_cast<char>(aCode));
    }
    else if (aCode < 0x800)
    {
        aOut.push_back(static_cast<char>(0xC0 | (aCode >> 6)));
        aOut.push_back(static_cast<char>(0x80 | (aCode & 0x3F)));
    }
    else
    {
        aOut.push_back(static_cast<char>(0xE0 | (aCode >> 12)));
        aOut.push_back(static_cast<char>(0x80 | ((aCode >> 6) & 0x3F)));
        aOut.push_back(static_cast<char>(0x80 | (aCode & 0x3F)));
    }
}

// A recursive reader that gives up (returns false) on anything it does not take whole;
// the caller then hands the text to nlohmann's parser.
template <class Json>
class QuickReader
{
public:
    // Keeps a view, so the text must outlive the reader. An instance reads one document, as m_at
    // is never set back.
    explicit QuickReader(std::string_view aText)
        : m_text(aText)
    {
    }

    bool Read(Json& aOut)
    {
        SkipSpace();
        // The outermost value has depth 1, so 256 nested containers are read here and a 257th
        // causes the fallback.
        if (!Value(aOut, 1))
        {
            return false;
        }
        SkipSpace();
        return m_at == m_text.size();
    }

private:
    void SkipSpace()
    {
        while (m_at < m_text.size())
        {
            const char c = m_text[m_at];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            {
                return;
            }
            ++m_at;
        }
    }

    bool Value(Json& aOut, int aDepth)
    {
        if (m_at >= m_text.size())
        {
            return false;
        }
        switch (m_text[m_at])
        {
            case '{':
                return Object(aOut, aDepth);
            case '[':
                return Array(aOut, aDepth);
            case '"': {
                std::string text;
                if (!String(text))
                {
                    return false;
                }
                aOut = std::move(text);
                return true;
            }
            case 't':
                return Literal("true", aOut, Json(true));
            case 'f':
                return Literal("false", aOut, Json(false));
            case 'n':
                return Literal("null", aOut, Json(nullptr));
            default:
                // Anything unexpected lands here too, such as a stray ']' or a byte-order mark,
                // and fails in Number for want of a digit.
                return Number(aOut);
        }
    }

    bool Literal(std::string_view aWord, Json& aOut, Json aValue)
    {
        // substr shortens itself near the end of the text, so a cut-off "tru" simply compares
        // unequal.
        if (m_text.substr(m_at, aWord.size()) != aWord)
        {
            return false;
        }
        m_at += aWord.size();
        aOut = std::move(aValue);
        return true;
    }

    bool Object(Json& aOut, int aDepth)
    {
        if (aDepth > MAX_QUICK_DEPTH)
        {
            return false;
        }
        aOut = Json::object();
        ++m_at;
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == '}')
        {
            ++m_at;
            return true;
        }
        // The members wait on a stack shared by every level, so each object's storage is
        // made once at its full size.
        const std::size_t first = m_members.size();
        while (true)
        {
            // A key is demanded after each comma, so a trailing comma as in {"a":1,} is refused.
            std::string key;
            if (m_at >= m_text.size() || m_text[m_at] != '"' || !String(key))
            {
                return false;
            }
            SkipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != ':')
            {
                return false;
            }
            ++m_at;
            SkipSpace();
            // Read into a local, not into m_members, because nested objects push to that vector
            // and could move its storage.
            Json value;
            if (!Value(value, aDepth + 1))
            {
                return false;
            }
            m_members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (m_at >= m_text.size())
            {
                return false;
            }
            const char next = m_text[m_at++];
            if (next == '}')
            {
                break;
            }
            if (next != ',')
            {
                return false;
            }
            SkipSpace();
        }
        // Members from first on belong to this object, since nested objects have already cut
        // theirs away. In {"a":1,"b":{"c":2}} the inner object starts at index 1, takes "c" from
        // there and shrinks the vector back to 1 before "b" is pushed.
        auto& members = *aOut.template get_ptr<typename Json::object_t*>();
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>)
        {
            members.reserve(m_members.size() - first);
        }
        for (std::size_t i = first; i < m_members.size(); ++i)
        {
            AddMember(members, std::move(m_members[i].first), std::move(m_members[i].second));
        }
        // The enclosing object depends on this: without it, it would take these moved-from members
        // for its own.
        m_members.resize(first);
        return true;
    }

    // A repeated key keeps its first place and takes the last value, as nlohmann's.
    static void AddMember(typename Json::object_t& aMembers, std::string&& aKey, Json&& aValue)
    {
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>)
        {
            // A linear search, so building an ordered object takes time that grows with the square
            // of its member count.
            const auto found = std::find_if(aMembers.begin(), aMembers.end(),
                                            [&aKey](const auto& aMember) { return aMember.first == aKey; });
            if (found != aMembers.end())
            {
                found->second = std::move(aValue);
                return;
            }
            aMembers.emplace_back(std::move(aKey), std::move(aValue));
        }
        else
        {
            aMembers[std::move(aKey)] = std::move(aValue);
        }
    }

    bool Array(Json& aOut, int aDepth)
    {
        if (aDepth > MAX_QUICK_DEPTH)
        {
            return false;
        }
        aOut = Json::array();
        auto& items = *aOut.template get_ptr<typename Json::array_t*>();
        ++m_at;
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == ']')
        {
            ++m_at;
            return true;
        }
        while (true)
        {
            // The item is built in place. items.back() stays valid during the nested call, which
            // adds to its own container and not to this one.
            items.emplace_back();
            if (!Value(items.back(), aDepth + 1))
            {
                return false;
            }
            SkipSpace();
            if (m_at >= m_text.size())
            {
                return false;
            }
            const char next = m_text[m_at++];
            if (next == ']')
            {
                return true;
            }
            if (next != ',')
            {
                return false;
            }
            SkipSpace();
        }
    }

    // At the opening quote; leaves m_at after the closing one.
    bool String(std::string& aOut)
    {
        ++m_at;
        while (m_at < m_text.size())
        {
            const std::size_t start = m_at;
            // Plain ASCII is copied in whole runs. The loop stops at a quote, a backslash, a
            // control character or a non-ASCII byte, and the code after it decides which it was.
            while (m_at < m_text.size())
            {
                const auto c = static_cast<unsigned char>(m_text[m_at]);
                if (c == '"' || c == '\\' || c < FIRST_PRINTABLE || c >= FIRST_NON_ASCII)
                {
                    break;
                }
                ++m_at;
            }
            aOut.append(m_text.substr(start, m_at - start));
            if (m_at >= m_text.size())
            {
                return false;
            }
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"')
            {
                ++m_at;
                return true;
            }
            if (c < FIRST_PRINTABLE)
            {
                return false;
            }
            if (c >= FIRST_NON_ASCII)
            {
                const std::size_t length = Utf8Length(m_text, m_at);
                if (length == 0)
                {
                    return false;
                }
                aOut.append(m_text.substr(m_at, length));
                m_at += length;
                continue;
            }
            if (!Escape(aOut))
            {
                return false;
            }
        }
        // The text ended before the closing quote, right after an escape or a multi-byte
        // character.
        return false;
    }

    // At the backslash.
    bool Escape(std::string& aOut)
    {
        if (m_at + 1 >= m_text.size())
        {
            return false;
        }
        const char kind = m_text[m_at + 1];
        // Steps over the backslash and the letter, so for 'u' the cursor now stands on the first
        // hex digit.
        m_at += 2;
        switch (kind)
        {
            case '"':
            case '\\':
            case '/':
                aOut.push_back(kind);
                return true;
            case 'b':
                aOut.push_back('\b');
                return true;
            case 'f':
                aOut.push_back('\f');
                return true;
            case 'n':
                aOut.push_back('\n');
                return true;
            case 'r':
                aOut.push_back('\r');
                return true;
            case 't':
                aOut.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        if (m_at + HEX_DIGITS > m_text.size())
        {
            return false;
        }
        unsigned code = 0;
        const char* first = m_text.data() + m_at;
        // std::from_chars stops at the first character that is not a hex digit, so "12G4" ends
        // early and the end check refuses it.
        const auto [end, error] = std::from_chars(first, first + HEX_DIGITS, code, HEX_BASE);
        // Surrogate pairs are rare in our texts: nlohmann's parser joins them.
        if (error != std::errc() || end != first + HEX_DIGITS || (code >= FIRST_SURROGATE && code <= LAST_SURROGATE))
        {
            return false;
        }
        m_at += HEX_DIGITS;
        AppendUtf8(aOut, code);
        return true;
    }

    bool Digits()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
        {
            ++m_at;
        }
        return m_at > start;
    }

    // JSON's number grammar; integers as signed (negative) or unsigned, as nlohmann's.
    bool Number(Json& aOut)
    {
        const std::size_t start = m_at;
        const bool negative = m_text[m_at] == '-';
        if (negative)
        {
            ++m_at;
        }
        if (m_at >= m_text.size())
        {
            return false;
        }
        // A leading zero stands alone. In "01" the cursor stops before the 1, and the caller then
        // fails because it finds no comma, bracket or end of text there.
        if (m_text[m_at] == '0')
        {
            ++m_at;
        }
        else if (!Digits())
        {
            return false;
        }
        bool integer = true;
        if (m_at < m_text.size() && m_text[m_at] == '.')
        {
            ++m_at;
            // A point or an exponent makes the number a double even when its value is whole, as in
            // 1.0 or 1e2.
            integer = false;
            if (!Digits())
            {
                return false;
            }
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E'))
        {
            ++m_at;
            integer = false;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
            {
                ++m_at;
            }
            if (!Digits())
            {
                return false;
            }
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        if (integer && negative)
        {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            aOut = value;
            return error == std::errc() && end == last;
        }
        // 18446744073709551615 is the largest value taken here; one more sets an error code and
        // leaves the text to nlohmann's parser. The value stored before the check does no harm, as
        // Parse discards the document on false.
        if (integer)
        {
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            aOut = value;
            return error == std::errc() && end == last;
        }
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value);
        aOut = value;
        return error == std::errc() && end == last && std::isfinite(value);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    // Holds finished members of the objects still being read, outermost first; it is empty again
    // once a document has been read whole.
    std::vector<std::pair<std::string, Json>> m_members;
};

template <class Json>
Json Parse(std::string_view aText)
{
    Json document;
    if (QuickReader<Json>(aText).Read(document))
    {
        return document;
    }
    // Starts over on the full text, so the result does not depend on how far the quick reader
    // came. Malformed text throws nlohmann's parse_error here.
    return Json::parse(aText);
}

} // namespace

// Object members come out sorted by key, because nlohmann::json keeps them in a std::map; their
// order in the text is lost.
nlohmann::json ParseJson(std::string_view aText)
{
    return Parse<nlohmann::json>(aText);
}

// Keeps object members in the order of the text, for callers that must handle them in that order.
nlohmann::ordered_json ParseOrderedJson(std::string_view aText)
{
    return Parse<nlohmann::ordered_json>(aText);
}

} // namespace engine
