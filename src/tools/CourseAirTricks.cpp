#include "tools/CourseAirTricks.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"

#include "rider/SnowboardPawn.h"
#include "tools/TrackCentreLine.h"
#include "tools/TrackLayers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using GrabType = SnowboardGrabTrick::eGrabType;
using Direction = SnowboardGrabTrick::eGrabDirection;
using Hand = SnowboardGrabTrick::eGrabHand;

// The flight path (of the rider's feet) is followed in steps of this length up to the
// horizon; its first part is off the snow the rider has just left, s.
constexpr float PATH_STEP = 0.05f;
constexpr float PATH_HORIZON = 5.0f;
constexpr float PATH_START = 0.1f;
// Each point of the path looks for snow from this far above it, m (more than a step falls).
constexpr float PROBE_LIFT = 1.5f;
// The take-off's stick is read a frame late: it is held this far into the air, s.
constexpr float KICK_HOLD_SECONDS = 0.1f;
// Under this skill no trick is tried; from the second skill on, long airs are flips.
constexpr float LEAST_SKILL = 0.3f;
constexpr float FLIP_SKILL = 0.8f;
// Airs this long (s) have room for a spin, for a flip: the stick is pushed just past the
// pad's dead zone, further for a faster spin with skill, scaled to the air's length (a
// spin of about 360 to 1080 degrees over two seconds of air), or for a flip.
constexpr float SPIN_AIR = 0.9f;
constexpr float FLIP_AIR = 1.8f;
constexpr float SPIN_KICK_LEAST = 0.23f;
constexpr float SPIN_KICK_MOST = 0.32f;
constexpr float STICK_DEAD_ZONE = 0.2f;
constexpr float SPIN_KICK_AIR = 2.2f;
constexpr float FLIP_KICK = 0.33f;
// A grab takes this long to reach its hold and is let go this long before the landing, so
// the hands are off the board when it meets the snow (the path foreseen may be late by a
// few frames), s.
constexpr float GRAB_ENGAGE_SECONDS = 0.4f;
constexpr float GRAB_RELEASE_SECONDS = 0.3f;
// A grab picked by the stick's side is pressed this long before the landing at least: the
// rider forgives a board landed across its travel only once the stick has been still
// that long, s.
constexpr float STICK_QUIET_SECONDS = 0.6f;
// A grab the stick does not pick can be tapped in a short air: the rider lets it go itself
// once its hold is reached, which takes under this long from the press, s.
constexpr float QUICK_GRAB_SECONDS = 0.55f;
// Only after this long on the snow, s.
constexpr float QUICK_GRAB_SETTLE_SECONDS = 0.5f;

// The grabs the pilot goes through in turn, so no grab follows itself; with a flip, the
// grabs that make it a named trick.
constexpr std::array<GrabType, 8> GRAB_TURNS = {GrabType::Method,   GrabType::Indy,     GrabType::Melon,
                                                GrabType::Crail,    GrabType::Mute,     GrabType::Stalefish,
                                                GrabType::NoseGrab, GrabType::Roastbeef};
constexpr std::array<GrabType, 2> FLIP_GRABS = {GrabType::Melon, GrabType::Mute};
// The grabs the stick does not pick, for short airs.
constexpr std::array<GrabType, 2> QUICK_GRABS = {GrabType::Indy, GrabType::Method};

SnowboardGrabTrick GrabOf(GrabType aType, bool aFrontOnly)
{
    SnowboardGrabTrick grab(aType);
    if (aFrontOnly && grab.Hand == Hand::Rear)
    {
        grab.Hand = Hand::Front;
    }
    return grab;
}

} // namespace

CourseAirTricks::CourseAirTricks(float aSkill, bool aFrontGrabsOnly)
    : m_skill(aSkill)
    , m_frontGrabsOnly(aFrontGrabsOnly)
{
}

Vector2 CourseAirTricks::TakeOff(const SnowboardPawn& aRider, const TrackCentreLine& aLine, Vector3 aLip)
{
    if (m_kick)
    {
        return *m_kick;
    }
    m_kick = Vector2();
    const float air = TimeToLanding(aLip, aRider.Body()->GetVelocity(), aLine);
    if (m_skill < LEAST_SKILL || air < SPIN_AIR)
    {
        return *m_kick;
    }
    ++m_tricks;
    const float side = m_tricks % 2 == 0 ? 1.0f : -1.0f;
    if (m_skill >= FLIP_SKILL && air >= FLIP_AIR)
    {
        // Forward and back flips in turn, each with a grab that names it.
        m_kick->y = side * FLIP_KICK;
        m_grab = GrabOf(FLIP_GRABS[static_cast<std::size_t>(m_tricks / 2) % FLIP_GRABS.size()], m_frontGrabsOnly);
        return *m_kick;
    }
    const float most = Mathf::Lerp(SPIN_KICK_LEAST, SPIN_KICK_MOST, m_skill) - STICK_DEAD_ZONE;
    m_kick->x = side * (STICK_DEAD_ZONE + most * std::min(1.0f, air / SPIN_KICK_AIR));
    return *m_kick;
}

void CourseAirTricks::Ride(bool aRolling)
{
    m_kick.reset();
    m_planned = false;
    m_grab = {};
    m_onSnow = aRolling ? m_onSnow + engine::Time::DeltaTime() : 0.0f;
}

