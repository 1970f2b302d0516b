/*
 * Turns reflected objects into JSON text and back, using nlohmann's ordered_json as the tree in
 * between. Writing takes each field as a Value and walks it along its TypeInfo, with ToJsonValue
 * and RecordJson calling each other for nested data. Reading mirrors this: FromJsonValue builds a
 * whole Value for one top-level field, and only then does ReadMember store it in the object. Both
 * directions choose fields through JsonMembers, so a field that is not written is not read either.
 */
#include "engine/serialization/JsonUtility.h"

#include "engine/core/Log.h"
#include "engine/reflection/InvariantNumber.h"
#include "engine/reflection/JsonScalar.h"
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>

namespace engine
{
namespace
{

using Json = nlohmann::ordered_json;

// A Custom type counts as a scalar and travels as text, even when it has class info.
bool IsRecordLike(const TypeInfo& aType)
{
    return aType.classInfo && aType.kind != TypeKind::Custom;
}

bool IsWritten(const FieldInfo& aField)
{
    return aField.isSerialized && !aField.isProperty && aField.type->kind != TypeKind::ObjectRef;
}

std::vector<const FieldInfo*> JsonMembers(const ClassInfo& aClass)
{
    std::vector<const FieldInfo*> members;
    for (const FieldInfo* field : aClass.AllFields())
    {
        if (IsWritten(*field))
        {
            members.push_back(field);
        }
    }
    return members;
}

// A float goes out through its own shortest text, so 0.1f is written as 0.1 and not as
// the double nearest to it.
Json FloatJson(double aValue)
{
    const auto single = static_cast<float>(aValue);
    // JSON has no infinity or NaN; nlohmann prints such a number as null.
    if (!std::isfinite(single))
    {
        return Json(static_cast<double>(single));
    }
    const std::string text = InvariantNumber::Format(single);
    return Json(InvariantNumber::ParseDouble(text).value_or(aValue));
}

Json ToJsonValue(const Value& aValue, const TypeInfo& aType);

Json RecordJson(const Value& aValue, const ClassInfo& aClass)
{
    Json object = Json::object();
    for (const FieldInfo* field : JsonMembers(aClass))
    {
        const Value* member = aValue.Member(field->name);
        // A member absent from the record still gets its key, with null as the value. Keys come
        // out in the order of AllFields, because ordered_json keeps insertion order.
        object[field->name] = member ? ToJsonValue(*member, *field->type) : Json();
    }
    return object;
}

Json ToJsonValue(const Value& aValue, const TypeInfo& aType)
{
    if (IsRecordLike(aType))
    {
        return RecordJson(aValue, *aType.classInfo);
    }
    switch (aType.kind)
    {
        case TypeKind::List: {
            Json items = Json::array();
            for (const Value& item : aValue.AsList())
            {
                items.push_back(ToJsonValue(item, *aType.element));
            }
            return items;
        }
        case TypeKind::Bool:
            return Json(aValue.ToBool().value_or(false));
        // Unsigned kinds go through ToUInt, as a UInt64 above 9223372036854775807 does not fit the
        // signed path in the default case.
        case TypeKind::UInt8:
        case TypeKind::UInt16:
        case TypeKind::UInt32:
        case TypeKind::UInt64:
            return Json(aValue.ToUInt().value_or(0));
        case TypeKind::Float:
            return FloatJson(aValue.ToDouble().value_or(0.0));
        case TypeKind::Double:
            return Json(aValue.ToDouble().value_or(0.0));
        case TypeKind::String:
        case TypeKind::Custom:
            return Json(aValue.ToText().value_or(""));
        // The signed integers and enumerations end up here; a value that does not convert is
        // written as 0.
        default:
            return Json(aValue.ToInt().value_or(0));
    }
}

std::optional<Value> FromJsonValue(const Json& aJson, const TypeInfo& aType);

std::optional<Value> RecordValue(const Json& aJson, const ClassInfo& aClass)
{
    if (!aJson.is_object())
    {
        return std::nullopt;
    }
    Value::Record members;
    for (const FieldInfo* field : JsonMembers(aClass))
    {
        const auto found = aJson.find(field->name);
        // A missing key is no failure; the member is just left out of the record.
        if (found == aJson.end())
        {
            continue;
        }
        std::optional<Value> member = FromJsonValue(*found, *field->type);
        // One unreadable member rejects the whole record, and the failure passes up to the
        // top-level field, which then keeps its old value entirely.
        if (!member)
        {
            return std::nullopt;
        }
        members.emplace_back(field->name, std::move(*member));
    }
    return Value(std::move(members));
}

std::optional<Value> ListValue(const Json& aJson, const TypeInfo& aItemType)
{
    if (!aJson.is_array())
    {
        return std::nullopt;
    }
    Value::List items;
    for (const Json& itemJson : aJson)
    {
        std::optional<Value> item = FromJsonValue(itemJson, aItemType);
        // Lists are all or nothing too: for a list of records, [{}, 5] is rejected because 5 is
        // not an object, and the first item is not kept.
        if (!item)
        {
            return std::nullopt;
        }
        items.push_back(std::move(*item));
    }
    return Value(std::move(items));
}

std::optional<Value> FromJsonValue(const Json& aJson, const TypeInfo& aType)
{
    if (IsRecordLike(aType))
    {
        return RecordValue(aJson, *aType.classInfo);
    }
    if (aType.kind == TypeKind::List)
    {
        return ListValue(aJson, *aType.element);
    }
    // Scalars keep their JSON kind; the field's conversion decides whether it fits.
    return ScalarFromJson(aJson);
}

void ReadMember(const Json& aJson, void* aObject, const ClassInfo& aClass, const FieldInfo& aField)
{
    const std::optional<Value> value = FromJsonValue(aJson, *aField.type);
    // Two things can fail here: the JSON shape does not match the type, or SetValue refuses the
    // converted value. Both give the same warning, and reading goes on with the next field.
    if (!value || !aClass.SetValue(aObject, aField, *value))
    {
        Log::Warning("JsonUtility: cannot read member " + aField.name + " of " + aClass.Name() + " from " +
                     aJson.dump(-1, ' ', false, Json::error_handler_t::replace) + "; keeping the default");
    }
}

bool Fail(const std::string& aMessage, std::string* aError)
{
    if (aError)
    {
        *aError = aMessage;
    }
    else
    {
        Log::Warning("JsonUtility: " + aMessage);
    }
    return false;
}

} // namespace

std::string JsonUtility::ToJson(const void* aObject, const ClassInfo& aClass)
{
    Json object = Json::object();
    for (const FieldInfo* field : JsonMembers(aClass))
    {
        object[field->name] = ToJsonValue(aClass.GetValue(aObject, *field), *field->type);
    }
    // An indent of -1 gives one compact line. The replace handler substitutes invalid UTF-8 in
    // strings, where nlohmann's default would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonUtility::FromJson(const std::string& aText, void* aObject, const ClassInfo& aClass, std::string* aError)
{
    Json document;
    try
    {
        // Parsing and the root check both come before the first write to aObject, so a false
        // result leaves the object as it was. Once they pass the result is true, even if some
        // members were skipped with a warning.
        document = Json::parse(aText);
    }
    catch (const Json::exception& error)
    {
        return Fail(std::string("the text is not valid JSON: ") + error.what(), aError);
    }
    if (!document.is_object())
    {
        return Fail("the JSON text is not an object", aError);
    }
    for (const FieldInfo* field : JsonMembers(aClass))
    {
        const auto found = document.find(field->name);
        if (found != document.end())
        {
            ReadMember(*found, aObject, aClass, *field);
        }
    }
    return true;
}

} // namespace engine
