/*
 * Registers the JSON record base under TqSerializableBase and sends failures to the exception dump
 * unless the caller asked to ignore them.
 */
#include "foundation/TqSerializableJson.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& TqSerializableJson::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSerializableJson, TqSerializableBase>("TqSerializableJson").Build();
    return info;
}

void TqSerializableJson::Report(const std::exception& aError, bool aIgnoreExceptions)
{
    if (!aIgnoreExceptions)
    {
        DumpException(aError);
    }
}
