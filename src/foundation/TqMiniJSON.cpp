#include "foundation/TqMiniJSON.h"

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/TextUtil.h"

#include <algorithm>
#include <cstdio>

namespace TqShared
{

namespace
{

constexpr std::string_view NUMBER_CHARACTERS = "0123456789+-.eE";
constexpr std::size_t SNIPPET_BEFORE = 5;
constexpr std::size_t SNIPPET_AFTER = 15;
constexpr std::size_t UNICODE_ESCAPE_DIGITS = 4;
// Deeper nesting than any record needs; a longer chain is damaged or hostile input.
constexpr int MAX_NESTING = 256;

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string General(double aValue)
{
    return engine::NumberFormatter::Format(aValue, "G", engine::Culture::Invariant()).value_or("0");
}

std::string General(float aValue)
{
    return engine::NumberFormatter::Format(aValue, "G", engine::Culture::Invariant()).value_or("0");
}

void WriteString(std::string& aOut, std::string_view aText)
{
    aOut += '"';
    for (char16_t c : engine::TextEncoding::Utf8ToUtf16(aText))
    {
        switch (c)
        {
            case u'\b':
                aOut += "\\b";
                break;
            case u'\t':
                aOut += "\\t";
                break;
            case u'\n':
                aOut += "\\n";
                break;
            case u'\f':
                aOut += "\\f";
                break;
            case u'\r':
                aOut += "\\r";
                break;
            case u'"':
                aOut += "\\\"";
                break;
            case u'\\':
                aOut += "\\\\";
                break;
            default:
                if (c < 32 || c > 126)
                {
                    char escape[8];
                    std::snprintf(escape, sizeof(escape), "\\u%04x", static_cast<unsigned>(c));
                    aOut += escape;
                }
                else
                {
                    aOut += static_cast<char>(c);
                }
        }
    }
    aOut += '"';
}

void WriteValue(std::string& aOut, const TqJsonValue& aValue)
{
    std::visit(
        [&aOut](const auto& aItem) {
            using T = std::decay_t<decltype(aItem)>;
            if constexpr (std::is_same_v<T, std::monostate>)
            {
                aOut += "null";
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                aOut += aItem ? "true" : "false";
            }
            else if constexpr (std::is_same_v<T, double>)
            {
                aOut += General(aItem);
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                WriteString(aOut, aItem);
            }
            else if constexpr (std::is_same_v<T, std::int32_t>)
            {
                aOut += "(e," + std::to_string(static_cast<std::int16_t>(aItem)) + ")";
            }
            else if constexpr (std::is_same_v<T, engine::Vector2>)
            {
                aOut += "(v2," + General(aItem.x) + "," + General(aItem.y) + ")";
            }
            else if constexpr (std::is_same_v<T, engine::Vector3>)
            {
                aOut += "(v3," + General(aItem.x) + "," + General(aItem.y) + "," + General(aItem.z) + ")";
            }
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
            {
                aOut += "(q," + General(aItem.x) + "," + General(aItem.y) + "," + General(aItem.z) + "," +
                        General(aItem.w) + ")";
            }
            else if constexpr (std::is_same_v<T, TqSecuredLong>)
            {
                aOut += "(sl," + std::to_string(aItem.Data()) + ")";
            }
            else if constexpr (std::is_same_v<T, TqJsonValue::List>)
            {
                aOut += '[';
                for (std::size_t i = 0; i < aItem.size(); ++i)
                {
                    aOut += i == 0 ? "" : ", ";
                    WriteValue(aOut, aItem[i]);
                }
                aOut += ']';
            }
            else
            {
                aOut += '{';
                for (std::size_t i = 0; i < aItem.size(); ++i)
                {
                    aOut += i == 0 ? "" : ", ";
                    WriteString(aOut, aItem[i].first);
                    aOut += ':';
                    WriteValue(aOut, aItem[i].second);
                }
                aOut += '}';
            }
        },
        aValue.data);
}

void SetMember(TqJsonValue::Table& aTable, std::string aKey, TqJsonValue aValue)
{
    for (auto& [key, value] : aTable)
    {
        if (key == aKey)
        {
            value = std::move(aValue);
            return;
        }
    }
    aTable.emplace_back(std::move(aKey), std::move(aValue));
}

} // namespace

// One read over the text; a failure anywhere clears `success` and leaves `index` where
// reading stopped.
class TqMiniJSON::Reader
{
public:
    explicit Reader(std::string_view aText)
        : m_text(aText)
    {
    }

    TqJsonValue ParseValue(int aDepth)
    {
        if (aDepth > MAX_NESTING)
        {
            success = false;
            return {};
        }
        switch (LookAhead())
        {
            case TOKEN_STRING:
                return ParseString();
            case TOKEN_NUMBER:
                return ParseNumber();
            case TOKEN_CURLY_OPEN:
                return ParseObject(aDepth);
            case TOKEN_SQUARED_OPEN:
                return ParseArray(aDepth);
            case TOKEN_TRUE:
                NextToken();
                return true;
            case TOKEN_FALSE:
                NextToken();
                return false;
            case TOKEN_NULL:
                NextToken();
                return {};
            case TOKEN_OPEN:
                return ParseTagged();
            default:
                success = false;
                return {};
        }
    }

