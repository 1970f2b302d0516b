#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqCameraViewpoint.h"

namespace TqGameplay
{

class TqPawn;

// A viewpoint that follows a pawn; the pawn makes its own and sets itself as the target.
class TqPawnViewpoint : public TqCameraViewpoint
{
    ENGINE_CLASS(TqPawnViewpoint)

public:
    TqPawn* TargetPawn() const;
    void SetTargetPawn(TqPawn* aPawn);

private:
    engine::Ref<TqPawn> targetPawn;
};

} // namespace TqGameplay
