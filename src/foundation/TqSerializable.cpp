/*
 * Writes a record as XML text and logs failures of both directions, each ending in the exception
 * dump of TqSerializableBase.
 */
#include "foundation/TqSerializable.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& TqSerializable::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSerializable, TqSerializableBase>("TqSerializable").Build();
    return info;
}

std::string TqSerializable::ToXML() const
{
    try
    {
        return engine::XmlSerializer::ToXml(*this);
    }
    catch (const std::exception& failure)
    {
        DumpException(failure);
        return {};
    }
}

void TqSerializable::ReportReadFailure(const std::exception& aError, std::size_t aTextLength)
{
    // One entry joins the fixed line, the reason and the length; the dump then adds the
    // exception's type and origin.
    engine::Log::Error(std::string(READ_FAILURE_LINE) + aError.what() + "\nXML:(" + std::to_string(aTextLength) +
                       " characters)");
    DumpException(aError);
}
