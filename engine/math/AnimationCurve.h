#pragma once

#include <initializer_list>
#include <vector>

namespace engine
{

// One key of a curve: tangents are slopes (value per unit time).
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float aTime, float aValue)
        : time(aTime)
        , value(aValue)
    {
    }
    constexpr Keyframe(float aTime, float aValue, float aInTangent, float aOutTangent)
        : time(aTime)
        , value(aValue)
        , inTangent(aInTangent)
        , outTangent(aOutTangent)
    {
    }

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A keyed curve: cubic Hermite between neighbouring keys using the left key's out tangent
// and the right key's in tangent (an infinite tangent holds the left value: a step); the end
// values are held outside the key range. Empty evaluates to 0; one key to its value.
// Keep `keys` sorted by time when editing it directly (the constructors and AddKey do).
class AnimationCurve
{
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> aKeys);
    explicit AnimationCurve(std::vector<Keyframe> aKeys);

    float Evaluate(float aTime) const;
    // Inserts a key with smooth tangents (the average slope to its neighbours); returns its
    // index, or -1 when a key already exists at that time.
    int AddKey(float aTime, float aValue);
    // Inserts the key as given; -1 when a key already exists at that time.
    int AddKey(const Keyframe& aKey);
    // Replaces key aIndex (re-sorting by time); returns the key's new index.
    int MoveKey(int aIndex, const Keyframe& aKey);
    void RemoveKey(int aIndex);
    int Length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int aIndex) const { return keys.at(static_cast<std::size_t>(aIndex)); }

    // A straight line (one key if the times are equal).
    static AnimationCurve Linear(float aTimeStart, float aValueStart, float aTimeEnd, float aValueEnd);
    // Flat tangents at both ends (one key if the times are equal).
    static AnimationCurve EaseInOut(float aTimeStart, float aValueStart, float aTimeEnd, float aValueEnd);
    static AnimationCurve Constant(float aTimeStart, float aTimeEnd, float aValue);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

} // namespace engine
