/*
 * Evaluates and edits a curve of keyframes joined by cubic Hermite segments. The binary searches
 * in Evaluate, AddKey and MoveKey need the keys in time order: the constructor sorts them, and
 * both editing methods insert at the position their search finds. Outside its keys the curve holds
 * the first or last value.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine
{

namespace
{

bool EarlierKey(const Keyframe& a, const Keyframe& b)
{
    return a.time < b.time;
}

float SafeSlope(float aDy, float aDx)
{
    return aDx != 0.0f ? aDy / aDx : 0.0f;
}

// Blends two end values and two tangents for t from 0 to 1. At 0 only aP0 counts and at 1 only
// aP1; at 0.5 the weights are 0.5, 0.125, -0.125 and 0.5. Tangents are per unit of t, not per unit
// of time.
float Hermite(float t, float aP0, float aM0, float aM1, float aP1)
{
    float t2 = t * t;
    float t3 = t2 * t;
    float a = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float b = t3 - 2.0f * t2 + t;
    float c = t3 - t2;
    float d = -2.0f * t3 + 3.0f * t2;
    return a * aP0 + b * aM0 + c * aM1 + d * aP1;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> aKeys)
    : AnimationCurve(std::vector<Keyframe>(aKeys))
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> aKeys)
    : keys(std::move(aKeys))
{
    // A stable sort keeps keys of equal time in the order given, which decides the value after
    // such a step.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

float AnimationCurve::Evaluate(float aTime) const
{
    if (keys.empty())
    {
        return 0.0f;
    }
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    // Written as a negation so that a NaN time also ends here instead of reaching the search.
    if (!(aTime > first.time))
    {
        return first.value;
    }
    if (aTime >= last.time)
    {
        return last.value;
    }
    // first.time < aTime < last.time, so the right key lies inside the list, after the first.
    auto right = std::upper_bound(keys.begin(), keys.end(), aTime,
                                  [](float aValue, const Keyframe& aKey) { return aValue < aKey.time; });
    const Keyframe& rhs = *right;
    const Keyframe& lhs = *(right - 1);
    // A non-finite tangent on either side makes the segment a step that holds the left value until
    // the next key.
    if (!std::isfinite(lhs.outTangent) || !std::isfinite(rhs.inTangent))
    {
        return lhs.value;
    }
    float dx = rhs.time - lhs.time; // > 0: lhs.time <= aTime < rhs.time
    float t = (aTime - lhs.time) / dx;
    // Multiplying by dx turns slopes over time into slopes over t. With keys (0, 0) and (2, 4) and
    // both slopes 2, time 0.5 gives t = 0.25 and the value 1, on the straight line.
    return Hermite(t, lhs.value, lhs.outTangent * dx, rhs.inTangent * dx, rhs.value);
}

int AnimationCurve::AddKey(const Keyframe& aKey)
{
    auto position = std::lower_bound(keys.begin(), keys.end(), aKey, EarlierKey);
    if (position != keys.end() && position->time == aKey.time)
    {
        return -1;
    }
    auto inserted = keys.insert(position, aKey);
    return static_cast<int>(inserted - keys.begin());
}

// Inserts first, since the slope depends on the neighbours: an end key takes the slope to its one
// neighbour, an inner key the mean of both. Adding (1, 2) between (0, 0) and (3, 3) gives 0.5 * 2
// + 0.5 * 0.5 = 1.25. The neighbours' own tangents stay as they were.
int AnimationCurve::AddKey(float aTime, float aValue)
{
    int index = AddKey(Keyframe(aTime, aValue));
    if (index < 0 || keys.size() < 2)
    {
        return index;
    }
    Keyframe& key = keys[static_cast<std::size_t>(index)];
    float slope = 0.0f;
    if (index == 0)
    {
        const Keyframe& next = keys[1];
        slope = SafeSlope(next.value - key.value, next.time - key.time);
    }
    else if (index == Length() - 1)
    {
        const Keyframe& previous = keys[static_cast<std::size_t>(index - 1)];
        slope = SafeSlope(key.value - previous.value, key.time - previous.time);
    }
    else
    {
        const Keyframe& previous = keys[static_cast<std::size_t>(index - 1)];
        const Keyframe& next = keys[static_cast<std::size_t>(index + 1)];
        slope = 0.5f * SafeSlope(key.value - previous.value, key.time - previous.time) +
                0.5f * SafeSlope(next.value - key.value, next.time - key.time);
    }
    key.inTangent = slope;
    key.outTangent = slope;
    return index;
}

// A bad index throws in RemoveKey before anything changes. Unlike AddKey this accepts a time
// already taken and places the key after its equals. The returned index can differ from aIndex.
int AnimationCurve::MoveKey(int aIndex, const Keyframe& aKey)
{
    RemoveKey(aIndex);
    auto position = std::upper_bound(keys.begin(), keys.end(), aKey, EarlierKey);
    auto inserted = keys.insert(position, aKey);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int aIndex)
{
    if (aIndex < 0 || aIndex >= Length())
    {
        throw std::out_of_range("Invalid AnimationCurve key index");
    }
    keys.erase(keys.begin() + aIndex);
}

AnimationCurve AnimationCurve::Linear(float aTimeStart, float aValueStart, float aTimeEnd, float aValueEnd)
{
    // Equal times would divide by zero below, so the curve becomes a single key and the end value
    // is dropped.
    if (aTimeStart == aTimeEnd)
    {
        return AnimationCurve{Keyframe(aTimeStart, aValueStart)};
    }
    float tangent = (aValueEnd - aValueStart) / (aTimeEnd - aTimeStart);
    return AnimationCurve{Keyframe(aTimeStart, aValueStart, 0.0f, tangent),
                          Keyframe(aTimeEnd, aValueEnd, tangent, 0.0f)};
}

// Flat tangents at both ends make the curve start and stop gently: a quarter of the way through
// the time it has covered 0.15625 of the change in value.
AnimationCurve AnimationCurve::EaseInOut(float aTimeStart, float aValueStart, float aTimeEnd, float aValueEnd)
{
    if (aTimeStart == aTimeEnd)
    {
        return AnimationCurve{Keyframe(aTimeStart, aValueStart)};
    }
    return AnimationCurve{Keyframe(aTimeStart, aValueStart, 0.0f, 0.0f), Keyframe(aTimeEnd, aValueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float aTimeStart, float aTimeEnd, float aValue)
{
    return Linear(aTimeStart, aValue, aTimeEnd, aValue);
}

} // namespace engine
