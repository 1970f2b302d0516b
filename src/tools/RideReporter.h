#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include "rider/SnowboardPawnComponent.h"
#include "rules/SnowboardScoringComponent.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Landings as a player counts them: one per return to the snow; a board that bounces off
// the snow (leaves it, or meets it again, within the bounce time) is still on that landing.
class LandingCount
{
public:
    static constexpr float BOUNCE_SECONDS = 0.2f;

    void LeaveSnow(float aNow);
    // Whether this touchdown is a new landing.
    bool TouchSnow(float aNow);

private:
    float m_touchdownAt = -1.0f;
    bool m_bouncing = false;
};

// Follows the rider of the running game as a player would: it joins the rider's hook
// list like one of the rider's own components and prints each mode change, jump,
// landing, grind, bail and respawn with the time, speed and place; it also adds up the
// ride for the summary. Lives on its own object that survives scene loads.
class RideReporter : public SnowboardPawnComponent
{
    ENGINE_CLASS(RideReporter)

public:
    struct Summary
    {
        float distance = 0.0f;
        float topSpeed = 0.0f;
        float airTime = 0.0f;
        float grindTime = 0.0f;
        int jumps = 0;
        int landings = 0;
        int grinds = 0;
        int bails = 0;
        int respawns = 0;
        int outOfBounds = 0;
        bool reachedFinish = false;
        // Along the track from its top, m.
        float furthest = 0.0f;
        float trackLength = 0.0f;
        bool hasFinish = false;
        // The figures of the ride report.
        int exits = 0;
        int flickerBursts = 0;
        int modeChangeRespawns = 0;
        int stalls = 0;
        int hardLandings = 0;
        int grabsStarted = 0;
        int grabsEngaged = 0;
        // Landings that bailed because a grab was still held.
        int grabsBailed = 0;
        // Air phases longer than half a second, and the tricks banked with points: those
        // with a flip, and those that scored a special trick.
        int airs = 0;
        int tricksScored = 0;
        int flipTricks = 0;
        int specialTricks = 0;
        // The level's culled collision objects and how many were on, on average over the
        // frames after the culler's start.
        int levelColliders = 0;
        float activeColliders = 0.0f;
    };

    void Update() override;
    void LateUpdate() override;

    void OnPawnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode) override;
    void OnPawnDoJump() override;
    void OnPawnLeaveGround() override;
    void OnPawnLand() override;
    void OnStartGrind(SnowboardGrindTrick aGrindTrick) override;
    void OnEndGrind(SnowboardGrindTrick aGrindTrick) override;
    void OnPawnBail() override;
    void OnPawnRespawn() override;
    void OnPawnSwitchStance(eReorientDirection aDirection) override;
    void OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick) override;
    void OnPawnGrabTrickEngaged(SnowboardGrabTrick aGrabTrick) override;
    void OnPawnGrabTrickReleased(SnowboardGrabTrick aGrabTrick) override;
    void OnPawnEjectFromGrind(eGrindEjectDirection aDirection) override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }
    // Only the summary figures are gathered; the event lines are not printed.
    void SetQuiet(bool aQuiet) { m_quiet = aQuiet; }
    // Sound lines (each clip starting and stopping) only when asked for.
    void SetSounds(bool aSounds) { m_sounds = aSounds; }
    // Camera lines (the view taken and the chase camera's mode changes) only when asked for.
    void SetCameras(bool aCameras) { m_cameras = aCameras; }
    const Summary& GetSummary() const { return m_summary; }
    // The run was played and has ended, or the rider ran out past the finish (the replay
    // that follows is not followed).
    bool IsRunOver() const { return m_runOver; }
    SnowboardPawn* Rider() const;

private:
    static bool HasFinished(const SnowboardPawn& aRider);
    void FindRider();
    void WatchScoring();
    void OnTrickConsumed(SnowboardScoringTrickRef aTrick);
    void WatchRun();
    void WatchSounds();
    void WatchCameras();
    void Accumulate();
    void CountActiveColliders();
    void Report(const std::string& aWhat);
    float TrackPosition(engine::Vector3 aPoint) const;
    bool IsOnCourse(engine::Vector3 aPoint) const;
    void WatchFigures(const SnowboardPawn& aRider, engine::Vector3 aPosition, float aSpeed, float aAt);

    std::ostream* m_out = nullptr;
    engine::Ref<SnowboardPawn> m_rider;
    Summary m_summary;
    engine::Vector3 m_lastPosition;
    bool m_hasLastPosition = false;
    bool m_wasBlocked = false;
    int m_culledFrames = 0;
    bool m_unlockSeen = false;
    bool m_runOver = false;
    float m_grindStart = 0.0f;
    // The clips each of the rider's sound sources played audibly last frame, in source order.
    std::vector<std::set<std::string>> m_heard;
    float m_finishAt = 0.0f;
    float m_finishedAt = 0.0f;
    bool m_quiet = false;
    bool m_sounds = false;
    bool m_cameras = false;
    engine::Ref<engine::Object> m_lastView;
    int m_lastCameraMode = -1;
    bool m_wasOnCourse = true;
    float m_lastFlip = -1.0f;
    int m_flipRun = 0;
    float m_stillFor = 0.0f;
    bool m_stallCounted = false;
    float m_lastSpeed = 0.0f;
    float m_speedBeforeLanding = 0.0f;
    bool m_landingPending = false;
    engine::Ref<SnowboardScoringComponent> m_scoring;
    LandingCount m_landingCount;
    // The frame of a landing made with a grab still held.
    std::int64_t m_landingFrame = -1;
};