float CourseAirTricks::TimeToLanding(const SnowboardPawn& aRider, const TrackCentreLine& aLine) const
{
    return TimeToLanding(aRider.Body()->GetPosition(), aRider.Body()->GetVelocity(), aLine);
}

float CourseAirTricks::TimeToLanding(Vector3 aFrom, Vector3 aVelocity, const TrackCentreLine& aLine)
{
    const Vector3 gravity = engine::Physics::GetGravity();
    Vector3 point = aFrom;
    Vector3 velocity = aVelocity;
    for (float time = PATH_STEP; time < PATH_HORIZON; time += PATH_STEP)
    {
        point += velocity * PATH_STEP + gravity * (0.5f * PATH_STEP * PATH_STEP);
        velocity += gravity * PATH_STEP;
        if (time < PATH_START)
        {
            continue;
        }
        // Only the level's pieces near the rider collide; the slope further on is where
        // the track's line puts it.
        const bool below = engine::Physics::Raycast(point + Vector3::Up() * PROBE_LIFT, Vector3::Down(), PROBE_LIFT,
                                                    1 << TrackLayers::DEFAULT);
        if (below || point.y < SlopeHeight(aLine, point))
        {
            return time;
        }
    }
    return PATH_HORIZON;
}

float CourseAirTricks::SlopeHeight(const TrackCentreLine& aLine, Vector3 aPoint)
{
    const float at = aLine.AtOf(aPoint);
    const TrackCentreLine::Sample sample = aLine.SampleAt(at);
    const float offset = Vector3::Dot(aPoint - sample.centre, aLine.FrameAt(at, 0.0f).right);
    return aLine.SurfacePoint(at, offset).y;
}

CourseAirTricks::Hands CourseAirTricks::Fly(const SnowboardPawn& aRider, float aLeft, bool aTricksAllowed,
                                            bool aLandingSure)
{
    Hands hands;
    if (m_kick && aRider.AirTime() < KICK_HOLD_SECONDS)
    {
        hands.spin = m_kick->x;
        hands.flip = m_kick->y;
        return hands;
    }
    if (!m_planned && aRider.AirTime() >= PATH_START)
    {
        m_planned = true;
        m_grabStarted = false;
        m_grabLetGo = false;
        const bool held = aLeft >= GRAB_ENGAGE_SECONDS + GRAB_RELEASE_SECONDS;
        // Too short an air for a grab held a while gets one tapped, unless the rider has not
        // been riding a while before it (a bounce, a start from standing): its hands come to
        // a grab late then.
        const bool tapped = aLandingSure && aLeft >= QUICK_GRAB_SECONDS && m_onSnow >= QUICK_GRAB_SETTLE_SECONDS;
        if (!aTricksAllowed || m_skill < LEAST_SKILL || !(held || tapped))
        {
            m_grab = {};
        }
        else if (m_grab.Type() == GrabType::None)
        {
            m_grab = held ? NextGrab() : QuickGrab();
        }
        m_lastGrab = m_grab.Type() == GrabType::None ? m_lastGrab : m_grab.Type();
        m_onSnow = 0.0f;
    }
    HoldGrab(aLeft, hands);
    return hands;
}

SnowboardGrabTrick CourseAirTricks::QuickGrab() const
{
    const SnowboardGrabTrick first = GrabOf(QUICK_GRABS.front(), m_frontGrabsOnly);
    return first.Type() != m_lastGrab ? first : GrabOf(QUICK_GRABS.back(), m_frontGrabsOnly);
}

SnowboardGrabTrick CourseAirTricks::NextGrab() const
{
    for (std::size_t step = 0; step < GRAB_TURNS.size(); ++step)
    {
        const SnowboardGrabTrick grab =
            GrabOf(GRAB_TURNS[(static_cast<std::size_t>(m_tricks) + step) % GRAB_TURNS.size()], m_frontGrabsOnly);
        if (grab.Type() != m_lastGrab)
        {
            return grab;
        }
    }
    return GrabOf(GRAB_TURNS.front(), m_frontGrabsOnly);
}

void CourseAirTricks::HoldGrab(float aLeft, Hands& aHands)
{
    if (m_grab.Type() == GrabType::None || m_grabLetGo)
    {
        return;
    }
    if (!m_grabStarted)
    {
        const bool sideways = m_grab.Direction != Direction::None;
        if (aLeft < QUICK_GRAB_SECONDS ||
            (sideways && aLeft < std::max(STICK_QUIET_SECONDS, GRAB_ENGAGE_SECONDS + GRAB_RELEASE_SECONDS)))
        {
            return;
        }
        // The stick says which grab it is in the frame the button goes down.
        m_grabStarted = true;
        const Direction direction = m_grab.Direction;
        aHands.spin = direction == Direction::Left ? -1.0f : (direction == Direction::Right ? 1.0f : 0.0f);
        aHands.flip = direction == Direction::Up ? 1.0f : (direction == Direction::Down ? -1.0f : 0.0f);
    }
    if (aLeft < GRAB_RELEASE_SECONDS)
    {
        m_grabLetGo = true;
        return;
    }
    const bool rear = m_grab.Hand == Hand::Rear;
    aHands.grab = !rear;
    aHands.rearGrab = rear;
}
