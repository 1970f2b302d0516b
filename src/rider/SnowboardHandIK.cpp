/*
 * Pulls one of the rider's hands toward the board during a grab. The trick stored by
 * UpdateHandOffsetInfo selects an entry of ikGoals by grab type, and each animator IK pass adds
 * that entry's offset, turned from this object's axes into world space, to the animated goal of
 * the reaching hand. The pull is as strong as ikWeight, which the base class blends in its Update,
 * so the shift fades in and out with that blend.
 */
#include "rider/SnowboardHandIK.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"

#include <algorithm>

using engine::AvatarIKGoal;

namespace
{

// Regular stance: a rear-hand grab reaches with the left hand, any other with the right;
// a reversed stance swaps them.
AvatarIKGoal ReachingHand(SnowboardGrabTrick::eGrabHand aHand, bool aReversed)
{
    const bool rear = aHand == SnowboardGrabTrick::eGrabHand::Rear;
    return rear != aReversed ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardHandIK);

const engine::ClassInfo& SnowboardHandIK::GrabHandLocalOffset::StaticClass()
{
    using Self = SnowboardHandIK::GrabHandLocalOffset;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self>("Tq_SnowboardGame.SnowboardHandIK+GrabHandLocalOffset")
            .Field("offset", &Self::offset)
            .Field("grabType", &Self::grabType)
            .Field("hand", &Self::hand)
            .Build();
    return info;
}

const engine::ClassInfo& SnowboardHandIK::StaticClass()
{
    using Self = SnowboardHandIK;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, SnowboardIK>("Tq_SnowboardGame.SnowboardHandIK")
                                              .NonSerialized("Pawn", &Self::Pawn)
                                              .Field("ikGoals", &Self::ikGoals)
                                              .NonSerialized("trick", &Self::trick)
                                              .Build();
    return info;
}

void SnowboardHandIK::OnEnable()
{
    // The base class initialises the weight to 1, so without this reset the hand would be pulled
    // at full strength before any blend was asked for.
    ikWeight = 0.0f;
    const Tq_GameplayFramework::TqWorldInfo* world = WorldInfo();
    if (world != nullptr && world->HasNetworkConnected())
    {
        SetEnabled(false);
    }
    Pawn = GetComponentInParent<SnowboardPawn>();
}

void SnowboardHandIK::OnAnimatorIK(int /*aLayerIndex*/)
{
    const GrabHandLocalOffset* entry = FindEntry();
    engine::Animator* ikAnimator = FindAnimator();
    if (ikAnimator == nullptr)
    {
        return;
    }
    if (entry == nullptr)
    {
        // A grab type without an entry gives both hands weight 0, whatever ikWeight is.
        ikAnimator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
        ikAnimator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
        return;
    }
    const SnowboardPawn* pawn = Pawn.Get();
    const bool reversed = pawn != nullptr && pawn->ReversedStance();
    const AvatarIKGoal reaching = ReachingHand(entry->hand, reversed);
    const AvatarIKGoal other = reaching == AvatarIKGoal::LeftHand ? AvatarIKGoal::RightHand : AvatarIKGoal::LeftHand;
    ikAnimator->SetIKPositionWeight(reaching, ikWeight);
    ikAnimator->SetIKPositionWeight(other, 0.0f);

    // The offsets are authored for a regular stance; reversed, the board's sides swap.
    engine::Vector3 offset = entry->offset;
    if (reversed)
    {
        // Flips a local copy: flipping the stored entry would reverse its side again on the next
        // pass.
        offset.x = -offset.x;
    }
    // The offset is added to the animated goal and does not replace it, so a zero offset leaves
    // the hand where the animation has it.
    ikAnimator->SetIKPosition(reaching,
                              ikAnimator->GetIKPosition(reaching) + GetTransform().TransformDirection(offset));
}

const SnowboardHandIK::GrabHandLocalOffset* SnowboardHandIK::FindEntry() const
{
    // The first entry with the trick's type wins, so a later duplicate has no effect. The result
    // points into ikGoals and must not be kept across a change to that vector.
    const SnowboardGrabTrick::eGrabType grabType = trick.Type();
    const auto found = std::find_if(ikGoals.begin(), ikGoals.end(), [grabType](const GrabHandLocalOffset& aGoal) {
        return aGoal.grabType == grabType;
    });
    return found != ikGoals.end() ? &*found : nullptr;
}
