#pragma once

#include "engine/core/Ref.h"

namespace TqShared
{

// The pawn a viewpoint of either framework copy is bound to; the pawn sets itself when it
// makes the viewpoint. The members are instantiated where Pawn is complete: each copy's
// pawn viewpoint declares the instance extern and defines it in its source.
template <class Pawn>
class TqPawnTarget
{
public:
    Pawn* TargetPawn() const;
    void SetTargetPawn(Pawn* aPawn);

protected:
    engine::Ref<Pawn> targetPawn;
};

template <class Pawn>
Pawn* TqPawnTarget<Pawn>::TargetPawn() const
{
    return targetPawn.Get();
}

template <class Pawn>
void TqPawnTarget<Pawn>::SetTargetPawn(Pawn* aPawn)
{
    targetPawn = aPawn;
}

} // namespace TqShared
