/*
 * Manages a pawn's viewpoints, its controller link and its replicated pose. Enabling makes a
 * viewpoint from each filled template and disabling destroys them again. Possession sets
 * netAuthority, which FixedUpdate reads to decide whether the transform is copied into the
 * replicated values. Viewpoints and the controller are held through references that may turn up
 * empty, so they are resolved at each use.
 */
#include "framework_later/TqPawn.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

#include "framework_later/TqController.h"
#include "framework_later/TqPawnViewpoint.h"
#include "framework_later/TqPlayerInfo.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqPawn);

const engine::ClassInfo& TqPawn::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawn, TqReplicatedBehaviour>("TqGameplay.TqPawn")
            .FullNameOnly()
            .Replicated("replicatedPosition", &TqPawn::replicatedPosition, engine::Visibility::Protected, false)
            .Replicated("replicatedRotation", &TqPawn::replicatedRotation, engine::Visibility::Protected, false)
            .Field("viewpointTemplates", &TqPawn::viewpointTemplates)
            .Build();
    return info;
}

void TqPawn::OnEnable()
{
    TqReplicatedBehaviour::OnEnable();
    engine::Transform* parent = GetTransform().GetParent();
    for (const engine::Ref<TqPawnViewpoint>& viewpointTemplate : viewpointTemplates)
    {
        const TqPawnViewpoint* original = viewpointTemplate.Get();
        // Empty template slots are skipped, so there may be fewer viewpoints than templates.
        if (original == nullptr)
        {
            continue;
        }
        TqPawnViewpoint* viewpoint = engine::Instantiate(*original);
        viewpoint->GetTransform().SetParent(parent);
        viewpoint->SetTargetPawn(this);
        viewpoints.emplace_back(viewpoint);
    }
}

void TqPawn::OnDisable()
{
    TqReplicatedBehaviour::OnDisable();
    for (const engine::Ref<TqPawnViewpoint>& entry : viewpoints)
    {
        if (TqPawnViewpoint* viewpoint = entry.Get())
        {
            // Destroys the whole scene object, not just the viewpoint component on it.
            engine::Destroy(&viewpoint->GetSceneObject());
        }
    }
    // OnEnable appends, so without this the old entries would pile up with each enable.
    viewpoints.clear();
}

void TqPawn::FixedUpdate()
{
    // Copied before the base step, so that step runs with the current pose. A SimulatedProxy is
    // left out, as its own transform would overwrite the values it received.
    if (netAuthority == eNetworkAuthority::Owner)
    {
        replicatedPosition = GetTransform().GetPosition();
        replicatedRotation = GetTransform().GetRotation();
    }
    TqReplicatedBehaviour::FixedUpdate();
}

void TqPawn::OnPosess(TqController* aNewController)
{
    controller = aNewController;
    // A null controller, or one without player info, leaves player null, and the pawn then becomes
    // Owner.
    const TqPlayerInfo* player = aNewController ? aNewController->PlayerInfo() : nullptr;
    const bool followsReceived = player && (player->IsRemote() || player->IsReplay());
    netAuthority = followsReceived ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner;
}

void TqPawn::OnUnposess()
{
    // Drops just the link; netAuthority is not touched here and keeps its value until it is set
    // again.
    controller = nullptr;
}

std::vector<TqPawnViewpoint*> TqPawn::Viewpoints() const
{
    // Built anew on each call from the viewpoints that still exist. Callers should not keep the
    // raw pointers, since OnDisable destroys what they point to.
    std::vector<TqPawnViewpoint*> live;
    for (const engine::Ref<TqPawnViewpoint>& entry : viewpoints)
    {
        if (TqPawnViewpoint* viewpoint = entry.Get())
        {
            live.push_back(viewpoint);
        }
    }
    return live;
}

TqController* TqPawn::Controller() const
{
    return controller.Get();
}

} // namespace TqGameplay
