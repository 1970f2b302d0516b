#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqSpawnPointBase.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqSpawnInfo.h"

namespace TqGameplay
{

// A place in a track scene where a pawn can enter the run. The enabled points are listed
// in the order they were enabled; roles come from the scene and from the object's name,
// and every role can also be set from code.
class TqSpawnPoint : public TqPattern::TqSpawnPointBase<TqSpawnPoint, TqFrameworkBehaviour, TqSpawnInfo>
{
    ENGINE_CLASS(TqSpawnPoint)

public:
    void SetIsMultiplayerSpawn1(bool aValue) { isMultiplayerSpawn1 = aValue; }
    void SetIsMultiplayerSpawn2(bool aValue) { isMultiplayerSpawn2 = aValue; }
    void SetIsSinglePlayerSpawn(bool aValue) { isSinglePlayerSpawn = aValue; }
};

} // namespace TqGameplay

extern template class TqPattern::TqSpawnPointBase<TqGameplay::TqSpawnPoint, TqGameplay::TqFrameworkBehaviour,
                                                  TqGameplay::TqSpawnInfo>;
