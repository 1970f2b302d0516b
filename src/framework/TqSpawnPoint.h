#pragma once

#include "foundation/TqSpawnPointBase.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqSpawnInfo.h"

namespace Tq_GameplayFramework
{

// A marker in a track scene where a pawn may be placed. Enabled points form one
// process-wide list in the order of enabling; a point takes its roles from its scene
// object's name when enabled and hides its marker renderer in play.
class TqSpawnPoint : public TqPattern::TqSpawnPointBase<TqSpawnPoint, TqFrameworkBehaviour, TqSpawnInfo>
{
    ENGINE_CLASS(TqSpawnPoint)
};

} // namespace Tq_GameplayFramework

extern template class TqPattern::TqSpawnPointBase<
    Tq_GameplayFramework::TqSpawnPoint, Tq_GameplayFramework::TqFrameworkBehaviour, Tq_GameplayFramework::TqSpawnInfo>;
