#pragma once

#include "engine/reflection/ClassInfo.h"

#include <memory>
#include <string>
#include <type_traits>

namespace engine
{

// Compact JSON object text of a record or component: one member per serialised field
// (properties are not included), enumerations as integers, nested records as objects,
// lists as arrays. Object references are not written.
class JsonUtility
{
public:
    static std::string ToJson(const void* aObject, const ClassInfo& aClass);

    template <class T>
    static std::string ToJson(const T& aObject)
    {
        if constexpr (std::is_polymorphic_v<T> && requires { aObject.GetClass(); })
        {
            return ToJson(dynamic_cast<const void*>(&aObject), aObject.GetClass());
        }
        else
        {
            return ToJson(&aObject, T::StaticClass());
        }
    }

    // Missing members keep the object's values, unknown ones are ignored, a member of
    // the wrong kind is logged and skipped. Fails when the text is not a JSON object;
    // the message goes to aError, or is logged when aError is null.
    static bool FromJson(const std::string& aText, void* aObject, const ClassInfo& aClass,
                         std::string* aError = nullptr);

    template <class T>
    static std::unique_ptr<T> FromJson(const std::string& aText, std::string* aError = nullptr)
    {
        auto object = std::make_unique<T>();
        if (!FromJson(aText, object.get(), T::StaticClass(), aError))
        {
            return nullptr;
        }
        return object;
    }
};

} // namespace engine
