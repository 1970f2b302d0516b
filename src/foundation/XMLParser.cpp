/*
 * Turns XML text into a tree of XMLNode maps and looks values up in that tree by path. Parse walks
 * the text once, and its characters switch flags in ParseState or join the name, attribute or text
 * being collected. EndName opens and closes nodes, while InsideStartTag and InsideElement store
 * attributes on the current one. Text waits in the state until the next tag name is complete, so
 * it must be flushed before the current node changes.
 */
#include "foundation/XMLParser.h"

#include "engine/core/Log.h"
#include "engine/text/TextUtil.h"

namespace
{

// Outside the text the neighbouring characters read as this letter.
constexpr char OUTSIDE = 'x';
constexpr std::string_view CDATA_OPEN = "<![CDATA[";

// What the pass remembers between characters. The collect flags and quoted describe the place
// within a tag: with all of them off, the next character that is neither a space nor the tag's end
// starts an attribute name.
struct ParseState
{
    bool inInstruction = false;
    bool inComment = false;
    bool inCData = false;
    bool inElement = false;
    bool collectName = false;
    bool collectAttributeName = false;
    bool collectAttributeValue = false;
    bool quoted = false;
    std::string text;
    std::string name;
    std::string attributeName;
    std::string attributeValue;
    // Open ancestors of current, innermost last. Raw pointers suffice because Parse holds the root
    // and each other node is owned by a list in its parent.
    std::vector<XMLNode*> parents;
    XMLNode* current = nullptr;

    // Appends rather than replaces, because an element's text may come in pieces around its
    // children: with x, a child b and then z, x is stored when b opens and z is added when the
    // element closes, giving "xz".
    void FlushText()
    {
        if (!text.empty())
        {
            const XMLNode::Value* existing = current->Find("_text");
            const std::string* previous = existing ? std::get_if<std::string>(existing) : nullptr;
            current->SetText("_text", (previous ? *previous : std::string()) + text);
            text.clear();
        }
    }

    void StoreAttribute()
    {
        current->SetText("@" + attributeName, attributeValue);
        attributeName.clear();
        attributeValue.clear();
        collectAttributeName = false;
        collectAttributeValue = false;
        quoted = false;
    }

    // Unbalanced closing tags stay at the root.
    void PopParent()
    {
        if (!parents.empty())
        {
            current = parents.back();
            parents.pop_back();
        }
    }
};

// Acts on a finished tag name. One that starts with a slash closes the current element without
// comparing the two names; otherwise a child is opened and becomes current.
void EndName(ParseState& aState, char aCharacter)
{
    if (aState.name.empty())
    {
        aState.name = aCharacter;
        aState.collectName = false;
        return;
    }
    aState.collectName = false;
    if (aState.name[0] == XMLParser::SLASH)
    {
        // The pending text belongs to the element being closed, so it is stored before the parent
        // becomes current.
        aState.FlushText();
        aState.name.clear();
        aState.PopParent();
        return;
    }
    aState.FlushText();
    auto node = std::make_shared<XMLNode>();
    node->SetText("_text", "");
    node->SetText("_name", aState.name);
    aState.current->ListFor(aState.name).push_back(node);
    aState.parents.push_back(aState.current);
    aState.current = node.get();
    aState.name.clear();
}

// Reads attributes one character at a time. For id="7" the equals sign ends the name, the first
// quote sets quoted, 7 is collected and the second quote stores "@id" as "7". Only characters
// between double quotes reach the value.
void InsideElement(ParseState& aState, char c)
{
    if (aState.collectAttributeName)
    {
        if (c == XMLParser::SPACE || c == XMLParser::EQUALS)
        {
            aState.collectAttributeName = false;
            aState.collectAttributeValue = true;
        }
        else
        {
            aState.attributeName += c;
        }
    }
    else if (aState.collectAttributeValue)
    {
        if (c == XMLParser::QUOTE)
        {
            if (aState.quoted)
            {
                aState.StoreAttribute();
            }
            else
            {
                aState.quoted = true;
            }
        }
        else if (aState.quoted)
        {
            aState.attributeValue += c;
        }
        else if (c == XMLParser::SPACE)
        {
            aState.StoreAttribute();
        }
    }
    else if (c != XMLParser::SPACE)
    {
        aState.collectAttributeName = true;
        aState.attributeName = c;
        aState.attributeValue.clear();
        aState.quoted = false;
    }
}

void InsideStartTag(ParseState& aState, char c, char aNext, std::size_t& aIndex)
{
    if (!aState.quoted && c == XMLParser::SLASH && aNext == XMLParser::GT)
    {
        // The attribute is stored first, since PopParent makes the parent current and the
        // attribute would land there.
        aState.StoreAttribute();
        aState.PopParent();
        aState.inElement = false;
        // Steps over the closing bracket too; with inElement already off it would be read as text.
        ++aIndex;
    }
    else if (!aState.quoted && c == XMLParser::GT)
    {
        aState.StoreAttribute();
        aState.inElement = false;
    }
    else
    {
        InsideElement(aState, c);
    }
}

// Moves the node's children into aPending, leaving it without any.
void TakeChildren(std::map<std::string, XMLNode::Value>& aValues, std::vector<std::shared_ptr<XMLNode>>& aPending)
{
    for (auto& [key, value] : aValues)
    {
        if (auto* children = std::get_if<XMLNodeList>(&value))
        {
            for (std::shared_ptr<XMLNode>& child : *children)
            {
                aPending.push_back(std::move(child));
            }
            children->clear();
        }
    }
}

} // namespace

