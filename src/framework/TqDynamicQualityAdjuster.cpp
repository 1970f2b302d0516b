/*
 * Registers the quality adjuster with the reflection system; its class info is built once, on the
 * first call, with AddFields given the fresh builder before Build.
 */
#include "framework/TqDynamicQualityAdjuster.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Tq_GameplayFramework::TqDynamicQualityAdjuster);

namespace Tq_GameplayFramework
{

const engine::ClassInfo& TqDynamicQualityAdjuster::StaticClass()
{
    static const engine::ClassInfo info =
        AddFields(engine::ClassBuilder<TqDynamicQualityAdjuster, TqFrameworkBehaviour>(
                      "Tq_GameplayFramework.TqDynamicQualityAdjuster"))
            .Build();
    return info;
}

} // namespace Tq_GameplayFramework
