/*
 * Converts records to and from JSON text through templates that turn failures into empty results.
 * Thrown exceptions and error texts returned by the serializer both go through Report, which
 * decides whether they are logged.
 */
#pragma once

#include "engine/serialization/JsonUtility.h"

#include "foundation/TqSerializableBase.h"

#include <exception>
#include <memory>
#include <string>

// Base of records stored as compact JSON (JsonUtility). Failures dump the error unless
// told to ignore it, and give an empty text or a null record.
class TqSerializableJson : public TqSerializableBase
{
    ENGINE_CLASS(TqSerializableJson)

public:
    // The two arguments select the static template below, with T deduced as TqSerializableJson,
    // the static type of *this.
    std::string ToJson(bool aIgnoreExceptions = false) const { return ToJson(*this, aIgnoreExceptions); }

    template <class T>
    static std::string ToJson(const T& aValue, bool aIgnoreExceptions = false);
    template <class T>
    static std::unique_ptr<T> FromJson(const std::string& aJson, bool aIgnoreExceptions = false);

private:
    static void Report(const std::exception& aError, bool aIgnoreExceptions);
};

template <class T>
std::string TqSerializableJson::ToJson(const T& aValue, bool aIgnoreExceptions)
{
    try
    {
        return engine::JsonUtility::ToJson(aValue);
    }
    catch (const std::exception& failure)
    {
        Report(failure, aIgnoreExceptions);
        return {};
    }
}

template <class T>
std::unique_ptr<T> TqSerializableJson::FromJson(const std::string& aJson, bool aIgnoreExceptions)
{
    std::string error;
    try
    {
        std::unique_ptr<T> record = engine::JsonUtility::FromJson<T>(aJson, &error);
        if (!record)
        {
            // A null record comes with an error text instead of an exception, so the text is
            // wrapped to give Report the same kind of input as the catch below. The null is then
            // returned as it is.
            Report(TqSerializationError(error, "engine.serialization", "JsonUtility::FromJson"), aIgnoreExceptions);
        }
        return record;
    }
    catch (const std::exception& failure)
    {
        Report(failure, aIgnoreExceptions);
        return nullptr;
    }
}
