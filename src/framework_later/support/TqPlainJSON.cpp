/*
 * Writes replication tables as JSON by mapping each value to a TqJsonValue for the inherited
 * encoder, and reads JSON through the inherited decoder. Each jsonDecode leaves its text and error
 * index in statics, so the error queries speak of the latest read, also when it came through
 * hashtableFromJson or arrayListFromJson.
 */
#include "framework_later/support/TqPlainJSON.h"

#include "engine/text/TextEncoding.h"

#include <type_traits>

namespace TqGameplay::Support
{

TqJsonValue TqPlainJSON::ToJsonValue(const TqHashValue& aValue)
{
    return std::visit(
        [](const auto& aItem) -> TqJsonValue {
            using T = std::decay_t<decltype(aItem)>;
            if constexpr (std::is_same_v<T, std::monostate>)
            {
                return {};
            }
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                               std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                               std::is_same_v<T, engine::Quaternion>)
            {
                // bool is taken here, ahead of the arithmetic branch, which would also accept it
                // and turn true into 1.
                return aItem;
            }
            else if constexpr (std::is_same_v<T, char16_t>)
            {
                // char16_t counts as arithmetic too, so this test has to come first; otherwise 'A'
                // would be written as 65.
                return engine::TextEncoding::Utf16ToUtf8(std::u16string_view(&aItem, 1));
            }
            else if constexpr (std::is_arithmetic_v<T>)
            {
                // A double holds integers exactly up to 2^53, so the 64-bit value 9007199254740993
                // becomes 9007199254740992.
                return static_cast<double>(aItem);
            }
            else if constexpr (std::is_same_v<T, TqEnumValue>)
            {
                return aItem.value;
            }
            else
            {
                // What remains is a nested table, converted by recursion with its entries kept in
                // order.
                TqJsonValue::Table table;
                for (const TqHashtableEntry& entry : aItem)
                {
                    table.emplace_back(entry.key, ToJsonValue(entry.value));
                }
                return table;
            }
        },
        aValue.data);
}

std::string TqPlainJSON::jsonEncode(const TqHashtable& aTable)
{
    // The wrapped table becomes a TqJsonValue, which selects the inherited overload and not this
    // one again.
    return jsonEncode(ToJsonValue(TqHashValue(aTable)));
}

TqJsonValue TqPlainJSON::jsonDecode(std::string_view aJson)
{
    // Copied because the viewed text may be gone by the time getLastErrorSnippet cuts from it.
    lastDecode = std::string(aJson);
    TqJsonValue value = TqMiniJSON::jsonDecode(aJson);
    lastErrorIndex = TqMiniJSON::getLastErrorIndex();
    return value;
}

bool TqPlainJSON::lastDecodeSuccessful()
{
    // -1 stands for no error and is also the starting value, so this is true before the first
    // read.
    return lastErrorIndex == -1;
}

int TqPlainJSON::getLastErrorIndex()
{
    return lastErrorIndex;
}

std::string TqPlainJSON::getLastErrorSnippet()
{
    return ErrorSnippet(lastDecode, lastErrorIndex);
}

bool TqPlainJSON::serializeObjectOrArray(const TqJsonValue& aValue, std::string& aOutput)
{
    if (!aValue.As<TqJsonValue::Table>() && !aValue.As<TqJsonValue::List>())
    {
        return false;
    }
    // Appends, so text already in aOutput stays in front.
    aOutput += jsonEncode(aValue);
    return true;
}

std::optional<TqJsonValue::Table> TqPlainJSON::hashtableFromJson(std::string_view aJson)
{
    TqJsonValue value = jsonDecode(aJson);
    if (auto* table = std::get_if<TqJsonValue::Table>(&value.data))
    {
        return std::move(*table);
    }
    // Empty both for malformed text and for valid JSON that is no table; lastDecodeSuccessful
    // tells the two apart.
    return std::nullopt;
}

std::optional<TqJsonValue::List> TqPlainJSON::arrayListFromJson(std::string_view aJson)
{
    TqJsonValue value = jsonDecode(aJson);
    if (auto* list = std::get_if<TqJsonValue::List>(&value.data))
    {
        return std::move(*list);
    }
    return std::nullopt;
}

std::string PlainJsonExtensions::toJson(const std::vector<std::pair<std::string, std::string>>& aDictionary)
{
    TqJsonValue::Table table;
    for (const auto& [key, text] : aDictionary)
    {
        // Each value goes in as text, so 5 is written as a string and not as a number.
        table.emplace_back(key, text);
    }
    return TqPlainJSON::jsonEncode(table);
}

} // namespace TqGameplay::Support
