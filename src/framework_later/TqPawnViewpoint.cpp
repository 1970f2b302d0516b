/*
 * Registers the viewpoint type with its serialized target pawn, and holds the explicit
 * instantiation of the pawn target template.
 */
#include "framework_later/TqPawnViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/TqBaseField.h"
#include "framework_later/TqPawn.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqPawnViewpoint);

const engine::ClassInfo& TqPawnViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawnViewpoint, TqCameraViewpoint>("TqGameplay.TqPawnViewpoint")
            .FullNameOnly()
            .SerializeField("targetPawn", TqShared::BaseField<TqPawnViewpoint>(&TqPawnViewpoint::targetPawn))
            .Build();
    return info;
}

} // namespace TqGameplay

// The header declares this instantiation extern, so other files rely on the members generated here
// and could fail to link without it.
template class TqShared::TqPawnTarget<TqGameplay::TqPawn>;
