/*
 * Writes reflected objects as an XML document and reads them back through pugixml. ToXml appends
 * one element per document member and lets WriteValue descend through records and lists to leaf
 * text. FromXml goes the other way, driven by the elements it meets: each name is looked up in the
 * class, ReadValue builds a Value and ReadField stores it. The writing and parsing helpers are
 * pairs that must agree on spelling and element names, or text written here will no longer read
 * back. Types that supply their own text hooks bypass the Value path at the top level.
 */
#include "engine/serialization/XmlSerializer.h"

#include "engine/core/Log.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/InvariantNumber.h"
#include "engine/reflection/TypeInfo.h"

#include <pugixml.hpp>

#include <cmath>
#include <optional>
#include <sstream>

namespace engine
{
namespace
{

constexpr const char* INDENT = "  ";
constexpr const char* SCHEMA_INSTANCE_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* SCHEMA_NAMESPACE = "http://www.w3.org/2001/XMLSchema";

// Custom types are excluded even with class info, so they are handled as leaf text and not as
// child elements.
bool IsRecordLike(const TypeInfo& aType)
{
    return aType.classInfo && aType.kind != TypeKind::Custom;
}

std::vector<const ClassInfo*> BaseFirstChain(const ClassInfo& aClass)
{
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* at = &aClass; at; at = at->Base())
    {
        // The walk runs from the derived class up to its bases, so inserting at the front leaves
        // the topmost base first.
        chain.insert(chain.begin(), at);
    }
    return chain;
}

bool IsWritten(const FieldInfo& aField)
{
    // Only public members qualify, but properties do as well. FindDocumentMember applies the same
    // test, so an element naming any other member is treated as unknown on reading.
    return aField.isSerialized && aField.visibility == Visibility::Public && aField.type->kind != TypeKind::ObjectRef;
}

// The document's members: base classes first, and within a class its fields before its
// properties, each in declaration order.
std::vector<const FieldInfo*> DocumentMembers(const ClassInfo& aClass)
{
    std::vector<const FieldInfo*> members;
    for (const ClassInfo* at : BaseFirstChain(aClass))
    {
        // Two passes over the same list put fields ahead of properties without disturbing
        // declaration order: property A, field B, field C come out as B, C, A.
        for (bool wantProperties : {false, true})
        {
            for (const FieldInfo& field : at->OwnFields())
            {
                if (field.isProperty == wantProperties && IsWritten(field))
                {
                    members.push_back(&field);
                }
            }
        }
    }
    return members;
}

const FieldInfo* FindDocumentMember(const ClassInfo& aClass, std::string_view aName)
{
    const FieldInfo* field = aClass.FindField(aName);
    return field && IsWritten(*field) ? field : nullptr;
}

template <class F>
std::string FloatText(F aValue)
{
    // Infinities are spelled the XML Schema way, and ParseFloat recognises exactly these two
    // words. The template keeps a float a float, so Format sees the single-precision value and not
    // its widened double.
    if (std::isinf(aValue))
    {
        return aValue < 0 ? "-INF" : "INF";
    }
    return InvariantNumber::Format(aValue);
}

std::string LeafText(const Value& aValue, const TypeInfo& aType)
{
    switch (aType.kind)
    {
        case TypeKind::Bool:
            return aValue.ToBool().value_or(false) ? "true" : "false";
        case TypeKind::Float:
            return FloatText(static_cast<float>(aValue.ToDouble().value_or(0.0)));
        case TypeKind::Double:
            return FloatText(aValue.ToDouble().value_or(0.0));
        case TypeKind::Enum: {
            const std::int64_t number = aValue.ToInt().value_or(0);
            const std::string name = aType.enumInfo->NameOf(number);
            // A number with no name in the enumeration is written as digits, which ParseEnum
            // accepts as its fallback.
            return name.empty() ? std::to_string(number) : name;
        }
        default:
            return aValue.ToText().value_or("");
    }
}

void WriteValue(pugi::xml_node aElement, const Value& aValue, const TypeInfo& aType);

void WriteRecord(pugi::xml_node aElement, const Value& aValue, const ClassInfo& aClass)
{
    for (const FieldInfo* field : DocumentMembers(aClass))
    {
        // The element is appended before the member is looked up, so a member missing from the
        // record still leaves an empty element.
        pugi::xml_node child = aElement.append_child(field->name.c_str());
        if (const Value* member = aValue.Member(field->name))
        {
            WriteValue(child, *member, *field->type);
        }
    }
}

void WriteValue(pugi::xml_node aElement, const Value& aValue, const TypeInfo& aType)
{
    if (IsRecordLike(aType))
    {
        WriteRecord(aElement, aValue, *aType.classInfo);
        return;
    }
    if (aType.kind == TypeKind::List)
    {
        for (const Value& item : aValue.AsList())
        {
            // Each item's element is named after the item type, and ReadList selects children by
            // that same name. Changing one side alone would make lists read back empty.
            WriteValue(aElement.append_child(aType.element->name.c_str()), item, *aType.element);
        }
        return;
    }
    const std::string text = LeafText(aValue, aType);
    // Empty text adds no text node, so the element stays without content.
    if (!text.empty())
    {
        aElement.text().set(text.c_str());
    }
}

std::string_view Trimmed(std::string_view aText)
{
    constexpr std::string_view WHITE = " \t\n\r";
    const std::size_t first = aText.find_first_not_of(WHITE);
    // Without this check, blank text would reach substr with npos as its start, which throws.
    if (first == std::string_view::npos)
    {
        return {};
    }
    // Both ends are inclusive, hence the + 1: for " 12 " first is 1 and the last match is 2,
    // giving a length of 2. The result is a view into the caller's text and must not outlive it.
    return aText.substr(first, aText.find_last_not_of(WHITE) - first + 1);
}

std::optional<Value> ParseBool(std::string_view aText)
{
    aText = Trimmed(aText);
    if (aText == "true" || aText == "1")
    {
        return Value(true);
    }
    if (aText == "false" || aText == "0")
    {
        return Value(false);
    }
    return std::nullopt;
}

std::optional<Value> ParseFloat(std::string_view aText)
{
    aText = Trimmed(aText);
    // HUGE_VAL is positive infinity as a double. These words are matched before the number parser,
    // as the counterpart of FloatText.
    if (aText == "INF" || aText == "-INF")
    {
        return Value(aText == "INF" ? HUGE_VAL : -HUGE_VAL);
    }
    const std::optional<double> number = InvariantNumber::ParseDouble(aText);
    return number ? std::optional<Value>(*number) : std::nullopt;
}

std::optional<Value> ParseEnum(std::string_view aText, const EnumInfo& aEnum)
{
    aText = Trimmed(aText);
    std::optional<std::int64_t> number = aEnum.ValueOf(aText);
    // Names win; digits are tried only when no member name matches.
    if (!number)
    {
        number = InvariantNumber::ParseInt(aText);
    }
    return number ? std::optional<Value>(*number) : std::nullopt;
}

std::optional<Value> ParseLeaf(std::string_view aText, const TypeInfo& aType)
{
    switch (aType.kind)
    {
        case TypeKind::Bool:
            return ParseBool(aText);
        case TypeKind::Int8:
        case TypeKind::Int16:
        case TypeKind::Int32:
        // Every signed width is parsed as 64 bits, and the width of the field is not checked at
        // this point: 300 for an Int8 passes here and goes on to the field's conversion.
        case TypeKind::Int64: {
            const std::optional<std::int64_t> number = InvariantNumber::ParseInt(aText);
            return number ? std::optional<Value>(*number) : std::nullopt;
        }
        case TypeKind::UInt8:
        case TypeKind::UInt16:
        case TypeKind::UInt32:
        case TypeKind::UInt64: {
            const std::optional<std::uint64_t> number = InvariantNumber::ParseUInt(aText);
            return number ? std::optional<Value>(*number) : std::nullopt;
        }
        case TypeKind::Float:
        case TypeKind::Double:
            return ParseFloat(aText);
        case TypeKind::Enum:
            return ParseEnum(aText, *aType.enumInfo);
        default:
            // Text is taken as it stands, without trimming, since blanks may be part of a string.
            // This branch cannot fail, so an empty element gives an empty string.
            return Value(std::string(aText));
    }
}

void WarnBadValue(pugi::xml_node aElement, const TypeInfo& aType)
{
    Log::Warning(std::string("XmlSerializer: cannot read \"") + aElement.text().get() + "\" of <" + aElement.name() +
                 "> as " + aType.name + "; keeping the default");
}

std::optional<Value> ReadValue(pugi::xml_node aElement, const TypeInfo& aType);

Value ReadRecord(pugi::xml_node aElement, const ClassInfo& aClass)
{
    Value::Record members;
    for (pugi::xml_node child : aElement.children())
    {
        const FieldInfo* field =
            child.type() == pugi::node_element ? FindDocumentMember(aClass, child.name()) : nullptr;
        // Text nodes and elements that name no document member are passed over silently.
        if (!field)
        {
            continue;
        }
        // A member that fails is left out and the rest of the record survives. ReadValue has
        // already logged it, so nothing is reported here.
        if (std::optional<Value> member = ReadValue(child, *field->type))
        {
            members.emplace_back(field->name, std::move(*member));
        }
    }
    return Value(std::move(members));
}

Value ReadList(pugi::xml_node aElement, const TypeInfo& aItemType)
{
    Value::List items;
    // Children with another name are not visited. A bad item is dropped and the later ones move
    // up: int items 1, x, 3 give a list of 1 and 3.
    for (pugi::xml_node child : aElement.children(aItemType.name.c_str()))
    {
        if (std::optional<Value> item = ReadValue(child, aItemType))
        {
            items.push_back(std::move(*item));
        }
    }
    return Value(std::move(items));
}

// Records and lists yield a value even when parts of them were skipped; an empty result comes only
// from a leaf whose text does not parse, and it is logged here once.
std::optional<Value> ReadValue(pugi::xml_node aElement, const TypeInfo& aType)
{
    if (IsRecordLike(aType))
    {
        return ReadRecord(aElement, *aType.classInfo);
    }
    if (aType.kind == TypeKind::List)
    {
        return ReadList(aElement, *aType.element);
    }
    std::optional<Value> value = ParseLeaf(aElement.text().get(), aType);
    if (!value)
    {
        WarnBadValue(aElement, aType);
    }
    return value;
}

void ReadField(pugi::xml_node aElement, void* aObject, const ClassInfo& aClass, const FieldInfo& aField)
{
    if (aField.readCustomText)
    {
        // The hook works on the class that declares the field, so the object pointer is first
        // converted from aClass to that base. The hook stores the result itself, which is why the
        // function returns without calling SetValue.
        if (!aField.readCustomText(aClass.Upcast(aObject, *aField.declaringClass), aElement.text().get()))
        {
            WarnBadValue(aElement, *aField.type);
        }
        return;
    }
    const std::optional<Value> value = ReadValue(aElement, *aField.type);
    // A missing value was already reported by ReadValue; only a refusal by SetValue still needs a
    // warning.
    if (value && !aClass.SetValue(aObject, aField, *value))
    {
        WarnBadValue(aElement, *aField.type);
    }
}

void WriteField(pugi::xml_node aRoot, const void* aObject, const ClassInfo& aClass, const FieldInfo& aField)
{
    pugi::xml_node element = aRoot.append_child(aField.name.c_str());
    // A type with its own text form writes it directly, again through a pointer converted to the
    // declaring class. ReadField must find the matching reader for the text to come back.
    if (aField.writeCustomText)
    {
        element.text().set(aField.writeCustomText(aClass.Upcast(aObject, *aField.declaringClass)).c_str());
        return;
    }
    WriteValue(element, aClass.GetValue(aObject, aField), *aField.type);
}

bool Fail(const std::string& aMessage, std::string* aError)
{
    if (aError)
    {
        *aError = aMessage;
    }
    else
    {
        Log::Warning("XmlSerializer: " + aMessage);
    }
    return false;
}

} // namespace

