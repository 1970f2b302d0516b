/*
 * Builds a tree of tables, lists and texts in one pass over the characters. ParseJSON decides what
 * each character means, and Reader holds the container being filled, the pending key and the
 * pending token. Containers are linked into their parent as soon as they open, so closing one only
 * has to make the parent current again.
 */
#include "foundation/JSON.h"

namespace
{

// Deeper nesting than any document needs; a further bracket is read as a character, so
// hostile input cannot exhaust the stack when the tree is freed.
constexpr std::size_t MAX_DEPTH = 512;

using Container = std::variant<std::shared_ptr<JSON::Table>, std::shared_ptr<JSON::List>>;

// The inList flag tells which of table and list is being filled; the other pointer may still refer
// to an earlier container and must not be written to.
struct Reader
{
    std::shared_ptr<JSON::Table> table = std::make_shared<JSON::Table>();
    std::shared_ptr<JSON::List> list;
    std::vector<Container> stack;
    std::string key;
    std::string token;
    bool inList = false;

    // Inside a table a repeated key replaces the earlier value, while a list appends.
    void StoreToken()
    {
        if (inList)
        {
            list->push_back({token});
        }
        else
        {
            (*table)[key] = {token};
            key.clear();
        }
        token.clear();
    }

    void OpenTable()
    {
        auto opened = std::make_shared<JSON::Table>();
        if (inList)
        {
            list->push_back({opened});
            // The parent goes on the stack before the current pointer is replaced, since Close has
            // no other way back to it.
            stack.emplace_back(list);
        }
        else
        {
            (*table)[key] = {opened};
            stack.emplace_back(table);
            key.clear();
        }
        table = opened;
        inList = false;
    }

    void OpenList()
    {
        auto opened = std::make_shared<JSON::List>();
        if (inList)
        {
            list->push_back({opened});
            stack.emplace_back(list);
        }
        else
        {
            stack.emplace_back(table);
            (*table)[key] = {opened};
            key.clear();
        }
        list = opened;
        inList = true;
    }

    void Close()
    {
        // The last value before a bracket has no comma after it, so it is stored here while its
        // container is still current: in [a,b] the comma stores a and the bracket stores b.
        StoreToken();
        // A closing bracket without an open container keeps the current one.
        if (stack.empty())
        {
            return;
        }
        Container top = std::move(stack.back());
        stack.pop_back();
        // The kind of pointer on the stack also restores inList.
        if (auto* parentTable = std::get_if<std::shared_ptr<JSON::Table>>(&top))
        {
            table = *parentTable;
            inList = false;
        }
        else
        {
            list = std::get<std::shared_ptr<JSON::List>>(top);
            inList = true;
        }
    }
};

} // namespace

std::shared_ptr<JSON::Table> JSON::ParseJSON(std::string_view aJson)
{
    // The length check keeps size() - 2 from wrapping around on texts shorter than two characters,
    // which are read as empty.
    const std::string_view inner = aJson.size() >= 2 ? aJson.substr(1, aJson.size() - 2) : std::string_view();
    Reader reader;
    bool inQuote = false;
    for (const char c : inner)
    {
        if (c == '"')
        {
            if (!inQuote)
            {
                // Drops what was gathered before the opening quote, so the space in "a": "b" does
                // not become part of the value.
                reader.token.clear();
            }
            inQuote = !inQuote;
        }
        else if (inQuote)
        {
            reader.token += c;
        }
        else if ((c == '{' || c == '[') && reader.stack.size() >= MAX_DEPTH)
        {
            reader.token += c;
        }
        else if (c == '{')
        {
            reader.OpenTable();
        }
        else if (c == '[')
        {
            reader.OpenList();
        }
        else if (c == ']' || c == '}')
        {
            reader.Close();
        }
        else if (c == ':')
        {
            // For {"a":"1"} the colon moves a into the key, 1 becomes the next token, and the
            // final StoreToken writes the pair.
            reader.key = std::move(reader.token);
            reader.token.clear();
        }
        else if (c == ',')
        {
            reader.StoreToken();
        }
        else
        {
            reader.token += c;
        }
    }
    reader.StoreToken();
    return reader.table;
}
