/*
 * Drives the rider on snow: inputs and ground contact become friction, torques, pushes, braking,
 * drag and downforce on the body in each physics step. The step works in a fixed order, setting
 * the leg's friction and the rider's orientation before the forces along the travel. The alignment
 * target and intensity are offered as overrides, with the brake turning the board across its
 * motion. Entering saves the body's drag and starts a short landing skid; leaving puts the drag
 * back. The skid and idle timers also serve as state: a set handle changes what later steps do.
 */
#include "rider/SnowboardGroundPhysics.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "foundation/TqTimer.h"
#include "framework/TqController.h"
#include "framework/TqPlayerState.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rider/SnowboardSpeedBoostReader.h"

using engine::ForceMode;
using engine::Mathf;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using engine::WheelCollider;

namespace
{
// N·m on the leg's wheel: enough to stop it spinning freely, not to lock it.
constexpr float GROUND_BRAKE_TORQUE = 2.0f;
// Brake input above which the alignment target turns across the travel; at 1 fully.
constexpr float BRAKE_TURN_THRESHOLD = 0.5f;
// Brake input at or above 1 / SKID_BRAKE_GAIN gives the full skid friction.
constexpr float SKID_BRAKE_GAIN = 2.0f;
} // namespace

const engine::ClassInfo& SnowboardGroundPhysics::StaticClass()
{
    using engine::Visibility;
    using Self = SnowboardGroundPhysics;
    // The two timers are run-time handles into the component's timer list and have no
    // stored form; the two constants are fixed in code.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardGroundPhysics, SnowboardPhysicsMode>("Tq_SnowboardGame.SnowboardGroundPhysics")
            .Field("loopForwardBoostForce", &Self::loopForwardBoostForce)
            .Field("maxRotationTorque", &Self::maxRotationTorque)
            .Field("minRotationTorque", &Self::minRotationTorque)
            .Field("maxRotationTorqueVelocity", &Self::maxRotationTorqueVelocity)
            .Field("minRotationTorqueVelocity", &Self::minRotationTorqueVelocity)
            .Field("statFrictionModDownscale", &Self::statFrictionModDownscale)
            .Field("maxDownforce", &Self::maxDownforce)
            .Field("maxDownforceVelocity", &Self::maxDownforceVelocity)
            .Field("minimumTargetSpeed", &Self::minimumTargetSpeed)
            .Field("minimumSpeedForceMagnitude", &Self::minimumSpeedForceMagnitude)
            .Field("minimumSpeedForceFadeRange", &Self::minimumSpeedForceFadeRange)
            .Field("speedmodeMinForce", &Self::speedmodeMinForce)
            .Field("speedmodeMaxForce", &Self::speedmodeMaxForce)
            .Field("speedModeMaxForceSpeed", &Self::speedModeMaxForceSpeed)
            .Field("speedModeDragMultiplier", &Self::speedModeDragMultiplier)
            .Field("maxSlowbrakeVelocity", &Self::maxSlowbrakeVelocity)
            .Field("minSlowbrakeVelocity", &Self::minSlowbrakeVelocity)
            .Field("brakeDragMultiplier", &Self::brakeDragMultiplier)
            .Field("brakeFrictionCoefficient", &Self::brakeFrictionCoefficient)
            .Field("maxBrakeFrictionForce", &Self::maxBrakeFrictionForce)
            .Field("brakeTurnAlignmentMultiplier", &Self::brakeTurnAlignmentMultiplier)
            .Field("snowboardHorizontalFriction", &Self::snowboardHorizontalFriction)
            .Field("carveHorizontalFrictionModifier", &Self::carveHorizontalFrictionModifier)
            .Field("skidHorizontalFrictionModifier", &Self::skidHorizontalFrictionModifier)
            .Field("stanceSwitchHorizontalFriction", &Self::stanceSwitchHorizontalFriction)
            .Field("stanceSwitchSpring", &Self::stanceSwitchSpring)
            .Field("UprightSpring", &Self::UprightSpring)
            .Field("MaxSteeringBankAngle", &Self::MaxSteeringBankAngle)
            .Field("MaxSteeringBankSpeed", &Self::MaxSteeringBankSpeed)
            .Field("MaxBrakeLeanAngle", &Self::MaxBrakeLeanAngle)
            .Field("MaxBrakeLeanSpeed", &Self::MaxBrakeLeanSpeed)
            .Field("distanceAboveLowestAltitudeToCutForces", &Self::distanceAboveLowestAltitudeToCutForces)
            .NonSerialized("previousVelocity", &Self::previousVelocity, Visibility::Private)
            .NonSerialized("previousDrag", &Self::previousDrag, Visibility::Private)
            .Build();
    return info;
}

