/*
 * Instantiates the controller template for this framework's types and describes the controller to
 * the reflection system, spawn flags first and then the input lock.
 */
#include "framework_later/TqController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqCameraManager.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPawnViewpoint.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqPlayerState.h"

// Pairs with the extern declaration in the header, which keeps other sources from instantiating
// it. The includes above supply the types it is built on.
template class TqPattern::TqControllerBase<TqGameplay::TqFrameworkBehaviour, TqGameplay::TqControllerTypes>;

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqController);

const engine::ClassInfo& TqController::StaticClass()
{
    static const engine::ClassInfo info =
        DescribeSpawnFlags(
            engine::ClassBuilder<TqController, TqFrameworkBehaviour>("TqGameplay.TqController").FullNameOnly())
            .Field<bool>("isInputLocked", &TqController::isInputLocked)
            .Build();
    return info;
}

} // namespace TqGameplay
