#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine
{

// The full state of a Random, for save and restore.
struct RandomState
{
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

// Deterministic simulation random numbers: xorshift128 with a fixed seeding scheme
// (s0 = seed, each next word = previous * 1812433253 + 1), so a seed gives the same sequence
// on every platform. Integer and unit-float draws use only integer arithmetic and one float
// multiply; the geometric draws use rejection sampling (no trigonometry), so they are
// platform-independent too. Not for secrets (see Guid for random identifiers).
class Random
{
public:
    // Seeded with 0 (the global instance too, until InitGlobal).
    Random()
        : Random(0)
    {
    }
    explicit Random(int aSeed) { InitState(aSeed); }

    void InitState(int aSeed);
    RandomState State() const { return m_state; }
    void SetState(const RandomState& aState) { m_state = aState; }

    // The next raw 32-bit output.
    std::uint32_t NextUInt()
    {
        std::uint32_t t = m_state.s0 ^ (m_state.s0 << 11);
        m_state.s0 = m_state.s1;
        m_state.s1 = m_state.s2;
        m_state.s2 = m_state.s3;
        m_state.s3 = (m_state.s3 ^ (m_state.s3 >> 19)) ^ (t ^ (t >> 8));
        return m_state.s3;
    }
    // 0..1, both ends included: the low 23 bits over 2^23 - 1.
    float Value() { return ToUnitFloat(NextUInt()); }
    // aMin <= result < aMaxExclusive; aMin when aMaxExclusive <= aMin.
    int Range(int aMin, int aMaxExclusive)
    {
        if (aMaxExclusive <= aMin)
        {
            return aMin;
        }
        std::uint32_t span = static_cast<std::uint32_t>(aMaxExclusive) - static_cast<std::uint32_t>(aMin);
        return static_cast<int>(static_cast<std::uint32_t>(aMin) + NextUInt() % span);
    }
    // aMin..aMaxInclusive, both ends reachable (also works with aMin > aMaxInclusive).
    float Range(float aMin, float aMaxInclusive)
    {
        float t = Value();
        return aMin * t + (1.0f - t) * aMaxInclusive;
    }
    // Mixed forms Range(0, 1.5f) and Range(0.5f, 2) pick the float range.
    float Range(int aMin, float aMaxInclusive) { return Range(static_cast<float>(aMin), aMaxInclusive); }
    float Range(float aMin, int aMaxInclusive) { return Range(aMin, static_cast<float>(aMaxInclusive)); }
    // Uniform in the unit ball / disc, on the unit sphere, over all rotations.
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    Quaternion RotationUniform();

    // The unit float of a raw draw: (bits & 0x7FFFFF) * (1 / 8388607); 0x7FFFFF gives exactly 1.
    static float ToUnitFloat(std::uint32_t aBits)
    {
        return static_cast<float>(aBits & 0x007FFFFFu) * (1.0f / 8388607.0f);
    }

    // The process-wide default instance , and its reseed.
    static Random& Global();
    static void InitGlobal(int aSeed) { Global().InitState(aSeed); }

private:
    // -1..1.
    float SignedValue() { return Range(-1.0f, 1.0f); }

    RandomState m_state;
};

} // namespace engine
