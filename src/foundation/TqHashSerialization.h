#pragma once

#include "engine/core/Object.h"

#include "foundation/TqHashtable.h"

#include <memory>

namespace engine
{
class ClassInfo;
struct FieldInfo;
} // namespace engine

namespace TqShared
{

// An object's instance fields as a table and back, through the class's field table (its
// own fields of any visibility, and the public and protected fields of its bases).
class TqHashSerialization
{
public:
    // Field names to current values; fields of a type the tables cannot carry (lists,
    // object references) are left out.
    static TqHashtable ToHash(const engine::ClassInfo& aClass, const void* aObject);
    template <class T>
    static TqHashtable ToHash(const T& aObject)
    {
        return ToHash(T::StaticClass(), &aObject);
    }

    // A new object of the class with every field named in the table set from it (an
    // enumeration from its integral value); null when the class cannot be made.
    static std::unique_ptr<engine::Object> FromHash(const TqHashtable& aHash, const engine::ClassInfo& aClass);

    // One field by the same rules: its value in its own type (none for a type the
    // tables cannot carry), and a value converted to the field's type and written
    // (false when it cannot be).
    static TqHashValue ReadField(const engine::ClassInfo& aClass, const void* aObject, const engine::FieldInfo& aField);
    static bool WriteField(const engine::ClassInfo& aClass, void* aObject, const engine::FieldInfo& aField,
                           const TqHashValue& aValue);
};

} // namespace TqShared
