#include "framework/TqHUD.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqHUD);

const engine::ClassInfo& TqHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqHUD, TqFrameworkBehaviour>("Tq_GameplayFramework.TqHUD")
            .NonSerialized("controller", &TqHUD::controller, engine::Visibility::Protected)
            .NonSerialized("isHUDCinematic", &TqHUD::isHUDCinematic, engine::Visibility::Protected)
            .Build();
    return info;
}

TqController* TqHUD::Controller() const
{
    return controller.Get();
}

void TqHUD::SetController(TqController* aController)
{
    controller = aController;
    if (OnControllerChanged.HasListeners())
    {
        OnControllerChanged.Raise(aController);
    }
}

} // namespace Tq_GameplayFramework
