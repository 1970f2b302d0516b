/*
 * Latches a secret area as found when the player's own rider enters its trigger outside a replay.
 * Each area has its own flag, and a static one tells the rest of the scene.
 */
#include "rules/SnowboardSecretAreaController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqGame.h"
#include "framework/TqPlayerState.h"
#include "rules/SnowboardLocalRider.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardSecretAreaController);

const engine::ClassInfo& SnowboardSecretAreaController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardSecretAreaController, engine::Component>("SnowboardSecretAreaController")
            .Field("localAreaFound", &SnowboardSecretAreaController::localAreaFound)
            .Build();
    return info;
}

void SnowboardSecretAreaController::Awake()
{
    // The static flag outlives a scene, so it is cleared here before a new run can read an old
    // find.
    SecretAreaFound = false;
}

bool SnowboardSecretAreaController::IsOwnLiveRider(const engine::Collider& aOther)
{
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    // The rider test comes first; game and state are used only after it has passed.
    return SnowboardLocalRider::IsRider(aOther, context) && !context.game->IsReplay() &&
           context.state->NetAuthority() == TqReplicatedBehaviour::eNetworkAuthority::Owner;
}

void SnowboardSecretAreaController::OnTriggerEnter(engine::Collider& aOther)
{
    if (localAreaFound || !IsOwnLiveRider(aOther))
    {
        return;
    }
    localAreaFound = true;
    SecretAreaFound = true;
}

// After a counted entry localAreaFound is set, so leaving the area keeps the shared flag.
void SnowboardSecretAreaController::OnTriggerExit(engine::Collider& aOther)
{
    if (localAreaFound || !IsOwnLiveRider(aOther))
    {
        return;
    }
    SecretAreaFound = false;
}
