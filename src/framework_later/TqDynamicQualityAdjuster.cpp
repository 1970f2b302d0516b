/*
 * Registers no behaviour of its own: it only builds the class description, letting the shared base
 * add its fields before the description is completed.
 */
#include "framework_later/TqDynamicQualityAdjuster.h"

#include "engine/reflection/ClassBuilder.h"

namespace TqGameplay
{

const engine::ClassInfo& TqDynamicQualityAdjuster::StaticClass()
{
    static const engine::ClassInfo info =
        AddFields(
            engine::ClassBuilder<TqDynamicQualityAdjuster, TqFrameworkBehaviour>("TqGameplay.TqDynamicQualityAdjuster")
                .FullNameOnly())
            .Build();
    return info;
}

} // namespace TqGameplay
