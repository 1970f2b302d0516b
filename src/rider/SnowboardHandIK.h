#pragma once

#include "engine/animation/AvatarIKGoal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "rider/SnowboardGrabTrick.h"
#include "rider/SnowboardIK.h"

#include <vector>

class SnowboardPawn;

// Moves the reaching hand toward the board during a grab by a per-grab offset; the
// other hand and every rotation are left to the animation.
class SnowboardHandIK : public SnowboardIK
{
    ENGINE_CLASS(SnowboardHandIK)

public:
    // The hand offset of one grab, stored with the rider template.
    struct GrabHandLocalOffset
    {
        ENGINE_RECORD(GrabHandLocalOffset)

    public:
        // Shift of the hand goal in this object's local axes, metres.
        engine::Vector3 offset = engine::Vector3::Zero();
        SnowboardGrabTrick::eGrabType grabType = SnowboardGrabTrick::eGrabType::None;
        SnowboardGrabTrick::eGrabHand hand = SnowboardGrabTrick::eGrabHand::None;
    };

    // Starts at weight 0, switches itself off on a networked game and finds its rider.
    // Replaces the framework's enable step, so it takes no part in framework events.
    void OnEnable() override;
    void OnAnimatorIK(int aLayerIndex) override;

    void UpdateHandOffsetInfo(SnowboardGrabTrick aTrick) { trick = aTrick; }

    engine::Ref<SnowboardPawn> Pawn;
    std::vector<GrabHandLocalOffset> ikGoals;
    SnowboardGrabTrick trick;

private:
    const GrabHandLocalOffset* FindEntry() const;
};