void SnowboardGroundPhysics::OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent)
{
    SnowboardPhysicsMode::OnEnterMode(aPhysicsComponent);
    // A skid still running from a quick earlier entry is kept, so the rider gets only its rest.
    if (!landSkidTimer)
    {
        // One-shot timer whose handle doubles as the flag that UpdateHorizontalFriction tests. The
        // callback keeps this mode's address, so the mode must stay in place while the timer runs.
        landSkidTimer = aPhysicsComponent.SetTimer(
            landSkidTime, [this]() { LandSkidFinished(); }, false);
    }
    if (Rigidbody* body = Body())
    {
        // UpdateAirDrag overwrites the body's drag in each step, so the value from before the mode
        // has to be saved here for OnExitMode.
        previousDrag = body->GetDrag();
    }
    if (!aPhysicsComponent.LegSpring())
    {
        engine::Log::Error("SnowboardGroundPhysics: the rider has no leg spring; friction and brake are left alone",
                           &aPhysicsComponent);
    }
}

void SnowboardGroundPhysics::OnExitMode()
{
    SnowboardPhysicsMode::OnExitMode();
    if (Rigidbody* body = Body())
    {
        body->SetDrag(previousDrag);
    }
}

void SnowboardGroundPhysics::PhysicsModeUpdate()
{
    SnowboardPhysicsMode::PhysicsModeUpdate();
    // The checks belong here because UpdateCenterOfMass uses the body without testing it.
    if (Body() && Pawn())
    {
        UpdateCenterOfMass();
    }
}

void SnowboardGroundPhysics::PhysicsModeFixedUpdate()
{
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    Rigidbody* body = Body();
    SnowboardPawn* pawn = Pawn();
    if (!body || !pawn)
    {
        return;
    }
    // A plain reorientation chases the current travel, so its target is refreshed before
    // DoStanceSwitchSpring reads it below. During a stance switch the target already set is kept,
    // or the rider would be pulled back towards its travel.
    if (pawn->reorienting && !pawn->switchingStance)
    {
        physicsComponent->ReorientTargetVector = body->GetVelocity().Normalized();
    }
    if (WheelCollider* leg = physicsComponent->LegSpring())
    {
        leg->brakeTorque = GROUND_BRAKE_TORQUE;
    }
    UpdateHorizontalFriction();
    ApplySteeringTorque(*body, *pawn);
    AlignTowardsGroundNormal(*body, *pawn);
    DoStanceSwitchSpring(*body, *pawn);
    // Both pushes and the drag read these; nothing between them changes their inputs.
    const bool cutForces = ShouldCutExtraForces();
    const float speedMultiplier = pawn->GetSpeedMultiplier();
    ApplyMinimumSpeedForce(*body, *pawn, cutForces, speedMultiplier);
    ApplyExtraBoostForce(*body, *pawn, cutForces);
    ApplyBrakeFriction(*body, *pawn);
    UpdateAirDrag(*body, *pawn, speedMultiplier);
    ApplyDownforce(*body);
    UpdateIdleCheck(*body, *pawn);
}

// Blends from the direction along the slope to one across the travel as the brake goes in. A brake
// of 0.75 gives a turn of 0.5, half way between the two; at 0.5 or less the rider keeps to the
// slope direction. The pawn and the component must be set before the call.
Vector3 SnowboardGroundPhysics::GetVelocityAlignmentTargetVector() const
{
    const SnowboardPawn& pawn = *Pawn();
    const float turn = Mathf::InverseLerp(BRAKE_TURN_THRESHOLD, 1.0f, pawn.GetBrakeInput());
    const Vector3 alongSlope = pawn.GetAlongSlope(pawn.draggedVelocityVector);
    Vector3 side = Vector3::Cross(physicsComponent->GetVelocityVectorAlongSurface(), Vector3::Up()).Normalized();
    // Point side the way the board's riding axis points, so braking turns the board the short way.
    const float facing = Vector3::Dot(physicsComponent->GetTransform().Forward(), side);
    if (pawn.reversedStance ? facing >= 0.0f : facing < 0.0f)
    {
        side = -side;
    }
    return turn > 0.0f ? Vector3::Slerp(alongSlope, side, turn) : alongSlope;
}

