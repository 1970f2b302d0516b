/*
 * Seeds the generator and draws geometric samples by rejection: points of a cube are drawn until
 * one lies inside the ball. A sample therefore consumes a varying number of raw outputs, and
 * changing an acceptance test shifts everything drawn after it from the same state.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine
{

void Random::InitState(int aSeed)
{
    m_state.s0 = static_cast<std::uint32_t>(aSeed);
    // Unsigned arithmetic wraps modulo 2^32. The + 1 makes s1 = 1 for seed 0; an all-zero state
    // would make NextUInt return 0 forever.
    m_state.s1 = m_state.s0 * 1812433253u + 1u;
    m_state.s2 = m_state.s1 * 1812433253u + 1u;
    m_state.s3 = m_state.s2 * 1812433253u + 1u;
}

Vector3 Random::InsideUnitSphere()
{
    for (;;)
    {
        Vector3 v(SignedValue(), SignedValue(), SignedValue());
        if (v.SqrMagnitude() <= 1.0f)
        {
            return v;
        }
    }
}

Vector2 Random::InsideUnitCircle()
{
    for (;;)
    {
        Vector2 v(SignedValue(), SignedValue());
        if (v.SqrMagnitude() <= 1.0f)
        {
            return v;
        }
    }
}

Vector3 Random::OnUnitSphere()
{
    for (;;)
    {
        Vector3 v(SignedValue(), SignedValue(), SignedValue());
        float sqrMagnitude = v.SqrMagnitude();
        // Away from the centre, where the direction would be imprecise.
        if (sqrMagnitude <= 1.0f && sqrMagnitude > 1e-4f)
        {
            return v / std::sqrt(sqrMagnitude);
        }
    }
}

Quaternion Random::RotationUniform()
{
    // A uniform point of the 4-ball, pushed out to the unit 3-sphere: uniform over rotations.
    for (;;)
    {
        Quaternion q(SignedValue(), SignedValue(), SignedValue(), SignedValue());
        float sqrMagnitude = Quaternion::Dot(q, q);
        // The lower bound keeps the division below away from zero length.
        if (sqrMagnitude <= 1.0f && sqrMagnitude > 1e-4f)
        {
            float magnitude = std::sqrt(sqrMagnitude);
            return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
        }
    }
}

Random& Random::Global()
{
    // Constructed on the first call, then shared by all callers.
    static Random instance;
    return instance;
}

} // namespace engine
