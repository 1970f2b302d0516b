/*
 * Drives a rider from replicated state instead of input. Each update applies just the variables it
 * contains, and what it does with a position depends on the player: a rider that is not remote is
 * placed there at once, while a remote one is snapped for a large error or a fresh grind or idle,
 * and otherwise keeps its place. The remaining positionError is shared with FixedUpdate, which
 * pulls the rider by force until a later update replaces it. The mode flags written at the end of
 * an update let later checks see a change of mode.
 */
#include "rider/SnowboardReplicationController.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqGame.h"
#include "framework/TqNetworkHash.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"

ENGINE_REGISTER_CLASS(SnowboardReplicationController);

namespace
{
// Seconds after possession before a live remote rider is stood in Idle.
constexpr float IDLE_DELAY = 0.2f;
// Seconds in the air before the received angular velocity is applied.
constexpr float MIN_AIR_TIME_FOR_SPIN = 1.0f;
// Squared metres of error below which a remote rider is left where it is.
constexpr float MIN_PULL_ERROR_SQR = 0.05f;
} // namespace

const engine::ClassInfo& SnowboardReplicationController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardReplicationController, Tq_GameplayFramework::TqController>(
            "Tq_SnowboardGame.SnowboardReplicationController")
            .Field("SmoothingFactor", &SnowboardReplicationController::SmoothingFactor)
            .Field("positionErrorMultiplicator", &SnowboardReplicationController::positionErrorMultiplicator)
            .Field("maxPositionErrorMagnitude", &SnowboardReplicationController::maxPositionErrorMagnitude)
            .NonSerialized("wasGrinding", &SnowboardReplicationController::wasGrinding)
            .NonSerialized("wasIdle", &SnowboardReplicationController::wasIdle)
            .NonSerialized("positionError", &SnowboardReplicationController::positionError)
            .Field("maxVelocityMagnitude", &SnowboardReplicationController::maxVelocityMagnitude)
            .Property("SmoothingTime", &SnowboardReplicationController::SmoothingTime)
            .Build();
    return info;
}

void SnowboardReplicationController::Posess(Tq_GameplayFramework::TqPawn* aPawn)
{
    TqController::Posess(aPawn);
    // In a replay the recorded mode drives the rider instead.
    if (!IsReplayGame())
    {
        // SetPawnIdle looks the pawn up again when the timer fires, so a pawn that has gone by
        // then is simply skipped.
        SetTimer(
            IDLE_DELAY, [this] { SetPawnIdle(); }, false);
    }
}

void SnowboardReplicationController::OnPawnReplicationUpdate(float /*aTravelTime*/,
                                                             const Tq_GameplayFramework::TqNetworkTable& aUpdatedVars)
{
    SnowboardPawn* pawn = Pawn();
    if (!pawn)
    {
        return;
    }
    engine::Rigidbody* body = pawn->Body();
    if (aUpdatedVars.Contains("replicatedRotation"))
    {
        pawn->GetTransform().SetRotation(pawn->ReplicatedRotation());
    }
    if (body && aUpdatedVars.Contains("replicatedLinearVelocity"))
    {
        body->SetVelocity(pawn->ReplicatedLinearVelocity());
    }
    // On the ground and early in a jump the rider keeps its own spin.
    if (body && aUpdatedVars.Contains("replicatedAngularVelocity") && PawnIsInTheAir())
    {
        body->SetAngularVelocity(pawn->ReplicatedAngularVelocity());
    }
    // Handled after rotation and velocity; a snap in here writes the rotation again together with
    // the position.
    if (aUpdatedVars.Contains("replicatedPosition"))
    {
        ApplyReplicatedPosition(*pawn);
    }
    if (aUpdatedVars.Contains("replicatedDesiredGrabType"))
    {
        ApplyReplicatedGrab(*pawn);
    }
    if (aUpdatedVars.Contains("replicatedCurrentGrindTrick"))
    {
        ApplyReplicatedGrind(*pawn);
    }
    // Must stay last: ShouldForceRefreshPosition compares the current mode with these flags, and
    // setting them earlier would hide a change of mode from the position step above.
    wasGrinding = pawn->PawnMode() == eSnowboardPawnMode::Grinding;
    wasIdle = pawn->PawnMode() == eSnowboardPawnMode::Idle;
}

void SnowboardReplicationController::FixedUpdate()
{
    SnowboardPawn* pawn = Pawn();
    // A remote rider that has just entered a grind or idle is not pulled; the flags keep this true
    // until the next update, where a received position snaps it.
    if (!pawn || !IsRemotePlayer() || ShouldForceRefreshPosition())
    {
        return;
    }
    engine::Rigidbody* body = pawn->Body();
    const float errorSqr = positionError.SqrMagnitude();
    // The limit is squared, so it stands for an error of about 0.22 m.
    if (!body || errorSqr < MIN_PULL_ERROR_SQR)
    {
        return;
    }
    // Grows steeply with the error and with the rider's speed: a standing rider is not pulled.
    const float gain = errorSqr * errorSqr * engine::Time::FixedDeltaTime() * body->GetVelocity().Magnitude() *
                       positionErrorMultiplicator;
    body->AddForce(positionError * gain);
    // Only steps that pull reach this cap, so it does not limit a received velocity on the other
    // steps.
    body->SetVelocity(engine::Vector3::ClampMagnitude(body->GetVelocity(), maxVelocityMagnitude));
}

