/*
 * Registers the display class for reflection and generates the code of its base template.
 */
#include "framework_later/TqHUD.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqController.h"

// Pairs with the extern declaration in the header, which keeps files that include it from
// instantiating the base themselves; the delegate type must be the same in both.
template class TqPattern::TqHUDBase<TqGameplay::TqFrameworkBehaviour, TqGameplay::TqController,
                                    std::function<void(TqGameplay::TqController*)>>;

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqHUD);

const engine::ClassInfo& TqHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqHUD, TqFrameworkBehaviour>("TqGameplay.TqHUD")
            .FullNameOnly()
            .Field<bool>("isHUDCinematic", &TqHUD::isHUDCinematic, engine::Visibility::Protected)
            .Build();
    return info;
}

} // namespace TqGameplay