// Sets how strongly the board follows the alignment target, moving from the base mode's intensity
// to brakeTurnAlignmentMultiplier as the brake goes in.
float SnowboardGroundPhysics::GetVelocityAlignmentIntensity() const
{
    const Vector3 velocity = Body()->GetVelocity();
    // A very slow body has no meaningful travel direction, so aligning to it would turn the board
    // at random.
    if (velocity.Magnitude() <= velocityOrientationMinVelocity)
    {
        return 0.0f;
    }
    // The horizontal speed fades the result in: 0.5 m/s gives half the intensity and 1 m/s or more
    // the full one. A rider moving almost straight up or down is hardly aligned, however fast it
    // goes.
    const float horizontalSpeed = Vector3(velocity.x, 0.0f, velocity.z).Magnitude();
    return Mathf::Lerp(SnowboardPhysicsMode::GetVelocityAlignmentIntensity(), brakeTurnAlignmentMultiplier,
                       Pawn()->GetBrakeInput()) *
           Mathf::Clamp01(horizontalSpeed);
}

void SnowboardGroundPhysics::UpdateHorizontalFriction()
{
    SnowboardPawn* pawn = Pawn();
    WheelCollider* leg = physicsComponent ? physicsComponent->LegSpring() : nullptr;
    if (!pawn || !leg)
    {
        return;
    }
    // Works on a copy so that the curve's other values survive, which is why the whole curve is
    // written back at the end.
    engine::WheelFrictionCurve curve = leg->sidewaysFriction;
    // While the rider reorients or the landing skid runs, one fixed stiffness replaces the carve
    // and skid blend, and the inputs have no effect on it.
    if (pawn->reorienting || landSkidTimer)
    {
        curve.stiffness = stanceSwitchHorizontalFriction;
    }
    else
    {
        const float friction = snowboardHorizontalFriction;
        // Positive means carving, negative skidding. A speed input of 0.8 with a brake of 0.1
        // gives 0.8 - 0.2 = 0.6, so friction goes 60% of the way to its carve value; no speed
        // input with a brake of 0.5 gives -1, the full skid.
        const float carve = pawn->GetSpeedInput() - Mathf::Clamp01(SKID_BRAKE_GAIN * pawn->GetBrakeInput());
        curve.stiffness = carve > 0.0f ? Mathf::Lerp(friction, friction * carveHorizontalFrictionModifier, carve)
                                       : Mathf::Lerp(friction, friction * skidHorizontalFrictionModifier, -carve);
    }
    leg->sidewaysFriction = curve;
}

// Without a pawn, a controller or an active reading the factor is 1, which leaves the minimum
// speed push unscaled by a boost.
float SnowboardGroundPhysics::SpeedBoostFactor(const SnowboardPawn* aPawn)
{
    const Tq_GameplayFramework::TqController* controller = aPawn ? aPawn->Controller() : nullptr;
    const std::optional<SnowboardSpeedBoostReading> boost =
        controller ? SnowboardSpeedBoostReader::Read(*controller) : std::nullopt;
    return boost ? boost->multiplier : 1.0f;
}

// A rider without a controller or player state counts as still in its run, so the end-of-run lean
// stays off for it.
bool SnowboardGroundPhysics::RunIsOver(const SnowboardPawn& aPawn)
{
    const Tq_GameplayFramework::TqController* controller = aPawn.Controller();
    const Tq_GameplayFramework::TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
    return state && state->PlayerFinishState() != Tq_GameplayFramework::TqPlayerState::eFinishState::NONE;
}

// Tells whether the rider has climbed too far above its lowest point to be pushed further.
// ApplyMinimumSpeedForce and ApplyExtraBoostForce both stop then, as they would otherwise go on
// driving it uphill.
bool SnowboardGroundPhysics::ShouldCutExtraForces() const
{
    // On a loop the rider climbs by design, so its height above the lowest point means nothing.
    if (physicsComponent->OnLoop())
    {
        return false;
    }
    return physicsComponent->DistanceAboveLowestAltitude() > distanceAboveLowestAltitudeToCutForces;
}

// Half way between the two velocities the torque is the mean of minRotationTorque and
// maxRotationTorque; outside that range it stays at the nearer limit.
float SnowboardGroundPhysics::SteeringTorque(float aSpeed) const
{
    const float blend = Mathf::InverseLerp(minRotationTorqueVelocity, maxRotationTorqueVelocity, aSpeed);
    return Mathf::Lerp(minRotationTorque, maxRotationTorque, blend);
}

