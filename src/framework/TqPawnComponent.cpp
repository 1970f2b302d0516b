/*
 * Caches the pawn found beside the component, so that derived components can reach it without
 * searching each time.
 */
#include "framework/TqPawnComponent.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqPawn.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqPawnComponent);

const engine::ClassInfo& TqPawnComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawnComponent, TqFrameworkBehaviour>("Tq_GameplayFramework.TqPawnComponent")
            .NonSerialized("pawn", &TqPawnComponent::pawn, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqPawnComponent::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // Looked up again at each enable; a pawn added afterwards is not noticed until the component
    // is next enabled.
    pawn = GetComponent<TqPawn>();
}

} // namespace Tq_GameplayFramework
