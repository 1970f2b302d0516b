#pragma once

#include "engine/reflection/Value.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine
{

class ClassInfo;
struct TypeInfo;

enum class Visibility
{
    Public,
    Protected,
    Internal,
    Private,
};

// The replication marker: the field is sampled and sent to copies of its owner.
struct ReplicatedMarker
{
    bool isReliable = false;
    // Kept as declared; nothing reads it.
    float multiplier = 1.0f;
};

// One field or property of a reflected class. The accessors take a pointer to an object
// of the declaring class; ClassInfo::GetValue/SetValue adjust a derived object's pointer.
struct FieldInfo
{
    std::string name;
    const TypeInfo* type = nullptr;
    Visibility visibility = Visibility::Public;
    const ClassInfo* declaringClass = nullptr;
    bool isProperty = false;
    // Saved by the text formats and copied by template clones.
    bool isSerialized = false;
    std::optional<ReplicatedMarker> replicated;

    std::function<Value(const void*)> get;
    // For plain fields: where the field lives in an object of the declaring class and
    // its size, so a reader that knows the type can read it without a Value.
    std::function<const void*(const void*)> address;
    std::size_t size = 0;
    // Converts the value to the field's type; false (field unchanged) when it cannot.
    std::function<bool(void*, const Value&)> set;
    // Copies the field from the second object into the first; null for properties.
    std::function<void(void*, const void*)> copy;
    // Set when the field's type writes its own element text.
    std::function<std::string(const void*)> writeCustomText;
    std::function<bool(void*, const std::string&)> readCustomText;
};

} // namespace engine
