/*
 * Registers the recorder component and builds its class description once, on the first call to
 * StaticClass.
 */
#include "platform/TqRecorder.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqRecorder);

const engine::ClassInfo& TqRecorder::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqRecorder, engine::Component>("TqRecorder").Build();
    return info;
}
