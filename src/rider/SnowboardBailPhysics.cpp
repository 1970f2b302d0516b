/*
 * Runs the physics of a fallen rider, from the bail until the rider stands up or is respawned.
 * Entering saves the collider material, leg friction and suspension spring and makes the rider
 * slippery; leaving puts them back, so the two must come in pairs. In between, each fixed step
 * advances bailTime, looks for a chance to stand up, then for a reason to respawn, and finally
 * brakes, rights and slows the body. The pawn's recoveringFromBail flag links these steps: once it
 * is set, no new stand-up or respawn is begun.
 */
#include "rider/SnowboardBailPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

using engine::Rigidbody;
using engine::Vector3;

namespace
{
// The slippery leg of a fallen rider: full grip at once, doubling past the extremum.
constexpr float BAILED_EXTREMUM_SLIP = 1.0f;
constexpr float BAILED_EXTREMUM_VALUE = 1.0f;
constexpr float BAILED_ASYMPTOTE_SLIP = 1.0f;
constexpr float BAILED_ASYMPTOTE_VALUE = 2.0f;
constexpr float BAILED_BRAKE_TORQUE = 10000.0f;
// Up within 60 degrees of the ground normal counts as lying upright enough to stand.
constexpr float STANDUP_MIN_UPRIGHT_DOT = 0.5f;
// A sliding rider stands up only with the world ground this close below.
constexpr float STANDUP_MAX_GROUND_DISTANCE = 1.5f;
} // namespace

const engine::ClassInfo& SnowboardBailPhysics::StaticClass()
{
    using Self = SnowboardBailPhysics;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, SnowboardPhysicsMode>("Tq_SnowboardGame.SnowboardBailPhysics")
            .Field("bailedNotMovingSpeed", &Self::bailedNotMovingSpeed)
            .Field("bailedNotMovingRespawnTime", &Self::bailedNotMovingRespawnTime)
            .Field("maxTimeBailedBeforeRespawn", &Self::maxTimeBailedBeforeRespawn)
            .Field("physicsMaterialOverride", &Self::physicsMaterialOverride)
            .NonSerialized("previousPhysicsMaterial", &Self::previousPhysicsMaterial, engine::Visibility::Private)
            .Field("minBailTime", &Self::minBailTime)
            .Field("minExtremeBailTime", &Self::minExtremeBailTime)
            .Field("minBailSlideTime", &Self::minBailSlideTime)
            .Field("legSpringStiffness", &Self::legSpringStiffness)
            .Field("legspringDamping", &Self::legspringDamping)
            .NonSerialized("bailTime", &Self::bailTime, engine::Visibility::Private)
            .NonSerialized("oldSpring", &Self::oldSpring, engine::Visibility::Private)
            .Field("standupVelocity", &Self::standupVelocity)
            .Field("wheelFriction", &Self::wheelFriction)
            .Field("uprightSpring", &Self::uprightSpring)
            .Field("groundFriction", &Self::groundFriction)
            .Field("brakeFriction", &Self::brakeFriction)
            .Build();
    return info;
}

void SnowboardBailPhysics::OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent)
{
    // This override uses aPhysicsComponent only to hand it to the base; the steps below reach the
    // rider through Component(), so the base call has to come first.
    SnowboardPhysicsMode::OnEnterMode(aPhysicsComponent);
    if (!RiderReady())
    {
        return;
    }
    EnablePhysicsMaterial();
    SetWheelFriction();
    SetWheelStiffness();
    // Restarted for each bail, as all the minimum and maximum times are measured from its
    // beginning.
    bailTime = 0.0f;
}

void SnowboardBailPhysics::OnExitMode()
{
    // The restores below come after the base's exit and so rely on Component() and Pawn() still
    // answering then.
    SnowboardPhysicsMode::OnExitMode();
    if (!RiderReady())
    {
        return;
    }
    DisablePhysicsMaterial();
    Pawn()->recoveringFromBail = false;
    RestoreLegFriction();
    RevertWheelStiffness();
}

