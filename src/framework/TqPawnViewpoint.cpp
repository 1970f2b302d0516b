#include "framework/TqPawnViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqPawn.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqPawnViewpoint);

const engine::ClassInfo& TqPawnViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawnViewpoint, TqCameraViewpoint>("Tq_GameplayFramework.TqPawnViewpoint")
            .NonSerialized("targetPawn", &TqPawnViewpoint::targetPawn, engine::Visibility::Protected)
            .Build();
    return info;
}

TqPawn* TqPawnViewpoint::TargetPawn() const
{
    return targetPawn.Get();
}

void TqPawnViewpoint::SetTargetPawn(TqPawn* aPawn)
{
    targetPawn = aPawn;
}

} // namespace Tq_GameplayFramework
