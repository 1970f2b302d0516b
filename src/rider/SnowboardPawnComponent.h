#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqPawn.h"
#include "framework/TqPawnComponent.h"
#include "rider/SnowboardGrabTrick.h"
#include "rider/SnowboardGrindTrick.h"
#include "rider/eGrindEjectDirection.h"
#include "rider/eReorientDirection.h"
#include "rider/eSnowboardPawnMode.h"
#include "rider/eWinLoseReaction.h"

#include <type_traits>
#include <vector>

namespace engine
{
class Collision;
} // namespace engine

class SnowboardPawn;

// Base of every rider component that reacts to the rider's state changes. The rider
// calls these hooks on all its components, in their order on the object; all are empty
// here and a component overrides the ones it needs.
class SnowboardPawnComponent : public Tq_GameplayFramework::TqPawnComponent
{
    ENGINE_CLASS(SnowboardPawnComponent)

public:
    // The rider on this object, or null when there is none or the pawn is another kind.
    template <class TPawn = SnowboardPawn>
    TPawn* Pawn() const
    {
        Tq_GameplayFramework::TqPawn* current = TqPawnComponent::Pawn();
        if constexpr (std::is_same_v<TPawn, SnowboardPawn>)
        {
            // Rider code asks for its rider many times a step: the cast is kept while the
            // same live pawn is held (an id is never reused).
            if (current && pawn.Id() != m_castPawnId)
            {
                m_castPawnId = pawn.Id();
                m_castPawn = dynamic_cast<TPawn*>(current);
            }
            return current ? m_castPawn : nullptr;
        }
        return dynamic_cast<TPawn*>(current);
    }

    // Calls aHook on each live component from first to last; each call completes before
    // the next starts and a hook that changes the rider acts mid-sequence.
    template <class... Params, class... Args>
    static void FireHook(const std::vector<engine::Ref<SnowboardPawnComponent>>& aComponents,
                         void (SnowboardPawnComponent::*aHook)(Params...), const Args&... aArgs)
    {
        for (const engine::Ref<SnowboardPawnComponent>& component : aComponents)
        {
            if (SnowboardPawnComponent* target = component.Get())
            {
                (target->*aHook)(aArgs...);
            }
        }
    }

    virtual void OnPawnReactWinLose(eWinLoseReaction aReaction);
    virtual void OnPawnRespawn();
    virtual void OnPawnBumpedWall(const engine::Collision& aCollision);
    virtual void OnPawnSwitchStance(eReorientDirection aDirection);
    virtual void OnPawnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode);
    virtual void OnStartGrind(SnowboardGrindTrick aGrindTrick);
    virtual void OnEndGrind(SnowboardGrindTrick aGrindTrick);
    virtual void OnPawnDoJump();
    virtual void OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick);
    virtual void OnPawnReleaseGrabTrick();
    virtual void OnPawnGrabTrickEngaged(SnowboardGrabTrick aGrabTrick);
    virtual void OnPawnGrabTrickReleased(SnowboardGrabTrick aGrabTrick);
    virtual void OnPawnStartTryGrind(SnowboardGrindTrick aGrindTrick);
    virtual void OnPawnEndTryGrind(SnowboardGrindTrick aGrindTrick);
    virtual void OnPawnLeaveGround();
    virtual void OnPawnBail();
    virtual void OnPawnLand();
    virtual void OnPawnStartRecoverFromBail();
    virtual void OnPawnFinishRecoverFromBail();
    virtual void OnPawnRecoverFromBailInterrupted();
    virtual void OnPawnLostGrindBalance();
    virtual void OnPawnEjectFromGrind(eGrindEjectDirection aDirection);

private:
    mutable engine::ObjectId m_castPawnId;
    mutable SnowboardPawn* m_castPawn = nullptr;
};