std::string XmlSerializer::ToXml(const void* aObject, const ClassInfo& aClass)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-16";
    pugi::xml_node root = document.append_child(aClass.Name().c_str());
    root.append_attribute("xmlns:xsi") = SCHEMA_INSTANCE_NAMESPACE;
    root.append_attribute("xmlns:xsd") = SCHEMA_NAMESPACE;
    for (const FieldInfo* field : DocumentMembers(aClass))
    {
        WriteField(root, aObject, aClass, *field);
    }
    std::ostringstream text;
    document.save(text, INDENT, pugi::format_indent, pugi::encoding_utf8);
    std::string result = text.str();
    // Formatted output from pugixml ends with a line break; removing it makes the text end at the
    // root's closing tag.
    while (!result.empty() && result.back() == '\n')
    {
        result.pop_back();
    }
    return result;
}

bool XmlSerializer::FromXml(const std::string& aText, void* aObject, const ClassInfo& aClass, std::string* aError)
{
    pugi::xml_document document;
    // Passing encoding_utf8 makes pugixml take the bytes as UTF-8 whatever the declaration says.
    // The parse_ws_pcdata_single flag keeps text made only of blanks when it is the sole content
    // of an element, so a string of two spaces survives, while the indentation between elements is
    // dropped.
    const pugi::xml_parse_result parsed = document.load_buffer(
        aText.data(), aText.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
    {
        return Fail(std::string("the text is not well-formed XML: ") + parsed.description() + " at offset " +
                        std::to_string(parsed.offset),
                    aError);
    }
    const pugi::xml_node root = document.document_element();
    // This is the last check that can fail the call, and aObject has not been touched yet. From
    // here on the result is true, even if single elements are skipped with a warning.
    if (aClass.Name() != root.name())
    {
        return Fail(std::string("<") + root.name() + "> was not expected; the document must hold a " + aClass.Name(),
                    aError);
    }
    for (pugi::xml_node element : root.children())
    {
        if (element.type() != pugi::node_element)
        {
            continue;
        }
        if (const FieldInfo* field = FindDocumentMember(aClass, element.name()))
        {
            // Values are stored one at a time in document order, so an element that occurs twice
            // is applied twice, the later one after the earlier.
            ReadField(element, aObject, aClass, *field);
        }
    }
    return true;
}

} // namespace engine
