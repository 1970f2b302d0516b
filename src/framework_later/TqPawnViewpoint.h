#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqPawnTarget.h"
#include "framework_later/TqCameraViewpoint.h"

namespace TqGameplay
{

class TqPawn;

// A viewpoint that follows a pawn; the pawn makes its own and sets itself as the target.
class TqPawnViewpoint : public TqCameraViewpoint, public TqShared::TqPawnTarget<TqPawn>
{
    ENGINE_CLASS(TqPawnViewpoint)
};

} // namespace TqGameplay

extern template class TqShared::TqPawnTarget<TqGameplay::TqPawn>;