float SnowboardGroundPhysics::MinimumSpeedForce(float aSpeed, float aSpeedMultiplier, float aBoostFactor) const
{
    return MinimumSpeedPush(aSpeed, aSpeedMultiplier, aBoostFactor, minimumTargetSpeed, minimumSpeedForceMagnitude,
                            minimumSpeedForceFadeRange);
}

void SnowboardGroundPhysics::UpdateCenterOfMass()
{
    const engine::RaycastHit& hit = physicsComponent->GroundHit();
    // A zero point stands for no ground contact. In that case, or with the ground too far below,
    // the body keeps its last center of mass.
    if (hit.point == Vector3::Zero() || hit.distance > minGroundDistanceForCenterOfMassUpdate)
    {
        return;
    }
    // The center of mass is given in the rider's local space, while the hit is in world space.
    const Vector3 localContact = physicsComponent->GetTransform().InverseTransformPoint(hit.point);
    Body()->SetCenterOfMass(physicsComponent->GetValidCenterOfMass(localContact));
}

void SnowboardGroundPhysics::ApplySteeringTorque(Rigidbody& aBody, const SnowboardPawn& aPawn)
{
    // The spin limit is set before the torque so that a lower limit left on the body does not hold
    // the turn back.
    aBody.SetMaxAngularVelocity(AngleSpring::ALIGN_MAX_ANGULAR_VELOCITY);
    const float torque = SteeringTorque(aBody.GetVelocity().Magnitude());
    aBody.AddTorque(physicsComponent->GetTransform().Up() * torque * aPawn.GetSteerInput(), ForceMode::Force);
}

// Builds the up direction for the upright spring in two tilts: first a bank into the turn around
// the rider's length, then a lean back against the travel for braking. The second starts from the
// banked vector, so both act together.
void SnowboardGroundPhysics::AlignTowardsGroundNormal(Rigidbody& aBody, const SnowboardPawn& aPawn)
{
    const engine::Transform& rider = physicsComponent->GetTransform();
    const Vector3 normal = physicsComponent->interpolatedGroundNormal;
    const Vector3 velocity = aBody.GetVelocity();

    // Signed by the direction of travel: riding backwards makes it negative and mirrors the bank
    // for the same steering. Half of MaxSteeringBankSpeed with full steering banks by half of
    // MaxSteeringBankAngle.
    const float bank = Mathf::Clamp(Vector3::Dot(velocity / MaxSteeringBankSpeed, rider.Forward()), -1.0f, 1.0f);
    const Vector3 banked = Quaternion::AngleAxis(bank * aPawn.GetSteerInput() * MaxSteeringBankAngle,
                                                 Vector3::Cross(normal, rider.Right())) *
                           normal;

    // Once the run is over the locked brake holds at full: the lean then comes onto the
    // board's edge only as the board comes round, since leaning back over a board still
    // pointing along its travel lifts its nose and the leg loses the snow. Too slow for
    // the board to follow its travel, its angle to it means nothing.
    const float speed = velocity.Magnitude();
    const float turn = speed > velocityOrientationMinVelocity && RunIsOver(aPawn)
                           ? Mathf::InverseLerp(BRAKE_TURN_THRESHOLD, 1.0f, aPawn.GetBrakeInput())
                           : 0.0f;
    // With a turn of 0 this is 1 and the lean is unreduced. At a turn of 1 a board along its
    // travel (dot 1) gives 0 and one across it (dot 0) gives 1; at a turn of 0.5 the board along
    // its travel still gets 0.5.
    const float edge = Mathf::Lerp(1.0f, 1.0f - physicsComponent->GetBoardAngleDotForward(), turn);
    const float lean = Mathf::Clamp01(speed / MaxBrakeLeanSpeed) * edge;
    // Rotating about this axis tips the banked vector towards the reverse of the velocity. At a
    // standstill there is no such direction, but the lean is 0 then too.
    const Vector3 leanAxis = Vector3::Cross(banked, -velocity.Normalized()).Normalized();
    const Vector3 target = Quaternion::AngleAxis(lean * MaxBrakeLeanAngle * aPawn.GetBrakeInput(), leanAxis) * banked;
    UprightSpring.AlignToNormal(aBody, target, rider.Up(), 1.0f);
}

