#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <vector>

namespace TqGameplay::Support
{

// Moves its object along a path through its control points (a uniform
// Catmull-Rom curve through every point, in world space) in m_duration seconds of game
// time, facing along the path. Started by StartFollowing; playing until the end is
// reached. With fewer than two points it ends at once, on the point when there is one.
class TqSplineFollower : public engine::Component
{
    ENGINE_CLASS(TqSplineFollower)

public:
    void Update() override;

    void StartFollowing();
    bool IsPlaying() const { return m_playing; }
    // The point of the path at t in [0, 1].
    engine::Vector3 PointAt(float aT) const;

    std::vector<engine::Vector3> m_points;
    float m_duration = 1.0f;

private:
    void PlaceAt(float aT);

    float m_elapsed = 0.0f;
    bool m_playing = false;
};

} // namespace TqGameplay::Support
