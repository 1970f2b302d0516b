/*
 * Moves an object along a curve by time. StartFollowing resets the clock and puts the object at
 * the start; each Update turns the elapsed time into a fraction of m_duration, and PlaceAt sets
 * position and facing from PointAt. The fraction is shared equally among the segments, so a long
 * segment is passed faster than a short one.
 */
#include "framework_later/support/TqSplineFollower.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace TqGameplay::Support
{

namespace
{

// A step along the path small enough to read its direction from.
constexpr float LOOK_AHEAD = 0.001f;

// Gives p1 at t 0 and p2 at t 1, so neighbouring segments meet at their shared point; p0 and p3
// only shape the bend.
engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                           const engine::Vector3& p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

const engine::ClassInfo& TqSplineFollower::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSplineFollower, engine::Component>("TqGameplay.Support.TqSplineFollower")
            .Field("m_points", &TqSplineFollower::m_points)
            .Field("m_duration", &TqSplineFollower::m_duration)
            .Build();
    return info;
}

void TqSplineFollower::StartFollowing()
{
    m_elapsed = 0.0f;
    // The duration test also protects the division in Update, which runs only while playing.
    m_playing = m_points.size() >= 2 && m_duration > 0.0f;
    PlaceAt(0.0f);
}

void TqSplineFollower::Update()
{
    if (!m_playing)
    {
        return;
    }
    m_elapsed += engine::Time::DeltaTime();
    // Capped so that the last frame lands exactly on the end: 2.1 s of a 2 s path gives 1, and
    // playing stops after that placement.
    const float t = std::min(m_elapsed / m_duration, 1.0f);
    PlaceAt(t);
    m_playing = t < 1.0f;
}

engine::Vector3 TqSplineFollower::PointAt(float aT) const
{
    // Has to come first, since size() - 1 would wrap around on an empty list.
    if (m_points.empty())
    {
        return GetTransform().GetPosition();
    }
    const std::size_t segments = m_points.size() - 1;
    if (segments == 0)
    {
        return m_points.front();
    }
    const float scaled = engine::Mathf::Clamp01(aT) * static_cast<float>(segments);
    // With five points there are four segments: t 0.625 scales to 2.5, halfway through segment 2.
    // At t 1 the scaled value is 4, and the cap selects segment 3 with local 1, its end.
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
    const float local = scaled - static_cast<float>(segment);
    // The index is signed because the first segment asks for point -1. Clamping repeats the end
    // points in place of the missing neighbours.
    const auto point = [this](std::ptrdiff_t aIndex) {
        const auto last = static_cast<std::ptrdiff_t>(m_points.size()) - 1;
        return m_points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(aIndex, 0, last))];
    };
    const auto index = static_cast<std::ptrdiff_t>(segment);
    return CatmullRom(point(index - 1), point(index), point(index + 1), point(index + 2), local);
}

void TqSplineFollower::PlaceAt(float aT)
{
    engine::Transform& transform = GetTransform();
    const engine::Vector3 here = PointAt(aT);
    transform.SetPosition(here);
    // At the end the direction is read from just behind.
    const engine::Vector3 direction =
        aT + LOOK_AHEAD <= 1.0f ? PointAt(aT + LOOK_AHEAD) - here : here - PointAt(aT - LOOK_AHEAD);
    // Points that coincide give no direction; the object then keeps its facing.
    if (direction.SqrMagnitude() > 0.0f)
    {
        transform.SetForward(direction.Normalized());
    }
}

} // namespace TqGameplay::Support
