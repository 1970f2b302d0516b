#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include "rider/SnowboardGrabTrick.h"

#include <optional>

class SnowboardPawn;
class TrackCentreLine;

// The course pilot's tricks. A jump's spin and flip come from the stick at the take-off,
// so at a kicker's lip the pilot foresees the air's length along the flight path over the
// snow ahead and pushes the stick for a spin or (skilled) a flip that the air has room for;
// in every long enough air it grabs, each grab another than the last, and lets the grab go
// once the snow is close on the rider's path, so the board is free when it lands.
class CourseAirTricks
{
public:
    // What the pad is asked for this frame: the stick (x spins, y flips) and a grab button.
    struct Hands
    {
        float spin = 0.0f;
        float flip = 0.0f;
        bool grab = false;
        bool rearGrab = false;
    };

    CourseAirTricks(float aSkill, bool aFrontGrabsOnly);

    // The last moments on a kicker before its lip (at aLip): the stick for the take-off.
    engine::Vector2 TakeOff(const SnowboardPawn& aRider, const TrackCentreLine& aLine, engine::Vector3 aLip);
    // One frame in the air, aLeft seconds before the landing (TimeToLanding); with tricks
    // not allowed (a rail to catch) the hands stay off; with the landing not sure (over
    // snow the track's line only guesses) no grab is tapped in a short air.
    Hands Fly(const SnowboardPawn& aRider, float aLeft, bool aTricksAllowed, bool aLandingSure);
    // One frame on the snow away from a lip (rolling: riding, not standing, grinding or
    // down): the next air is planned afresh.
    void Ride(bool aRolling);
    // Seconds until the rider meets the snow along its flight path, or the horizon.
    float TimeToLanding(const SnowboardPawn& aRider, const TrackCentreLine& aLine) const;

private:
    static float TimeToLanding(engine::Vector3 aFrom, engine::Vector3 aVelocity, const TrackCentreLine& aLine);
    static float SlopeHeight(const TrackCentreLine& aLine, engine::Vector3 aPoint);
    SnowboardGrabTrick NextGrab() const;
    SnowboardGrabTrick QuickGrab() const;
    void HoldGrab(float aLeft, Hands& aHands);

    float m_skill = 0.0f;
    bool m_frontGrabsOnly = false;
    // The take-off's stick, kept into the first moments of the air (it is read a frame late).
    std::optional<engine::Vector2> m_kick;
    bool m_planned = false;
    SnowboardGrabTrick m_grab;
    bool m_grabStarted = false;
    bool m_grabLetGo = false;
    // Seconds on the snow before this air.
    float m_onSnow = 0.0f;
    int m_tricks = 0;
    SnowboardGrabTrick::eGrabType m_lastGrab = SnowboardGrabTrick::eGrabType::None;
};