XMLNode::~XMLNode()
{
    // Descendants are moved into a flat list and released one at a time. A node's children are
    // taken out before it dies, so its own destructor finds nothing to descend into, however deep
    // the tree is.
    std::vector<std::shared_ptr<XMLNode>> pending;
    TakeChildren(m_values, pending);
    while (!pending.empty())
    {
        std::shared_ptr<XMLNode> node = std::move(pending.back());
        pending.pop_back();
        // With another owner the node outlives this release and must keep its children.
        if (node && node.use_count() == 1)
        {
            TakeChildren(node->m_values, pending);
        }
    }
}

const XMLNode::Value* XMLNode::Find(const std::string& aKey) const
{
    const auto found = m_values.find(aKey);
    return found != m_values.end() ? &found->second : nullptr;
}

XMLNodeList& XMLNode::ListFor(const std::string& aKey)
{
    Value& value = m_values[aKey];
    // A missing key was just made with an empty string, the variant's first alternative, so this
    // covers both a new key and one holding a text.
    if (!std::holds_alternative<XMLNodeList>(value))
    {
        value = XMLNodeList();
    }
    return std::get<XMLNodeList>(value);
}

// Names and list indices alternate. For a>0>@id, "a" finds a list, "0" picks its first node and
// "@id" gives that node's attribute text. A path that stops at "a" yields the list itself.
XMLNode::PathResult XMLNode::GetObject(std::string_view aPath) const
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t mark; (mark = aPath.find('>', start)) != std::string_view::npos; start = mark + 1)
    {
        parts.emplace_back(aPath.substr(start, mark - start));
    }
    parts.emplace_back(aPath.substr(start));

    const XMLNode* current = this;
    const XMLNodeList* list = nullptr;
    std::string taken;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        taken += ">" + parts[i];
        if (list != nullptr)
        {
            const std::optional<std::int32_t> index = engine::TextUtil::TryParseInt(parts[i]);
            if (!index || *index < 0 || static_cast<std::size_t>(*index) >= list->size() || !(*list)[*index])
            {
                engine::Log::Warning("xml path search truncated. Wanted: " + std::string(aPath) + " got: " + taken);
                return {};
            }
            current = (*list)[*index].get();
            list = nullptr;
            continue;
        }
        const Value* value = current->Find(parts[i]);
        if (value != nullptr && std::holds_alternative<XMLNodeList>(*value))
        {
            list = &std::get<XMLNodeList>(*value);
            continue;
        }
        // A text or a missing name ends the walk. A warning is logged only when parts are left
        // over; a missing last name gives all nulls quietly.
        if (i + 1 < parts.size())
        {
            engine::Log::Warning("xml path search truncated. Wanted: " + std::string(aPath) + " got: " + taken);
        }
        return PathResult{value ? std::get_if<std::string>(value) : nullptr, nullptr, nullptr};
    }
    return list != nullptr ? PathResult{nullptr, list, nullptr} : PathResult{nullptr, nullptr, current};
}

const XMLNode* XMLNode::GetNode(std::string_view aPath) const
{
    return GetObject(aPath).node;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view aPath) const
{
    return GetObject(aPath).list;
}

const std::string* XMLNode::GetValue(std::string_view aPath) const
{
    return GetObject(aPath).text;
}

std::shared_ptr<XMLNode> XMLParser::Parse(std::string_view aContent) const
{
    auto root = std::make_shared<XMLNode>();
    root->SetText("_text", "");
    ParseState state;
    state.current = root.get();
    auto at = [&](std::size_t aIndex) { return aIndex < aContent.size() ? aContent[aIndex] : OUTSIDE; };
    for (std::size_t i = 0; i < aContent.size(); ++i)
    {
        const char c = aContent[i];
        const char next = at(i + 1);
        const char afterNext = at(i + 2);
        const char previous = i > 0 ? aContent[i - 1] : OUTSIDE;
        if (state.inInstruction)
        {
            if (c == QMARK && next == GT)
            {
                state.inInstruction = false;
                ++i;
            }
        }
        else if (!state.quoted && c == LT && next == QMARK)
        {
            state.inInstruction = true;
        }
        else if (state.inComment)
        {
            if (c == DASH && previous == DASH && next == GT)
            {
                state.inComment = false;
                ++i;
            }
        }
        else if (!state.quoted && c == LT && next == EXCLAMATION)
        {
            if (aContent.size() > i + CDATA_OPEN.size() && aContent.substr(i, CDATA_OPEN.size()) == CDATA_OPEN)
            {
                state.inCData = true;
                // Lands on the last character of the opening, and the loop's own step moves on to
                // the content: from index 10 to 18, then 19.
                i += CDATA_OPEN.size() - 1;
            }
            else
            {
                state.inComment = true;
            }
        }
        else if (state.inCData)
        {
            if (c == SQR && next == SQR && afterNext == GT)
            {
                state.inCData = false;
                i += 2;
            }
            else
            {
                // CDATA joins the same pending text as ordinary characters, so a, a CDATA section
                // holding b, and c give "abc".
                state.text += c;
            }
        }
        else if (!state.inElement)
        {
            if (c == LT)
            {
                state.inElement = true;
                state.collectName = true;
            }
            else
            {
                // Characters are kept as written: line breaks and indentation between tags become
                // text, and entities are not decoded.
                state.text += c;
            }
        }
        else
        {
            if (state.collectName)
            {
                if (c != SPACE && c != GT)
                {
                    state.name += c;
                    continue;
                }
                // The tag's name ends here; the same character then ends the start tag
                // or separates the first attribute.
                EndName(state, c);
            }
            InsideStartTag(state, c, next, i);
        }
    }
    return root;
}
