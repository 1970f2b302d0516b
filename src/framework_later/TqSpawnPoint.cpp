/*
 * Provides the one explicit instantiation that the header's extern template declaration relies on,
 * and describes TqSpawnPoint to reflection by passing its class builder through
 * DescribeSpawnFields before Build.
 */
#include "framework_later/TqSpawnPoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

template class TqPattern::TqSpawnPointBase<TqGameplay::TqSpawnPoint, TqGameplay::TqFrameworkBehaviour,
                                           TqGameplay::TqSpawnInfo>;

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqSpawnPoint);

const engine::ClassInfo& TqSpawnPoint::StaticClass()
{
    static const engine::ClassInfo info =
        DescribeSpawnFields(
            engine::ClassBuilder<TqSpawnPoint, TqFrameworkBehaviour>("TqGameplay.TqSpawnPoint").FullNameOnly())
            .Build();
    return info;
}

} // namespace TqGameplay