    std::size_t index = 0;
    bool success = true;

private:
    TqJsonValue Fail()
    {
        success = false;
        return {};
    }

    void SkipWhitespace()
    {
        while (index < m_text.size() && IsWhitespace(m_text[index]))
        {
            ++index;
        }
    }

    int NextToken(std::size_t& aIndex) const
    {
        while (aIndex < m_text.size() && IsWhitespace(m_text[aIndex]))
        {
            ++aIndex;
        }
        if (aIndex == m_text.size())
        {
            return TOKEN_NONE;
        }
        const char c = m_text[aIndex];
        switch (c)
        {
            case '{':
                ++aIndex;
                return TOKEN_CURLY_OPEN;
            case '}':
                ++aIndex;
                return TOKEN_CURLY_CLOSE;
            case '[':
                ++aIndex;
                return TOKEN_SQUARED_OPEN;
            case ']':
                ++aIndex;
                return TOKEN_SQUARED_CLOSE;
            case ',':
                ++aIndex;
                return TOKEN_COMMA;
            case '"':
                ++aIndex;
                return TOKEN_STRING;
            case ':':
                ++aIndex;
                return TOKEN_COLON;
            case '(':
                ++aIndex;
                return TOKEN_OPEN;
            case ')':
                ++aIndex;
                return TOKEN_CLOSE;
            default:
                break;
        }
        if ((c >= '0' && c <= '9') || c == '-')
        {
            ++aIndex;
            return TOKEN_NUMBER;
        }
        const std::string_view rest = m_text.substr(aIndex);
        if (rest.starts_with("false"))
        {
            aIndex += 5;
            return TOKEN_FALSE;
        }
        if (rest.starts_with("true") || rest.starts_with("null"))
        {
            const int token = rest.starts_with("true") ? TOKEN_TRUE : TOKEN_NULL;
            aIndex += 4;
            return token;
        }
        engine::Log::Info(std::string("noToken") + c);
        return TOKEN_NONE;
    }

    int NextToken() { return NextToken(index); }
    int LookAhead() const
    {
        std::size_t copy = index;
        return NextToken(copy);
    }

    TqJsonValue ParseObject(int aDepth)
    {
        NextToken();
        TqJsonValue::Table table;
        while (true)
        {
            switch (LookAhead())
            {
                case TOKEN_NONE:
                    return Fail();
                case TOKEN_COMMA:
                    NextToken();
                    continue;
                case TOKEN_CURLY_CLOSE:
                    NextToken();
                    return table;
                default:
                    break;
            }
            TqJsonValue key = ParseString();
            if (!success || NextToken() != TOKEN_COLON)
            {
                return Fail();
            }
            TqJsonValue value = ParseValue(aDepth + 1);
            if (!success)
            {
                return {};
            }
            SetMember(table, std::move(*std::get_if<std::string>(&key.data)), std::move(value));
        }
    }

    TqJsonValue ParseArray(int aDepth)
    {
        NextToken();
        TqJsonValue::List list;
        while (true)
        {
            switch (LookAhead())
            {
                case TOKEN_NONE:
                    return Fail();
                case TOKEN_COMMA:
                    NextToken();
                    continue;
                case TOKEN_SQUARED_CLOSE:
                    NextToken();
                    return list;
                default:
                    break;
            }
            TqJsonValue value = ParseValue(aDepth + 1);
            if (!success)
            {
                return {};
            }
            list.push_back(std::move(value));
        }
    }

    TqJsonValue ParseString()
    {
        SkipWhitespace();
        ++index;
        std::string text;
        while (index < m_text.size())
        {
            const char c = m_text[index++];
            if (c == '"')
            {
                return text;
            }
            if (c != '\\')
            {
                text += c;
                continue;
            }
            if (index == m_text.size())
            {
                break;
            }
            const char escaped = m_text[index++];
            switch (escaped)
            {
                case '"':
                case '/':
                case '\\':
                    text += escaped;
                    break;
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u':
                    if (m_text.size() - index < UNICODE_ESCAPE_DIGITS)
                    {
                        return Fail();
                    }
                    text += "&#x";
                    text += m_text.substr(index, UNICODE_ESCAPE_DIGITS);
                    text += ';';
                    index += UNICODE_ESCAPE_DIGITS;
                    break;
                default:
                    break;
            }
        }
        return Fail();
    }

    TqJsonValue ParseNumber()
    {
        SkipWhitespace();
        const std::size_t start = index;
        while (index < m_text.size() && NUMBER_CHARACTERS.find(m_text[index]) != std::string_view::npos)
        {
            ++index;
        }
        const std::optional<double> number = engine::TextUtil::TryParseDouble(m_text.substr(start, index - start));
        return number ? TqJsonValue(*number) : Fail();
    }

