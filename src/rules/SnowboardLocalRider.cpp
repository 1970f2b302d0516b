/*
 * Finds the run's first player and decides whether a collider that touched something belongs to
 * that player's rider. Current gathers game, state and controller from the world, and callers hand
 * the result to the two predicates. The stricter predicate builds on the basic one, so both share
 * its null checks.
 */
#include "rules/SnowboardLocalRider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"

using namespace Tq_GameplayFramework;

SnowboardLocalRider::Context SnowboardLocalRider::Current()
{
    Context context;
    const TqWorldInfo* world = TqWorldInfo::Instance();
    context.game = world ? world->ActiveGame() : nullptr;
    const TqGameState* state = context.game ? context.game->GameState() : nullptr;
    // Calling front on an empty list is undefined, so no players counts as no context; game may
    // then be set while the other two are null.
    if (!state || state->PlayerStates.empty())
    {
        return context;
    }
    context.state = state->PlayerStates.front().Get();
    context.controller = context.state ? context.game->GetControllerForPlayer(context.state) : nullptr;
    return context;
}

bool SnowboardLocalRider::IsRider(const engine::Collider& aOther, const Context& aContext)
{
    // In a context from Current, a controller implies a state and a game, so this one test covers
    // all three.
    if (!aContext.controller)
    {
        return false;
    }
    const auto* pawn = aOther.GetSceneObject().GetComponent<TqPawn>();
    return pawn && pawn->Controller() == aContext.controller &&
           aContext.state->PlayerFinishState() == TqPlayerState::eFinishState::NONE;
}

bool SnowboardLocalRider::IsLiveUnfinishedRider(const engine::Collider& aOther, const Context& aContext)
{
    // IsRider must come first: it proves game and state non-null before they are dereferenced
    // here.
    return IsRider(aOther, aContext) && !aContext.game->IsReplay() &&
           aContext.state->NetAuthority() == TqReplicatedBehaviour::eNetworkAuthority::Owner;
}
