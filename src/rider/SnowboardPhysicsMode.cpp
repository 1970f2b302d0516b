/*
 * Gives the rider's physics modes their shared behaviour: entry stores the component and writes
 * drag and centre of mass to its body, and the default physics step then turns the riding axis
 * toward the velocity. Pawn() and Body() go through physicsComponent, so both are null until the
 * first OnEnterMode. The alignment asks three virtual getters for target, strength and axis, so a
 * derived mode can replace one and keep the rest.
 */
#include "rider/SnowboardPhysicsMode.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

using engine::Mathf;
using engine::Rigidbody;
using engine::Vector3;
using engine::WheelCollider;

const engine::ClassInfo& SnowboardPhysicsMode::StaticClass()
{
    using Self = SnowboardPhysicsMode;
    // The owning component is run-time state set on entry; it has no place in the template.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPhysicsMode>("Tq_SnowboardGame.SnowboardPhysicsMode")
            .Field("angularDrag", &Self::angularDrag)
            .Field("airDrag", &Self::airDrag)
            .Field("centerOfMass", &Self::centerOfMass)
            .Field("velocityOrientationMinVelocity", &Self::velocityOrientationMinVelocity)
            .Field("velocityOrientationMaxVelocity", &Self::velocityOrientationMaxVelocity)
            .Field("velocityOrientationSpring", &Self::velocityOrientationSpring)
            .NonSerialized("previousHorizontalFriction", &Self::previousHorizontalFriction, engine::Visibility::Private)
            .NonSerialized("previousForwardFriction", &Self::previousForwardFriction, engine::Visibility::Private)
            .Build();
    return info;
}

void SnowboardPhysicsMode::OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent)
{
    // Stored before the check below, because Body() and Pawn() both read it and would return null
    // without it.
    physicsComponent = &aPhysicsComponent;
    Rigidbody* body = Body();
    if (!body || !Pawn())
    {
        engine::Log::Error("SnowboardPhysicsMode: the rider has no rigid body or no rider pawn; the physics mode does "
                           "nothing",
                           physicsComponent);
        return;
    }
    body->SetAngularDrag(angularDrag);
    body->SetCenterOfMass(centerOfMass);
    // Virtual and called last, so an override that sets the angular drag wins over the value
    // written above.
    UpdateAngularDrag();
}

void SnowboardPhysicsMode::UpdateAngularDrag()
{
    if (Rigidbody* body = Body())
    {
        body->SetDrag(airDrag);
    }
}

void SnowboardPhysicsMode::OnExitMode() {}

void SnowboardPhysicsMode::PhysicsModeUpdate() {}

void SnowboardPhysicsMode::PhysicsModeFixedUpdate()
{
    VelocityAlignPlayer();
}

Vector3 SnowboardPhysicsMode::GetVelocityAlignmentTargetVector() const
{
    return Body()->GetVelocity().Normalized();
}

float SnowboardPhysicsMode::GetVelocityAlignmentIntensity() const
{
    // With the default range of 1 to 10, a speed of 5.5 gives 0.5. Needs a body, which
    // VelocityAlignPlayer checks before it calls.
    return Mathf::InverseLerp(velocityOrientationMinVelocity, velocityOrientationMaxVelocity,
                              Body()->GetVelocity().Magnitude());
}

Vector3 SnowboardPhysicsMode::GetVelocityAlignAxis() const
{
    return RidingAxis();
}

void SnowboardPhysicsMode::VelocityAlignPlayer()
{
    Rigidbody* body = Body();
    if (!body || !Pawn())
    {
        return;
    }
    const float intensity = GetVelocityAlignmentIntensity();
    // At or below the minimum speed the rider is left alone; a body at rest has no direction of
    // travel to align to.
    if (intensity <= 0.0f)
    {
        return;
    }
    // The target may come from an override that returns a vector of another length, so it is
    // normalised here again.
    const Vector3 target = GetVelocityAlignmentTargetVector().Normalized();
    velocityOrientationSpring.AlignToNormal(*body, target, GetVelocityAlignAxis(), intensity);
}

SnowboardPawn* SnowboardPhysicsMode::Pawn() const
{
    return physicsComponent ? physicsComponent->Pawn() : nullptr;
}

Rigidbody* SnowboardPhysicsMode::Body() const
{
    return physicsComponent ? physicsComponent->Body() : nullptr;
}

bool SnowboardPhysicsMode::RiderReady() const
{
    if (physicsComponent == nullptr || Pawn() == nullptr || Body() == nullptr)
    {
        return false;
    }
    if (physicsComponent->LegSpring() == nullptr)
    {
        if (!reportedIncompleteRider)
        {
            engine::Log::Error(GetClass().Name() + ": the rider has no leg spring; this physics mode does nothing",
                               physicsComponent);
            reportedIncompleteRider = true;
        }
        return false;
    }
    return true;
}

Vector3 SnowboardPhysicsMode::RidingAxis() const
{
    const Vector3 forward = physicsComponent->GetTransform().Forward();
    // In reversed stance the tail leads, so the negated axis is aligned and the rider is not
    // turned half round. Needs both the component and the pawn.
    return Pawn()->reversedStance ? -forward : forward;
}

// There is one slot for each curve. Save before changing the leg and restore before saving again,
// or the changed curves replace the ones to be put back.
void SnowboardPhysicsMode::SaveLegFriction(const WheelCollider& aLeg)
{
    previousHorizontalFriction = aLeg.sidewaysFriction;
    previousForwardFriction = aLeg.forwardFriction;
}

void SnowboardPhysicsMode::RestoreLegFriction()
{
    if (WheelCollider* leg = physicsComponent ? physicsComponent->LegSpring() : nullptr)
    {
        leg->sidewaysFriction = previousHorizontalFriction;
        leg->forwardFriction = previousForwardFriction;
    }
}

float SnowboardPhysicsMode::MinimumSpeedPush(float aSpeed, float aSpeedMultiplier, float aBoostFactor,
                                             float aTargetSpeed, float aFullForce, float aFadeRange)
{
    // With target 5, fade range 2, full force 100 and both factors 1, the fade starts at 7: speed
    // 8 gives 50 and speed 9 gives 0. The boost factor moves the fade start as well as scaling the
    // force. aFadeRange must be above zero, as it is a divisor.
    const float fadeStart = aBoostFactor * (aTargetSpeed * aSpeedMultiplier + aFadeRange);
    const float fade = Mathf::Clamp01((aSpeed - fadeStart) / aFadeRange);
    return aBoostFactor * aFullForce * (1.0f - fade) * aSpeedMultiplier;
}
