#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace engine
{
class Engine;
} // namespace engine

// Drops a test body (a box sliding on one wheel, see TrackTestBody) from the loaded
// track's single-player start and runs the engine until it stops, reaches the finish or
// leaves the course. The body has no grip: snow friction is its linear drag.
class TrackDrop
{
public:
    struct Settings
    {
        engine::Vector3 boxSize{0.5f, 0.3f, 0.5f};
        // Spawn points stand on the snow for the rider; the body starts this far above one, m.
        float startLift = 1.0f;
        // kg, and the per-step drag law's factor, 1/s.
        float mass = 70.0f;
        float drag = 0.1f;
        // The wheel hangs at the box's centre; m, N/m, N·s/m, share of the travel.
        float wheelRadius = 0.3f;
        float suspensionTravel = 0.6f;
        float spring = 20000.0f;
        float damper = 2500.0f;
        float springTarget = 0.5f;
        // The run ends when the body is slower than stopSpeed (m/s) for stopSeconds, or
        // after maxSeconds, all in fixed-step time.
        float stopSpeed = 0.5f;
        float stopSeconds = 3.0f;
        float maxSeconds = 300.0f;
    };

    struct Result
    {
        bool reachedFinish = false;
        bool outOfBounds = false;
        engine::Vector3 start;
        engine::Vector3 position;
        // Along the centre line where the body started and where it ended, m.
        float startAt = 0.0f;
        float at = 0.0f;
        float seconds = 0.0f;
        float topSpeed = 0.0f;
    };

    // Null (after one log line) when the loaded scene is not a track or has no start.
    static std::optional<Result> Run(engine::Engine& aEngine, const Settings& aSettings);
    static std::optional<Result> Run(engine::Engine& aEngine) { return Run(aEngine, Settings()); }
};
