/*
 * Registers the HUD class with reflection and instantiates its base template for the framework's
 * controller type.
 */
#include "framework/TqHUD.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"

// Pairs with the extern declaration in the header. The header only forward-declares TqController,
// so its full definition is included above.
template class TqPattern::TqHUDBase<Tq_GameplayFramework::TqFrameworkBehaviour, Tq_GameplayFramework::TqController,
                                    engine::Event<Tq_GameplayFramework::TqController*>>;

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqHUD);

const engine::ClassInfo& TqHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqHUD, TqFrameworkBehaviour>("Tq_GameplayFramework.TqHUD")
            .NonSerialized<engine::Ref<TqController>>("controller", &TqHUD::controller, engine::Visibility::Protected)
            .NonSerialized<bool>("isHUDCinematic", &TqHUD::isHUDCinematic, engine::Visibility::Protected)
            .Build();
    return info;
}

} // namespace Tq_GameplayFramework
