#pragma once

#include "engine/reflection/Reflected.h"

#include <exception>
#include <stdexcept>
#include <string>

// A serialisation failure as the record bases report it: the engine's serializers
// return an error text, which is wrapped here (never thrown) so that it is dumped like
// any caught exception, with the module and operation that failed.
class TqSerializationError : public std::runtime_error
{
public:
    TqSerializationError(const std::string& aMessage, std::string aSource, std::string aTargetSite)
        : std::runtime_error(aMessage)
        , m_source(std::move(aSource))
        , m_targetSite(std::move(aTargetSite))
    {
    }

    const std::string& Source() const { return m_source; }
    const std::string& TargetSite() const { return m_targetSite; }

private:
    std::string m_source;
    std::string m_targetSite;
};

// Common base of the XML, JSON and stub record bases. A record derives from one of
// them, declares its data as public fields and lists them in its ClassBuilder.
class TqSerializableBase
{
    ENGINE_ROOT_CLASS(TqSerializableBase)

public:
    virtual ~TqSerializableBase() = default;

    // Error lines: an outer block for ex and, when ex nests one (std::nested_exception),
    // an inner block for it; deeper ones are not written.
    static void DumpException(const std::exception& ex);
    // Five error lines: message, type, source, stack trace, target site.
    static void WriteExceptionInfo(const std::exception& ex);
};
