#pragma once

#include "foundation/TqPawnTarget.h"
#include "framework/TqCameraViewpoint.h"

namespace Tq_GameplayFramework
{

class TqPawn;

// A viewpoint bound to the pawn it looks at; the pawn sets the target when it makes the
// viewpoint from its templates. The game's pawn viewpoints compute the view.
class TqPawnViewpoint : public TqCameraViewpoint, public TqShared::TqPawnTarget<TqPawn>
{
    ENGINE_CLASS(TqPawnViewpoint)
};

} // namespace Tq_GameplayFramework

extern template class TqShared::TqPawnTarget<Tq_GameplayFramework::TqPawn>;
