/*
 * Registers the pawn viewpoint for reflection and holds the single instantiation of its target
 * base.
 */
#include "framework/TqPawnViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/TqBaseField.h"
#include "framework/TqPawn.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqPawnViewpoint);

const engine::ClassInfo& TqPawnViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawnViewpoint, TqCameraViewpoint>("Tq_GameplayFramework.TqPawnViewpoint")
            .NonSerialized("targetPawn", TqShared::BaseField<TqPawnViewpoint>(&TqPawnViewpoint::targetPawn),
                           engine::Visibility::Protected)
            .Build();
    return info;
}

} // namespace Tq_GameplayFramework

// Pairs with the extern template declaration in the header, which stops including files from
// instantiating the class themselves; without this line their uses could fail to link.
template class TqShared::TqPawnTarget<Tq_GameplayFramework::TqPawn>;