SnowboardPawn* SnowboardReplicationController::Pawn() const
{
    // Null both when there is no pawn and when the pawn is of another type, so one null check in
    // the callers covers both.
    return dynamic_cast<SnowboardPawn*>(TqController::Pawn());
}

float SnowboardReplicationController::SmoothingTime() const
{
    const SnowboardPawn* pawn = Pawn();
    // A factor of 2 at an update rate of 10 gives 0.2. The rate must not be zero, as it is the
    // divisor.
    return pawn ? SmoothingFactor / pawn->NetUpdateRate() : 0.0f;
}

void SnowboardReplicationController::SetPawnIdle()
{
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->SetPawnMode(eSnowboardPawnMode::Idle);
    }
}

bool SnowboardReplicationController::PawnIsInTheAir() const
{
    const SnowboardPawn* pawn = Pawn();
    // True only after a full second in the air, so a short hop counts as not being in the air.
    return pawn && pawn->AirTime() >= MIN_AIR_TIME_FOR_SPIN;
}

bool SnowboardReplicationController::ShouldForceRefreshPosition() const
{
    // The distance test needs no pawn and comes first; the mode tests below catch a rider that is
    // close but has just entered a grind or idle.
    if (positionError.Magnitude() >= maxPositionErrorMagnitude)
    {
        return true;
    }
    const SnowboardPawn* pawn = Pawn();
    if (!pawn)
    {
        return false;
    }
    const bool enteredGrind = !wasGrinding && pawn->PawnMode() == eSnowboardPawnMode::Grinding;
    const bool enteredIdle = !wasIdle && pawn->PawnMode() == eSnowboardPawnMode::Idle;
    return enteredGrind || enteredIdle;
}

bool SnowboardReplicationController::IsRemotePlayer() const
{
    const Tq_GameplayFramework::TqPlayerInfo* player = PlayerInfo();
    // Without player info the player counts as not remote, so received positions are set directly
    // and FixedUpdate does not pull.
    return player && player->IsRemote();
}

bool SnowboardReplicationController::IsReplayGame()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    // A missing world or game counts as no replay, and Posess then starts the idle timer.
    return game && game->IsReplay();
}

void SnowboardReplicationController::ApplyReplicatedPosition(SnowboardPawn& aPawn)
{
    // Measured before the rider is moved and stored first, because ShouldForceRefreshPosition
    // judges this very value.
    positionError = aPawn.ReplicatedPosition() - aPawn.GetTransform().GetPosition();
    if (!IsRemotePlayer())
    {
        aPawn.GetTransform().SetPosition(aPawn.ReplicatedPosition());
        return;
    }
    // A remote rider with a smaller error keeps its position; the fixed step pulls it.
    if (ShouldForceRefreshPosition())
    {
        SnapToReplicatedPose(aPawn);
        // The rider now stands at the received position, so the old error must go or FixedUpdate
        // would pull it past that point.
        positionError = engine::Vector3::Zero();
    }
}

void SnowboardReplicationController::SnapToReplicatedPose(SnowboardPawn& aPawn)
{
    // Uses the rotation the pawn holds, even when the current update brought only a position.
    aPawn.GetTransform().SetPositionAndRotation(aPawn.ReplicatedPosition(), aPawn.ReplicatedRotation());
}

void SnowboardReplicationController::ApplyReplicatedGrab(SnowboardPawn& aPawn)
{
    // The rider's own grab checks then start or release the grab.
    aPawn.SetDesiredGrabTrick(SnowboardGrabTrick(aPawn.ReplicatedDesiredGrabType()));
    if (aPawn.DebugGrabs())
    {
        engine::Log::Info("Received desired grab " + engine::EnumName(aPawn.ReplicatedDesiredGrabType()) +
                              " from replication",
                          &aPawn);
    }
}

void SnowboardReplicationController::ApplyReplicatedGrind(SnowboardPawn& aPawn)
{
    // The side is read together with the type, so the two reach the rider as one trick.
    const SnowboardGrindTrick grind(aPawn.ReplicatedCurrentGrindTrick(), aPawn.ReplicatedCurrentGrindSide());
    aPawn.SetCurrentGrindTrick(grind);
    if (aPawn.DebugGrinds())
    {
        engine::Log::Info("Current grind set to " + engine::EnumName(grind.GrindType()) + " from replication", &aPawn);
    }
    // Snaps whatever the size of the error and whether or not the player is remote, so the rider
    // takes the received pose along with the trick.
    SnapToReplicatedPose(aPawn);
}
