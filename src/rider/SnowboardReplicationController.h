#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqController.h"

class SnowboardPawn;

// Possesses a rider the local player does not drive: a remote player's and, in a replay,
// every rider. After each replication table has been applied to the rider it brings the
// body and trick state in line with it: rotation, velocities, position (snapped, or for
// a remote rider pulled towards the received position by a force in the fixed step),
// the desired grab and the current grind. It reads no input.
class SnowboardReplicationController : public Tq_GameplayFramework::TqController
{
    ENGINE_CLASS(SnowboardReplicationController)

public:
    // Outside a replay the rider is stood in Idle shortly after possession.
    void Posess(Tq_GameplayFramework::TqPawn* aPawn) override;
    void OnPawnReplicationUpdate(float aTravelTime, const Tq_GameplayFramework::TqNetworkTable& aUpdatedVars) override;
    // Pulls a remote rider towards the last received position.
    void FixedUpdate() override;

    SnowboardPawn* Pawn() const;
    float SmoothingTime() const;
    void SetPawnIdle();
    // A full second in the air: only then does the received spin replace the rider's own.
    bool PawnIsInTheAir() const;
    // A large error, or entering a grind or the idle stand since the last update.
    bool ShouldForceRefreshPosition() const;

    float SmoothingFactor = 1.0f;
    // Gain of the correction force.
    float positionErrorMultiplicator = 10.0f;
    // Metres of error from which a remote rider is snapped instead of pulled.
    float maxPositionErrorMagnitude = 3.0f;
    bool wasGrinding = false;
    bool wasIdle = false;
    // Received position minus the rider's at the last table with a position; zero after a snap.
    engine::Vector3 positionError;
    // m/s the rider may reach after a correction force.
    float maxVelocityMagnitude = 40.0f;

private:
    bool IsRemotePlayer() const;
    static bool IsReplayGame();
    void ApplyReplicatedPosition(SnowboardPawn& aPawn);
    static void SnapToReplicatedPose(SnowboardPawn& aPawn);
    static void ApplyReplicatedGrab(SnowboardPawn& aPawn);
    static void ApplyReplicatedGrind(SnowboardPawn& aPawn);
};