void SnowboardBailPhysics::PhysicsModeFixedUpdate()
{
    if (!RiderReady())
    {
        return;
    }
    bailTime += engine::Time::FixedDeltaTime();
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    UpdateStandup();
    UpdateNotMovingTimer();
    SnowboardPawn& pawn = *Pawn();
    // Tested after UpdateStandup, so a recovery flagged in this very step already holds the
    // respawn back. Past the limit the request is repeated each step while the mode lasts and no
    // recovery is under way.
    if (bailTime > maxTimeBailedBeforeRespawn && !pawn.recoveringFromBail)
    {
        pawn.RequestRespawn();
    }
    // Written each step because the physics component drives the leg every step, so a value set
    // once on entry need not last.
    Component()->LegSpring()->brakeTorque = BAILED_BRAKE_TORQUE;
    DoUprightSpring();
    ApplyGroundFriction();
}

Vector3 SnowboardBailPhysics::GetVelocityAlignmentTargetVector() const
{
    const SnowboardPawn* pawn = Pawn();
    // While standing up the rider is aligned to the dragged velocity kept by the pawn instead of
    // the base's target.
    if (pawn != nullptr && pawn->recoveringFromBail)
    {
        return pawn->draggedVelocityVector.Normalized();
    }
    return SnowboardPhysicsMode::GetVelocityAlignmentTargetVector();
}

// Picks the body axis that goes with the target vector above. Slides use the body's right side,
// negated for a backward slide, so the rider lies across the motion; an extreme bail uses the
// riding axis, and a recovering rider the base's choice.
Vector3 SnowboardBailPhysics::GetVelocityAlignAxis() const
{
    const SnowboardPawn* pawn = Pawn();
    if (pawn == nullptr || Body() == nullptr || pawn->recoveringFromBail)
    {
        return SnowboardPhysicsMode::GetVelocityAlignAxis();
    }
    const engine::Transform& transform = Body()->GetTransform();
    switch (pawn->bailType)
    {
        case eBailType::Extreme:
            return RidingAxis();
        case eBailType::SlideBackward:
            return -transform.Right();
        default:
            return transform.Right();
    }
}

void SnowboardBailPhysics::EnablePhysicsMaterial()
{
    engine::Collider* collider = Component()->RiderCollider();
    if (collider == nullptr)
    {
        return;
    }
    // Saved before the swap. A second call without DisablePhysicsMaterial in between would save
    // the override itself and lose the real material.
    previousPhysicsMaterial = collider->GetMaterial();
    collider->SetMaterial(physicsMaterialOverride);
}

void SnowboardBailPhysics::DisablePhysicsMaterial()
{
    if (engine::Collider* collider = Component()->RiderCollider())
    {
        collider->SetMaterial(previousPhysicsMaterial);
    }
}

// Starts from a copy of the leg's sideways curve, replaces its shape and uses the result both
// sideways and forward, so the fallen rider meets the same friction in either direction.
// wheelFriction scales it as the stiffness.
void SnowboardBailPhysics::SetWheelFriction()
{
    engine::WheelCollider& leg = *Component()->LegSpring();
    engine::WheelFrictionCurve slippery = leg.sidewaysFriction;
    slippery.stiffness = wheelFriction;
    slippery.extremumSlip = BAILED_EXTREMUM_SLIP;
    slippery.extremumValue = BAILED_EXTREMUM_VALUE;
    slippery.asymptoteSlip = BAILED_ASYMPTOTE_SLIP;
    slippery.asymptoteValue = BAILED_ASYMPTOTE_VALUE;
    // Has to come before the two writes below, or RestoreLegFriction would bring back the slippery
    // curve.
    SaveLegFriction(leg);
    leg.sidewaysFriction = slippery;
    leg.forwardFriction = slippery;
}

// legSpringStiffness and legspringDamping are template values only: the physics
// component drives the leg every step, so the bailed leg keeps its driven settings.
void SnowboardBailPhysics::SetWheelStiffness()
{
    oldSpring = Component()->LegSpring()->suspensionSpring;
}

// Puts back the spring as it was on entry, dropping whatever was written to it during the bail.
void SnowboardBailPhysics::RevertWheelStiffness()
{
    Component()->LegSpring()->suspensionSpring = oldSpring;
}

