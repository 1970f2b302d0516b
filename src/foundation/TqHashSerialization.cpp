#include "foundation/TqHashSerialization.h"

#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/TypeInfo.h"

namespace TqShared
{

namespace
{

using engine::TypeKind;

float Component(const engine::Value& aRecord, std::string_view aName)
{
    const engine::Value* member = aRecord.Member(aName);
    return member ? static_cast<float>(member->ToDouble().value_or(0.0)) : 0.0f;
}

TqHashtable RecordToHash(const engine::Value& aRecord)
{
    TqHashtable table;
    for (const auto& [name, value] : aRecord.AsRecord())
    {
        switch (value.GetKind())
        {
            case engine::ValueKind::Bool:
                table.Set(name, value.ToBool().value_or(false));
                break;
            case engine::ValueKind::Int:
            case engine::ValueKind::UInt:
                table.Set(name, static_cast<std::int64_t>(value.ToInt().value_or(0)));
                break;
            case engine::ValueKind::Float:
                table.Set(name, value.ToDouble().value_or(0.0));
                break;
            case engine::ValueKind::String:
                table.Set(name, value.ToText().value_or(std::string()));
                break;
            case engine::ValueKind::Record:
                table.Set(name, RecordToHash(value));
                break;
            default:
                break;
        }
    }
    return table;
}

// The field's value in its own type; the field table hands numbers widened and math
// types as records of their components.
TqHashValue FromField(const engine::Value& aValue, const engine::TypeInfo& aType)
{
    switch (aType.kind)
    {
        case TypeKind::Bool:
            return aValue.ToBool().value_or(false);
        case TypeKind::Int8:
        case TypeKind::Int16:
        case TypeKind::Int32:
        case TypeKind::UInt8:
            return static_cast<std::int32_t>(aValue.ToInt().value_or(0));
        case TypeKind::UInt16:
            return static_cast<char16_t>(aValue.ToUInt().value_or(0));
        case TypeKind::Int64:
        case TypeKind::UInt32:
        case TypeKind::UInt64:
            return static_cast<std::int64_t>(aValue.ToInt().value_or(0));
        case TypeKind::Float:
            return static_cast<float>(aValue.ToDouble().value_or(0.0));
        case TypeKind::Double:
            return aValue.ToDouble().value_or(0.0);
        case TypeKind::Enum:
            return TqEnumValue{aType.enumInfo, static_cast<std::int32_t>(aValue.ToInt().value_or(0))};
        case TypeKind::Vector2:
            return engine::Vector2(Component(aValue, "x"), Component(aValue, "y"));
        case TypeKind::Vector3:
            return engine::Vector3(Component(aValue, "x"), Component(aValue, "y"), Component(aValue, "z"));
        case TypeKind::Quaternion:
            return engine::Quaternion(Component(aValue, "x"), Component(aValue, "y"), Component(aValue, "z"),
                                      Component(aValue, "w"));
        case TypeKind::String:
            return aValue.ToText().value_or(std::string());
        case TypeKind::Record:
        case TypeKind::Color:
        case TypeKind::Vector4:
            return RecordToHash(aValue);
        default:
            return {};
    }
}

engine::Value Components(std::initializer_list<std::pair<const char*, float>> aComponents)
{
    engine::Value::Record record;
    for (const auto& [name, value] : aComponents)
    {
        record.emplace_back(name, value);
    }
    return engine::Value(std::move(record));
}

engine::Value ToField(const TqHashValue& aValue)
{
    return std::visit(
        [](const auto& aItem) -> engine::Value {
            using T = std::decay_t<decltype(aItem)>;
            if constexpr (std::is_same_v<T, std::monostate>)
            {
                return {};
            }
            else if constexpr (std::is_same_v<T, char16_t>)
            {
                return engine::Value(static_cast<std::uint64_t>(aItem));
            }
            else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            {
                return engine::Value(aItem);
            }
            else if constexpr (std::is_same_v<T, TqEnumValue>)
            {
                return engine::Value(aItem.value);
            }
            else if constexpr (std::is_same_v<T, engine::Vector2>)
            {
                return Components({{"x", aItem.x}, {"y", aItem.y}});
            }
            else if constexpr (std::is_same_v<T, engine::Vector3>)
            {
                return Components({{"x", aItem.x}, {"y", aItem.y}, {"z", aItem.z}});
            }
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
            {
                return Components({{"x", aItem.x}, {"y", aItem.y}, {"z", aItem.z}, {"w", aItem.w}});
            }
            else
            {
                engine::Value::Record record;
                for (const TqHashtableEntry& entry : aItem)
                {
                    record.emplace_back(entry.key, ToField(entry.value));
                }
                return engine::Value(std::move(record));
            }
        },
        aValue.data);
}

} // namespace

TqHashtable TqHashSerialization::ToHash(const engine::ClassInfo& aClass, const void* aObject)
{
    TqHashtable table;
    for (const engine::FieldInfo* field : aClass.HashFields())
    {
        if (field->isProperty || field->type == nullptr)
        {
            continue;
        }
        TqHashValue value = ReadField(aClass, aObject, *field);
        if (!value.IsNone())
        {
            table.Set(field->name, std::move(value));
        }
    }
    return table;
}

std::unique_ptr<engine::Object> TqHashSerialization::FromHash(const TqHashtable& aHash, const engine::ClassInfo& aClass)
{
    std::unique_ptr<engine::Object> object = aClass.Create();
    if (!object)
    {
        return nullptr;
    }
    void* self = aClass.FromObject(object.get());
    for (const engine::FieldInfo* field : aClass.HashFields())
    {
        if (const TqHashValue* value = aHash.Find(field->name); value != nullptr && !field->isProperty)
        {
            WriteField(aClass, self, *field, *value);
        }
    }
    return object;
}

TqHashValue TqHashSerialization::ReadField(const engine::ClassInfo& aClass, const void* aObject,
                                           const engine::FieldInfo& aField)
{
    return aField.type ? FromField(aClass.GetValue(aObject, aField), *aField.type) : TqHashValue();
}

bool TqHashSerialization::WriteField(const engine::ClassInfo& aClass, void* aObject, const engine::FieldInfo& aField,
                                     const TqHashValue& aValue)
{
    return aClass.SetValue(aObject, aField, ToField(aValue));
}

} // namespace TqShared
