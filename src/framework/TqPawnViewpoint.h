#pragma once

#include "engine/core/Ref.h"

#include "framework/TqCameraViewpoint.h"

namespace Tq_GameplayFramework
{

class TqPawn;

// A viewpoint bound to the pawn it looks at; the pawn sets the target when it makes the
// viewpoint from its templates. The game's pawn viewpoints compute the view.
class TqPawnViewpoint : public TqCameraViewpoint
{
    ENGINE_CLASS(TqPawnViewpoint)

public:
    TqPawn* TargetPawn() const;
    void SetTargetPawn(TqPawn* aPawn);

protected:
    engine::Ref<TqPawn> targetPawn;
};

} // namespace Tq_GameplayFramework
