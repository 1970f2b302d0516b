/*
 * Keeps a standing rider in place by renewing the hold on each fixed step. Entering raises the
 * leg's friction and stores the facing; each step then compares the speed with BreakIdleVelocity
 * and either hands the rider to the in-air mode or pins, brakes and uprights it. Leaving undoes
 * the pin and the friction, so both must be released before another mode moves the rider.
 */
#include "rider/SnowboardIdlePhysics.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;
using engine::WheelCollider;

namespace
{
// N·m on the leg's wheel: holds it still.
constexpr float IDLE_BRAKE_TORQUE = 10000.0f;
} // namespace

const engine::ClassInfo& SnowboardIdlePhysics::StaticClass()
{
    using Self = SnowboardIdlePhysics;
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardIdlePhysics, SnowboardPhysicsMode>("Tq_SnowboardGame.SnowboardIdlePhysics")
            .Field("BreakIdleVelocity", &Self::BreakIdleVelocity)
            .Field("UprightSpring", &Self::UprightSpring)
            .Field("wheelFriction", &Self::wheelFriction)
            .Build();
    return info;
}

void SnowboardIdlePhysics::OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent)
{
    SnowboardPhysicsMode::OnEnterMode(aPhysicsComponent);
    SetWheelFriction();
    if (const SnowboardPawn* pawn = Pawn())
    {
        // The in-air mode turns the rider back to this facing when it starts off again.
        aPhysicsComponent.IdleFacing = pawn->draggedVelocityVector;
    }
}

void SnowboardIdlePhysics::OnExitMode()
{
    if (Rigidbody* body = Body())
    {
        // Releases the X and Z freeze, which would otherwise still stop the rider from moving
        // horizontally in the next mode.
        body->SetConstraints(RigidbodyConstraints::None);
    }
    SnowboardPhysicsMode::OnExitMode();
    RestoreLegFriction();
}

void SnowboardIdlePhysics::PhysicsModeFixedUpdate()
{
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    Rigidbody* body = Body();
    SnowboardPawn* pawn = Pawn();
    if (!body || !pawn)
    {
        return;
    }
    // A jump or hop pushes the rider out of its stand.
    if (body->GetVelocity().Magnitude() > BreakIdleVelocity)
    {
        // The return matters: going on would freeze X and Z again after the mode change.
        pawn->SetPawnMode(eSnowboardPawnMode::InAir);
        return;
    }
    const Vector3 spin = body->GetAngularVelocity();
    // Clears just the turn about the vertical; the tilting spin is left for the upright spring to
    // work on.
    body->SetAngularVelocity({spin.x, 0.0f, spin.z});
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    if (WheelCollider* leg = physicsComponent->LegSpring())
    {
        leg->brakeTorque = IDLE_BRAKE_TORQUE;
    }
    ApplyUprightSpringForce();
}

void SnowboardIdlePhysics::SetWheelFriction()
{
    WheelCollider* leg = physicsComponent->LegSpring();
    if (!leg)
    {
        engine::Log::Error("SnowboardIdlePhysics: the rider has no leg spring; its friction is left alone",
                           physicsComponent);
        return;
    }
    // Saved before the two assignments below overwrite the values that OnExitMode puts back.
    SaveLegFriction(*leg);
    leg->sidewaysFriction.stiffness = wheelFriction;
    leg->forwardFriction.stiffness = wheelFriction;
}

void SnowboardIdlePhysics::ApplyUprightSpringForce()
{
    // The target is world up, not the ground normal, so the rider stands vertical on a slope too.
    UprightSpring.AlignToNormal(*Body(), Vector3::Up(), physicsComponent->GetTransform().Up(), 1.0f);
}