// Turns the rider towards the reorient target in two phases: a constant spin while the target lies
// behind, then the spring once it is within 90 degrees.
void SnowboardGroundPhysics::DoStanceSwitchSpring(Rigidbody& aBody, const SnowboardPawn& aPawn)
{
    if (!aPawn.reorienting)
    {
        return;
    }
    const Vector3 target = physicsComponent->ReorientTargetVector;
    const Vector3 forward = aPawn.GetForwardVector();
    if (Vector3::Dot(target, forward) >= 0.0f)
    {
        stanceSwitchSpring.AlignToNormal(aBody, target, forward, 1.0f);
        return;
    }
    // The spring cannot start a turn from behind the rider: spin at a constant torque
    // in the chosen direction until the target is within 90 degrees.
    aBody.SetMaxAngularVelocity(AngleSpring::ALIGN_MAX_ANGULAR_VELOCITY);
    Vector3 torque = physicsComponent->GetTransform().Up() * stanceSwitchSpring.maxTorque;
    // Only Left reverses the torque; another value of ReorientDirection spins the opposite way.
    if (physicsComponent->ReorientDirection == eReorientDirection::Left)
    {
        torque = -torque;
    }
    aBody.AddTorque(torque, ForceMode::Force);
}

void SnowboardGroundPhysics::ApplyMinimumSpeedForce(Rigidbody& aBody, const SnowboardPawn& aPawn, bool aCutForces,
                                                    float aSpeedMultiplier)
{
    // The slightest brake input switches the push off, since it would work against a rider trying
    // to stop.
    if (aCutForces || aPawn.GetBrakeInput() > 0.0f)
    {
        return;
    }
    const float force = MinimumSpeedForce(aBody.GetVelocity().Magnitude(), aSpeedMultiplier, SpeedBoostFactor(&aPawn));
    aBody.AddForce(RidingAxis() * force, ForceMode::Force);
}

void SnowboardGroundPhysics::ApplyExtraBoostForce(Rigidbody& aBody, const SnowboardPawn& aPawn, bool aCutForces)
{
    if (aCutForces)
    {
        return;
    }
    // Preparing to jump counts as full speed input, whatever the player holds. A negative input
    // turns the push against the riding axis.
    const float input = aPawn.preparingToJump ? 1.0f : aPawn.GetSpeedInput();
    // At half of speedModeMaxForceSpeed, full input gives the mean of speedmodeMinForce and
    // speedmodeMaxForce.
    const float speedShare = Mathf::Clamp01(aBody.GetVelocity().Magnitude() / speedModeMaxForceSpeed);
    float force = input * Mathf::Lerp(speedmodeMinForce, speedmodeMaxForce, speedShare);
    if (physicsComponent->OnLoop())
    {
        // Added after the input is applied, so the loop boost pushes even with no speed input.
        force += loopForwardBoostForce;
    }
    aBody.AddForce(RidingAxis() * force, ForceMode::Force);
}

// Brakes against the travel with a force built from the pressure on the snow, the brake input and
// the board's angle. A rider preparing to jump is left out, so crouching does not slow it.
void SnowboardGroundPhysics::ApplyBrakeFriction(Rigidbody& aBody, const SnowboardPawn& aPawn)
{
    if (aPawn.preparingToJump)
    {
        return;
    }
    const Vector3 velocity = aBody.GetVelocity();
    float brake = aPawn.GetBrakeInput();
    // Without speed input a slow rider brakes by itself. The larger of the two values wins, so the
    // player can brake harder than this but not less.
    if (aPawn.GetSpeedInput() <= 0.0f)
    {
        brake = Mathf::Max(SlowBrakeInput(velocity.Magnitude()), brake);
    }
    const float alongTravel = physicsComponent->GetBoardAngleDotForward();

    const Vector3 normal = physicsComponent->GroundNormal();
    const Vector3 normalVelocity = physicsComponent->GetVelocityVectorAlongSurfaceNormal();
    const float step = engine::Time::FixedDeltaTime();
    const float mass = aBody.GetMass();
    float normalForce = 0.0f;
    // A rider moving away from the surface presses on nothing, so the normal force stays 0 and no
    // brake friction follows.
    if (Vector3::Dot(normalVelocity, normal) <= 0.0f)
    {
        const float impact = (normalVelocity - Vector3::Scale(normal, previousVelocity)).Magnitude() * step;
        normalForce = (impact + Vector3::Scale(normal, engine::Physics::GetGravity()).Magnitude()) * mass;
    }
    float friction = Mathf::Clamp(normalForce * brakeFrictionCoefficient, 0.0f, maxBrakeFrictionForce);
    friction = Mathf::Clamp(friction, 0.0f, normalVelocity.Magnitude() / step * mass);

    // Braking bites only while the board is turned across its travel.
    const Vector3 travel = physicsComponent->GetVelocityVectorAlongSurface().Normalized();
    aBody.AddForce(-travel * friction * brake * (1.0f - alongTravel), ForceMode::Force);
    // Kept for the next step, whose impact term compares against it.
    previousVelocity = velocity;
}

