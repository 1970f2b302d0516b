#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

namespace Tq_GameplayFramework
{

class TqPawn;

// Base of the components on a pawn's scene object; finds the pawn there when enabled.
// On an object without a pawn, Pawn() is none and the game's components test for it.
class TqPawnComponent : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqPawnComponent)

public:
    void OnEnable() override;

    TqPawn* Pawn() const { return pawn.Get(); }

protected:
    engine::Ref<TqPawn> pawn;
};

} // namespace Tq_GameplayFramework
