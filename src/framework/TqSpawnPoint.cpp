/*
 * Registers the spawn point's reflection data and compiles the shared base template for this one
 * set of types.
 */
#include "framework/TqSpawnPoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

// Pairs with the header's extern template declaration; without it, users of the header would fail
// to link.
template class TqPattern::TqSpawnPointBase<
    Tq_GameplayFramework::TqSpawnPoint, Tq_GameplayFramework::TqFrameworkBehaviour, Tq_GameplayFramework::TqSpawnInfo>;

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqSpawnPoint);

const engine::ClassInfo& TqSpawnPoint::StaticClass()
{
    static const engine::ClassInfo info = DescribeSpawnFields(engine::ClassBuilder<TqSpawnPoint, TqFrameworkBehaviour>(
                                                                  "Tq_GameplayFramework.TqSpawnPoint"))
                                              .Build();
    return info;
}

} // namespace Tq_GameplayFramework
