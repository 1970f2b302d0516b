/*
 * Converts between an object and a record Value by walking the class's field table, and names
 * integer kinds for text output.
 */
#include "engine/reflection/FieldCodec.h"

namespace engine::detail
{

// A name the class lacks is skipped, but a member that refuses its value ends the loop with false;
// members set before it keep their new values.
bool SetRecordMembers(const ClassInfo& aClass, void* aObject, const Value& aValue)
{
    if (aValue.GetKind() != ValueKind::Record)
    {
        return false;
    }
    for (const auto& [name, member] : aValue.AsRecord())
    {
        const FieldInfo* field = aClass.FindField(name);
        if (field && !aClass.SetValue(aObject, *field, member))
        {
            return false;
        }
    }
    return true;
}

// Properties are included, and base members come first, following AllFields.
Value GetRecordMembers(const ClassInfo& aClass, const void* aObject)
{
    Value::Record members;
    members.reserve(aClass.AllFields().size());
    for (const FieldInfo* field : aClass.AllFields())
    {
        members.emplace_back(field->name, aClass.GetValue(aObject, *field));
    }
    return Value(std::move(members));
}

const char* IntegerTypeName(TypeKind aKind)
{
    switch (aKind)
    {
        case TypeKind::Int8:
            return "byte";
        case TypeKind::UInt8:
            return "unsignedByte";
        case TypeKind::Int16:
            return "short";
        case TypeKind::UInt16:
            return "unsignedShort";
        case TypeKind::Int32:
            return "int";
        case TypeKind::UInt32:
            return "unsignedInt";
        case TypeKind::Int64:
            return "long";
        // Reached by the unsigned 64-bit kind and by any kind not listed above, so callers should
        // pass integer kinds only.
        default:
            return "unsignedLong";
    }
}

} // namespace engine::detail
