#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class XMLNode;

// The child elements of one name, in document order.
using XMLNodeList = std::vector<std::shared_ptr<XMLNode>>;

// One element read by XMLParser: "_name", "_text", "@" + attribute name, and each child
// element name mapped to the list of those children.
class XMLNode
{
public:
    using Value = std::variant<std::string, XMLNodeList>;

    XMLNode() = default;
    // Frees deep trees without recursing once per level.
    ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    void SetText(const std::string& aKey, std::string aValue) { m_values[aKey] = std::move(aValue); }
    const Value* Find(const std::string& aKey) const;
    // The list under the key, made when missing (or when the key holds a text).
    XMLNodeList& ListFor(const std::string& aKey);
    const std::map<std::string, Value>& Values() const { return m_values; }

    // What a path reaches: a text, a list or a node (all null when nothing).
    struct PathResult
    {
        const std::string* text = nullptr;
        const XMLNodeList* list = nullptr;
        const XMLNode* node = nullptr;
    };

    // The value at a path of names and list indices joined by ">" (a>0>b>1>@id).
    PathResult GetObject(std::string_view aPath) const;
    const XMLNode* GetNode(std::string_view aPath) const;
    const XMLNodeList* GetNodeList(std::string_view aPath) const;
    // Null when the value is missing or not a text.
    const std::string* GetValue(std::string_view aPath) const;

private:
    std::map<std::string, Value> m_values;
};

// A forgiving XML reader: one pass, no schema, never refuses a document; malformed
// input gives a partial tree.
class XMLParser
{
public:
    static constexpr char LT = '<';
    static constexpr char GT = '>';
    static constexpr char SPACE = ' ';
    static constexpr char QUOTE = '"';
    static constexpr char SLASH = '/';
    static constexpr char QMARK = '?';
    static constexpr char EQUALS = '=';
    static constexpr char EXCLAMATION = '!';
    static constexpr char DASH = '-';
    static constexpr char SQR = ']';

    // The root node of the text (no "_name").
    std::shared_ptr<XMLNode> Parse(std::string_view aContent) const;
};
