#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A forgiving reader of flat JSON text into tables and lists of texts: no escapes, no
// numbers (every value stays its characters), never refuses a text. Brackets nested
// deeper than 512 levels are read as characters.
class JSON
{
public:
    struct Value;
    using Table = std::map<std::string, Value>;
    using List = std::vector<Value>;

    struct Value
    {
        std::variant<std::string, std::shared_ptr<Table>, std::shared_ptr<List>> data;

        const std::string* Text() const { return std::get_if<std::string>(&data); }
        const Table* AsTable() const
        {
            const auto* table = std::get_if<std::shared_ptr<Table>>(&data);
            return table ? table->get() : nullptr;
        }
        const List* AsList() const
        {
            const auto* list = std::get_if<std::shared_ptr<List>>(&data);
            return list ? list->get() : nullptr;
        }
    };

    // The table read from the text; its first and last characters stand for the outer braces.
    static std::shared_ptr<Table> ParseJSON(std::string_view aJson);
};
