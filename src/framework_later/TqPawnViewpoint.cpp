#include "framework_later/TqPawnViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqPawn.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqPawnViewpoint);

const engine::ClassInfo& TqPawnViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawnViewpoint, TqCameraViewpoint>("TqGameplay.TqPawnViewpoint")
            .FullNameOnly()
            .SerializeField("targetPawn", &TqPawnViewpoint::targetPawn)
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

} // namespace TqGameplay
