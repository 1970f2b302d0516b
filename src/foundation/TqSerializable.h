#pragma once

#include "engine/serialization/XmlSerializer.h"

#include "foundation/TqSerializableBase.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

// Base of records stored as XML text (the layout of XmlSerializer). Failures are
// logged and give an empty text or a null record; nothing is thrown.
class TqSerializable : public TqSerializableBase
{
    ENGINE_CLASS(TqSerializable)

public:
    static constexpr const char* READ_FAILURE_LINE = "Cannot deserialize save:";

    // The XML text of the most derived class; empty on failure.
    std::string ToXML() const;

    // A new T read from the text, or null when the text is not a T's document.
    template <class T>
    static std::unique_ptr<T> FromXML(const std::string& aXMLString);

private:
    // The failure line gives the text's length, not the text: saves carry personal data.
    static void ReportReadFailure(const std::exception& aError, std::size_t aTextLength);
};

template <class T>
std::unique_ptr<T> TqSerializable::FromXML(const std::string& aXMLString)
{
    std::string error;
    try
    {
        std::unique_ptr<T> record = engine::XmlSerializer::FromXml<T>(aXMLString, &error);
        if (!record)
        {
            ReportReadFailure(TqSerializationError(error, "engine.serialization", "XmlSerializer::FromXml"),
                              aXMLString.size());
        }
        return record;
    }
    catch (const std::exception& failure)
    {
        ReportReadFailure(failure, aXMLString.size());
        return nullptr;
    }
}