// Starts from airDrag rather than from the body's current drag, so the multipliers do not pile up
// from step to step. The speed multiplier is applied last: with a statFrictionModDownscale of 2, a
// multiplier of 1.2 gives -0.2 / 2 + 1 = 0.9 of the drag, and a multiplier of 1 changes nothing.
void SnowboardGroundPhysics::UpdateAirDrag(Rigidbody& aBody, const SnowboardPawn& aPawn, float aSpeedMultiplier)
{
    float drag = airDrag;
    const float input = aPawn.GetSpeedInput();
    if (aPawn.preparingToJump)
    {
        drag = airDrag * speedModeDragMultiplier;
    }
    else if (input > 0.0f)
    {
        // Half input goes half way from airDrag to the multiplied value; the negative branch does
        // the same towards brakeDragMultiplier.
        drag = Mathf::Lerp(airDrag, airDrag * speedModeDragMultiplier, input);
    }
    else if (input < 0.0f)
    {
        drag = Mathf::Lerp(airDrag, airDrag * brakeDragMultiplier, -input);
    }
    // A speed multiplier above 1 lowers the drag.
    aBody.SetDrag(drag * ((1.0f - aSpeedMultiplier) / statFrictionModDownscale + 1.0f));
}

// Presses the rider into the snow, in proportion to speed up to maxDownforceVelocity and constant
// above it, so that fast riding does not lift it off the surface.
void SnowboardGroundPhysics::ApplyDownforce(Rigidbody& aBody)
{
    const float share = Mathf::Clamp01(aBody.GetVelocity().Magnitude() / maxDownforceVelocity);
    aBody.AddForce(-physicsComponent->GroundNormal() * share * maxDownforce, ForceMode::Force);
}

// Starts the countdown to the Idle mode when a braking rider is slow and near its lowest point.
// Once it runs, releasing the brake does not cancel it.
void SnowboardGroundPhysics::UpdateIdleCheck(const Rigidbody& aBody, const SnowboardPawn& aPawn)
{
    const float speed = aBody.GetVelocity().Magnitude();
    if (IdleTimer != nullptr)
    {
        // Only speeding up cancels; a timer that fired stays set, so no new one starts
        // until the rider has once gone faster than the idle speed.
        if (speed > physicsComponent->idleVelocity)
        {
            IdleTimer.Stop();
            IdleTimer = nullptr;
        }
        return;
    }
    // Both this test and the cancelling one are strict, so a rider moving at exactly idleVelocity
    // neither starts nor stops a timer. The altitude limit is the one that cuts the pushes, which
    // keeps a rider pausing high on a slope from going idle.
    if (aPawn.GetBrakeInput() > 0.0f && speed < physicsComponent->idleVelocity &&
        physicsComponent->DistanceAboveLowestAltitude() < distanceAboveLowestAltitudeToCutForces)
    {
        IdleTimer = physicsComponent->SetTimer(
            physicsComponent->idleDelay, [this]() { SetPawnIdle(); }, false);
    }
}

void SnowboardGroundPhysics::LandSkidFinished()
{
    // Clearing the handle is what ends the skid: left set, it would hold the fixed friction and
    // keep the next entry from starting a new skid.
    landSkidTimer.Stop();
    landSkidTimer = nullptr;
}

void SnowboardGroundPhysics::SetPawnIdle()
{
    // Runs from the timer, some time after the check that started it, so the pawn is looked up
    // again and may be gone.
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->SetPawnMode(eSnowboardPawnMode::Idle);
    }
}

// Gives full braking at the slow end of the range and none at the fast end, whichever way round
// the two limits are set. With limits of 2 and 6, a speed of 3 gives a blend of 0.25 and a result
// of 0.75; with the limits swapped the blend is already 0.75 and is returned as it is.
float SnowboardGroundPhysics::SlowBrakeInput(float aSpeed) const
{
    const float blend = Mathf::InverseLerp(minSlowbrakeVelocity, maxSlowbrakeVelocity, aSpeed);
    return minSlowbrakeVelocity < maxSlowbrakeVelocity ? 1.0f - blend : blend;
}