    TqJsonValue ParseTagged()
    {
        SkipWhitespace();
        const std::size_t close = m_text.find(')', index);
        if (close == std::string_view::npos)
        {
            index = m_text.size();
            return Fail();
        }
        std::string inner(m_text.substr(index, close - index));
        index = close + 1;
        std::erase(inner, '(');
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t comma; (comma = inner.find(',', start)) != std::string::npos; start = comma + 1)
        {
            parts.push_back(inner.substr(start, comma - start));
        }
        parts.push_back(inner.substr(start));
        return ReadTagged(engine::TextCase::ToLowerInvariant(parts[0]), parts);
    }

    TqJsonValue ReadTagged(const std::string& aTag, const std::vector<std::string>& aParts)
    {
        const std::size_t counts[] = {aTag == "v2" ? 2u : 0u, aTag == "v3" ? 3u : 0u, aTag == "q" ? 4u : 0u};
        const std::size_t components = std::max({counts[0], counts[1], counts[2]});
        if (components > 0)
        {
            if (aParts.size() <= components)
            {
                return Fail();
            }
            float values[4] = {};
            for (std::size_t i = 0; i < components; ++i)
            {
                const std::optional<float> value = engine::TextUtil::TryParseFloat(aParts[i + 1]);
                if (!value)
                {
                    return Fail();
                }
                values[i] = *value;
            }
            if (components == 2)
            {
                return engine::Vector2(values[0], values[1]);
            }
            if (components == 3)
            {
                return engine::Vector3(values[0], values[1], values[2]);
            }
            return engine::Quaternion(values[0], values[1], values[2], values[3]);
        }
        if (aTag == "e" || aTag == "sl")
        {
            if (aParts.size() < 2)
            {
                return Fail();
            }
            if (aTag == "e")
            {
                const std::optional<std::int32_t> value = engine::TextUtil::TryParseInt(aParts[1]);
                return value ? TqJsonValue(*value) : Fail();
            }
            const std::optional<std::int64_t> value = engine::TextUtil::TryParseLong(aParts[1]);
            return value ? TqJsonValue(TqSecuredLong(*value)) : Fail();
        }
        return {};
    }

    std::string_view m_text;
};

const TqJsonValue* TqJsonValue::Member(std::string_view aKey) const
{
    if (const Table* table = As<Table>())
    {
        for (const auto& [key, value] : *table)
        {
            if (key == aKey)
            {
                return &value;
            }
        }
    }
    return nullptr;
}

std::string TqMiniJSON::jsonEncode(const TqJsonValue& aJson)
{
    std::string text;
    text.reserve(BUILDER_CAPACITY);
    WriteValue(text, aJson);
    return text;
}

TqJsonValue TqMiniJSON::jsonDecode(std::string_view aJson)
{
    lastDecode = std::string(aJson);
    Reader reader(aJson);
    TqJsonValue value = reader.ParseValue(0);
    lastErrorIndex = reader.success ? -1 : static_cast<int>(reader.index);
    if (!reader.success)
    {
        engine::Log::Warning("TqMiniJSON: unreadable text at " + std::to_string(lastErrorIndex) + ": " +
                             getLastErrorSnippet());
        return {};
    }
    return value;
}

bool TqMiniJSON::lastDecodeSuccessful()
{
    return lastErrorIndex == -1;
}

int TqMiniJSON::getLastErrorIndex()
{
    return lastErrorIndex;
}

std::string TqMiniJSON::getLastErrorSnippet()
{
    return ErrorSnippet(lastDecode, lastErrorIndex);
}

std::string TqMiniJSON::ErrorSnippet(std::string_view aText, int aErrorIndex)
{
    if (aErrorIndex == -1 || aText.empty())
    {
        return {};
    }
    const auto index = static_cast<std::size_t>(aErrorIndex);
    const std::size_t first = index > SNIPPET_BEFORE ? index - SNIPPET_BEFORE : 0;
    const std::size_t last = std::min(index + SNIPPET_AFTER, aText.size() - 1);
    return first <= last ? std::string(aText.substr(first, last - first + 1)) : std::string();
}

std::string TqMiniJSON::PadLeft(std::string_view aText, std::size_t aTotalWidth, char aPadChar)
{
    std::string text(aText);
    if (text.size() < aTotalWidth)
    {
        text.insert(0, aTotalWidth - text.size(), aPadChar);
    }
    return text;
}

std::optional<TqJsonValue::Table> TqMiniJSON::hashtableFromJson(std::string_view aJson)
{
    TqJsonValue value = jsonDecode(aJson);
    if (auto* table = std::get_if<TqJsonValue::Table>(&value.data))
    {
        return std::move(*table);
    }
    return std::nullopt;
}

std::optional<TqJsonValue::List> TqMiniJSON::arrayListFromJson(std::string_view aJson)
{
    TqJsonValue value = jsonDecode(aJson);
    if (auto* list = std::get_if<TqJsonValue::List>(&value.data))
    {
        return std::move(*list);
    }
    return std::nullopt;
}

} // namespace TqShared
