/*
 * Ties a pawn's replicated pose, network authority and camera viewpoints to its life in the scene.
 * Enabling builds the viewpoints from the templates and disabling destroys them. Possession
 * decides the authority, and the authority decides whether FixedUpdate overwrites the replicated
 * pose with the pawn's own transform.
 */
#include "framework/TqPawn.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

#include "framework/TqController.h"
#include "framework/TqPawnViewpoint.h"
#include "framework/TqPlayerInfo.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqPawn);

namespace
{
// Passed for both pose fields, which FixedUpdate rewrites on every step of an owned pawn.
constexpr bool POSE_IS_RELIABLE = false;
} // namespace

const engine::ClassInfo& TqPawn::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPawn, TqReplicatedBehaviour>("Tq_GameplayFramework.TqPawn")
            .Replicated("replicatedPosition", &TqPawn::replicatedPosition, engine::Visibility::Protected,
                        POSE_IS_RELIABLE)
            .Replicated("replicatedRotation", &TqPawn::replicatedRotation, engine::Visibility::Protected,
                        POSE_IS_RELIABLE)
            .SerializeField("viewpointTemplates", &TqPawn::viewpointTemplates, engine::Visibility::Protected)
            .NonSerialized("viewpoints", &TqPawn::viewpoints, engine::Visibility::Protected)
            .NonSerialized("controller", &TqPawn::controller, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqPawn::OnDisable()
{
    TqReplicatedBehaviour::OnDisable();
    DestroyViewpoints();
}

void TqPawn::OnEnable()
{
    TqReplicatedBehaviour::OnEnable();
    InstantiateViewpoints();
}

void TqPawn::FixedUpdate()
{
    TqReplicatedBehaviour::FixedUpdate();
    // Only the owner publishes its transform. On a simulated proxy the copy below would overwrite
    // the replicated pose with the local one.
    if (NetAuthority() != eNetworkAuthority::Owner)
    {
        return;
    }
    const engine::Transform& transform = GetTransform();
    replicatedPosition = transform.GetPosition();
    replicatedRotation = transform.GetRotation();
}

void TqPawn::OnPosess(TqController* aNewController)
{
    controller = aNewController;
    const TqPlayerInfo* player = aNewController ? aNewController->PlayerInfo() : nullptr;
    // A remote or replayed player drives a mirrored pawn, which becomes a simulated proxy. A null
    // controller, or one without a player info, counts as not mirrored and leaves the pawn as
    // owner.
    const bool isMirrored = player && (player->IsRemote() || player->IsReplay());
    SetNetAuthority(isMirrored ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
}

void TqPawn::OnUnposess()
{
    // The authority set by OnPosess stays in force until the next possession.
    controller.Reset();
}

TqController* TqPawn::Controller() const
{
    return controller.Get();
}

bool TqPawn::IsPosessed() const
{
    return controller.IsAlive();
}

std::vector<TqPawnViewpoint*> TqPawn::Viewpoints() const
{
    std::vector<TqPawnViewpoint*> alive;
    alive.reserve(viewpoints.size());
    for (const engine::Ref<TqPawnViewpoint>& viewpoint : viewpoints)
    {
        // Destroyed viewpoints stay in the list as dead references until the next enable, so they
        // are filtered out here.
        if (TqPawnViewpoint* live = viewpoint.Get())
        {
            alive.push_back(live);
        }
    }
    return alive;
}

// The viewpoints become the pawn's siblings, so that they do not inherit its motion.
void TqPawn::InstantiateViewpoints()
{
    // A pawn enabled again must not keep the viewpoints its disable step destroyed.
    viewpoints.clear();
    engine::Transform* parent = GetTransform().GetParent();
    for (const engine::Ref<TqPawnViewpoint>& viewpointTemplate : viewpointTemplates)
    {
        const TqPawnViewpoint* original = viewpointTemplate.Get();
        // Empty template slots are skipped, so three templates with the second one unset give two
        // viewpoints, and positions in the two lists need not match.
        if (!original)
        {
            continue;
        }
        TqPawnViewpoint* copy = engine::Instantiate(*original);
        if (!copy)
        {
            continue;
        }
        copy->GetTransform().SetParent(parent);
        // The target is set before the viewpoint joins the list, so each entry that Viewpoints()
        // returns has been bound to this pawn.
        copy->SetTargetPawn(this);
        viewpoints.emplace_back(copy);
    }
}

void TqPawn::DestroyViewpoints()
{
    // The list itself is not emptied here; InstantiateViewpoints clears it before filling it
    // again.
    for (const engine::Ref<TqPawnViewpoint>& viewpoint : viewpoints)
    {
        if (TqPawnViewpoint* live = viewpoint.Get())
        {
            engine::Destroy(live);
        }
    }
}

} // namespace Tq_GameplayFramework
