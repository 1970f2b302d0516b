/*
 * Registers the stub record base under TqSerializableBase, building its class information on the
 * first call.
 */
#include "foundation/TqSerializableStub.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& TqSerializableStub::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSerializableStub, TqSerializableBase>("TqSerializableStub").Build();
    return info;
}