void SnowboardBailPhysics::Standup()
{
    Pawn()->OnStartRecoverFromBail();
}

void SnowboardBailPhysics::UpdateStandup()
{
    const SnowboardPawn& pawn = *Pawn();
    // An extreme bail has to outlast minExtremeBailTime first; the times tested below apply on top
    // of that.
    if (pawn.recoveringFromBail || (pawn.bailType == eBailType::Extreme && !(bailTime > minExtremeBailTime)))
    {
        return;
    }
    const Rigidbody& body = *Body();
    const engine::RaycastHit& ground = Component()->WorldGroundHit();
    const float speed = body.GetVelocity().Magnitude();
    const bool upright = Vector3::Dot(body.GetTransform().Up(), ground.normal) > STANDUP_MIN_UPRIGHT_DOT;
    // Two ways to stand up: slow and upright, or still sliding fast close to the ground, where the
    // tilt is not asked. A body tilted 45 degrees has a dot of about 0.71 and passes; at 70
    // degrees it is about 0.34, and a slow rider stays down. A speed of exactly standupVelocity
    // satisfies neither.
    const bool atRest = bailTime > minBailTime && speed < standupVelocity && upright;
    const bool sliding =
        bailTime > minBailSlideTime && speed > standupVelocity && ground.distance < STANDUP_MAX_GROUND_DISTANCE;
    if (atRest || sliding)
    {
        Standup();
    }
}

void SnowboardBailPhysics::UpdateNotMovingTimer()
{
    SnowboardPawn& pawn = *Pawn();
    const float speed = Body()->GetVelocity().Magnitude();
    // An empty handle means no countdown is running. Checking it keeps a slow rider from starting
    // a new timer every step, which would push the respawn back or pile up requests.
    if (respawnNotMovingTimer == nullptr)
    {
        if (speed < bailedNotMovingSpeed && !pawn.recoveringFromBail)
        {
            respawnNotMovingTimer = Component()->SetTimer(
                bailedNotMovingRespawnTime,
                [this] {
                    // Asked again when the timer fires, since the pawn may be gone by then.
                    if (SnowboardPawn* rider = Pawn())
                    {
                        rider->RequestRespawn();
                    }
                },
                false);
        }
    }
    else if (speed > bailedNotMovingSpeed || pawn.recoveringFromBail)
    {
        // A timer that has already fired stays here until the rider moves or recovers.
        respawnNotMovingTimer.Stop();
        // Emptying the handle lets the countdown start from the beginning the next time the rider
        // slows down.
        respawnNotMovingTimer = nullptr;
    }
}

void SnowboardBailPhysics::DoUprightSpring()
{
    Rigidbody& body = *Body();
    // Pulls the body's up axis toward the same ground normal that UpdateStandup measures against,
    // which helps a tipped rider reach the upright test.
    uprightSpring.AlignToNormal(body, Component()->WorldGroundHit().normal, body.GetTransform().Up(), 1.0f);
}

void SnowboardBailPhysics::ApplyGroundFriction()
{
    Rigidbody& body = *Body();
    const Vector3 velocity = body.GetVelocity();
    const float slowDown = (groundFriction + Pawn()->GetBrakeInput() * brakeFriction) * engine::Time::FixedDeltaTime();
    // The target keeps the vertical speed, so falling is not slowed, only the horizontal part.
    // With friction 5, full brake of 1 times 10 and a step of 0.02 s, the rider loses 0.3 per
    // step; MoveTowards stops at the target, so the motion never reverses.
    body.SetVelocity(Vector3::MoveTowards(velocity, Vector3(0.0f, velocity.y, 0.0f), slowDown));
}

void SnowboardBailPhysics::LockRigidBodyRotation()
{
    if (engine::Rigidbody* body = Body())
    {
        // Saved because the next line replaces the whole set: other constraints the body had are
        // off until UnlockRigidBodyRoation. Locking twice in a row would save the locked state
        // instead.
        previousConstraints = body->GetConstraints();
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    }
}

void SnowboardBailPhysics::UnlockRigidBodyRoation()
{
    if (engine::Rigidbody* body = Body())
    {
        body->SetConstraints(previousConstraints);
    }
}
