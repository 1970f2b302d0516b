#pragma once

#include "engine/serialization/XmlSerializer.h"

#include <memory>
#include <string>

namespace TqShared
{

// Object to XML text and back, in the layout of the platform's XML object serializer;
// shared by both framework copies.
class TqXMLSerialization
{
public:
    // Written for the object's most derived class.
    template <class T>
    static std::string ToXML(const T& aObject)
    {
        return engine::XmlSerializer::ToXml(aObject);
    }

    // A T read from the text, or none when the text is not a T document; the reason then
    // goes to aError (or to the log when aError is null). A T with OnDeserialized() has it
    // called after the read: a document may hold its members in any order or leave some
    // out, and a rule across members kept by a setter would otherwise hold only after the
    // object's own document is read again.
    template <class T>
    static std::unique_ptr<T> FromXML(const std::string& aXMLString, std::string* aError = nullptr)
    {
        std::unique_ptr<T> object = engine::XmlSerializer::FromXml<T>(aXMLString, aError);
        if constexpr (requires(T & aRead) { aRead.OnDeserialized(); })
        {
            if (object)
            {
                object->OnDeserialized();
            }
        }
        return object;
    }
};

} // namespace TqShared
