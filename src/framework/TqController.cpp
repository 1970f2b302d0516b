/*
 * Holds the controller's reflection data and the compiled body of its base template. The
 * possession and input logic lives in that template; this class adds its name, fields and
 * registration.
 */
#include "framework/TqController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqCameraManager.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPawnViewpoint.h"
#include "framework/TqPlayerState.h"

// The header declares this instantiation extern, so other sources rely on the one made here and
// would fail to link without it. It stands after the includes because the header only
// forward-declares the pawn, HUD and camera types.
template class TqPattern::TqControllerBase<Tq_GameplayFramework::TqFrameworkBehaviour,
                                           Tq_GameplayFramework::TqControllerTypes>;

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqController);

const engine::ClassInfo& TqController::StaticClass()
{
    using engine::Visibility;
    using Self = TqController;
    // DescribeSpawnFlags takes the half-filled builder and the chain goes on from its result, so
    // whatever it registers comes between isPawnQueued and hud.
    static const engine::ClassInfo info =
        DescribeSpawnFlags(
            engine::ClassBuilder<TqController, TqFrameworkBehaviour>("Tq_GameplayFramework.TqController")
                .NonSerialized<engine::Ref<TqPlayerState>>("playerState", &Self::playerState, Visibility::Protected)
                .NonSerialized<engine::Ref<TqPawn>>("pawn", &Self::pawn, Visibility::Protected)
                .Field<bool>("isPawnQueued", &Self::isPawnQueued))
            .NonSerialized<engine::Ref<TqHUD>>("hud", &Self::hud, Visibility::Protected)
            .NonSerialized<engine::Ref<TqCameraManager>>("cameraManager", &Self::cameraManager, Visibility::Protected)
            .NonSerialized<bool>("isInputLocked", &Self::isInputLocked, Visibility::Protected)
            .Build();
    return info;
}

} // namespace Tq_GameplayFramework
