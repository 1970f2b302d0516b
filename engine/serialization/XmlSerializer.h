#pragma once

#include "engine/reflection/ClassInfo.h"

#include <memory>
#include <string>
#include <type_traits>

namespace engine
{

// Object text in the layout of the original runtime's XML object serializer: a
// declaration naming utf-16 (that runtime wrote to an in-memory 16-bit string; our text
// is UTF-8, and readers ignore the declared encoding), a root element named after the
// class with the schema namespace declarations, then one element per serialised public
// field and read-write property, base class members first and within each class fields
// before properties, as that serializer orders them. Numbers are culture-invariant,
// enumerations written by member name, lists as one child per item named after the
// item type ("string", "int", the record's class name).
class XmlSerializer
{
public:
    static std::string ToXml(const void* aObject, const ClassInfo& aClass);

    // Uses the most derived class when T reports it (GetClass()).
    template <class T>
    static std::string ToXml(const T& aObject)
    {
        if constexpr (std::is_polymorphic_v<T> && requires { aObject.GetClass(); })
        {
            return ToXml(dynamic_cast<const void*>(&aObject), aObject.GetClass());
        }
        else
        {
            return ToXml(&aObject, T::StaticClass());
        }
    }

    // Reads elements in document order into the object: unknown elements are ignored,
    // missing ones keep the object's values, a bad value is logged and skipped. Fails
    // when the text is not well-formed or its root is not the class's element; the
    // failure message goes to aError, or is logged when aError is null.
    static bool FromXml(const std::string& aText, void* aObject, const ClassInfo& aClass,
                        std::string* aError = nullptr);

    // A default-constructed T read from the text, or null on failure.
    template <class T>
    static std::unique_ptr<T> FromXml(const std::string& aText, std::string* aError = nullptr)
    {
        auto object = std::make_unique<T>();
        if (!FromXml(aText, object.get(), T::StaticClass(), aError))
        {
            return nullptr;
        }
        return object;
    }
};

} // namespace engine
