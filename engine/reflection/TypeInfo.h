#pragma once

#include <string>

namespace engine
{

class ClassInfo;
class EnumInfo;

enum class TypeKind
{
    Bool,
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Record,
    List,
    ObjectRef,
    // A record that writes its own element text (see FieldCodec.h).
    Custom,
};

// The type of a field as the text formats and conversions need it. One instance per
// C++ type, made on first use by TypeOf<T>() (FieldCodec.h).
struct TypeInfo
{
    TypeKind kind;
    // The XML item element name: "boolean", "int", "long", "float", "double", "string",
    // "unsignedInt", ..., the class or enumeration name, "ArrayOf<Item>" for lists.
    std::string name;
    const EnumInfo* enumInfo = nullptr;
    // The item type of a list.
    const TypeInfo* element = nullptr;
    // The fields of records, math types and custom records.
    const ClassInfo* classInfo = nullptr;
};

} // namespace engine
