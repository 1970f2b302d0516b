/*
 * Registers the rider hook base with the engine's reflection and gives each hook an empty body.
 * FireHook in the header can therefore call any hook on any live component without asking whether
 * that component handles it.
 */
#include "rider/SnowboardPawnComponent.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardPawnComponent);

const engine::ClassInfo& SnowboardPawnComponent::StaticClass()
{
    // The function-local static is built on the first call and shared by later ones, so the class
    // info exists whenever another class's registration asks for it. The builder's second template
    // argument names the parent class and must agree with the base in the class declaration.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPawnComponent, Tq_GameplayFramework::TqPawnComponent>(
            "Tq_SnowboardGame.SnowboardPawnComponent")
            .Build();
    return info;
}

// Empty bodies rather than pure virtuals let a component override one hook and stay concrete. An
// override loses nothing by not calling the version here.
void SnowboardPawnComponent::OnPawnReactWinLose(eWinLoseReaction) {}
void SnowboardPawnComponent::OnPawnRespawn() {}
void SnowboardPawnComponent::OnPawnBumpedWall(const engine::Collision&) {}
void SnowboardPawnComponent::OnPawnSwitchStance(eReorientDirection) {}
void SnowboardPawnComponent::OnPawnModeChanged(eSnowboardPawnMode, eSnowboardPawnMode) {}
void SnowboardPawnComponent::OnStartGrind(SnowboardGrindTrick) {}
void SnowboardPawnComponent::OnEndGrind(SnowboardGrindTrick) {}
void SnowboardPawnComponent::OnPawnDoJump() {}
void SnowboardPawnComponent::OnPawnDoGrabTrick(SnowboardGrabTrick) {}
void SnowboardPawnComponent::OnPawnReleaseGrabTrick() {}
void SnowboardPawnComponent::OnPawnGrabTrickEngaged(SnowboardGrabTrick) {}
void SnowboardPawnComponent::OnPawnGrabTrickReleased(SnowboardGrabTrick) {}
void SnowboardPawnComponent::OnPawnStartTryGrind(SnowboardGrindTrick) {}
void SnowboardPawnComponent::OnPawnEndTryGrind(SnowboardGrindTrick) {}
void SnowboardPawnComponent::OnPawnLeaveGround() {}
void SnowboardPawnComponent::OnPawnBail() {}
void SnowboardPawnComponent::OnPawnLand() {}
void SnowboardPawnComponent::OnPawnStartRecoverFromBail() {}
void SnowboardPawnComponent::OnPawnFinishRecoverFromBail() {}
void SnowboardPawnComponent::OnPawnRecoverFromBailInterrupted() {}
void SnowboardPawnComponent::OnPawnLostGrindBalance() {}
void SnowboardPawnComponent::OnPawnEjectFromGrind(eGrindEjectDirection) {}
