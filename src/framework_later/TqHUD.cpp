#include "framework_later/TqHUD.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqController.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqHUD);

const engine::ClassInfo& TqHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqHUD, TqFrameworkBehaviour>("TqGameplay.TqHUD")
            .FullNameOnly()
            .Field("isHUDCinematic", &TqHUD::isHUDCinematic, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqHUD::SetController(TqController* aController)
{
    controller = aController;
    if (OnControllerChanged)
    {
        OnControllerChanged(aController);
    }
}

TqController* TqHUD::Controller() const
{
    return controller.Get();
}

} // namespace TqGameplay
