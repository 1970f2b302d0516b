/*
 * Gives the math tests readable printing of vectors and rotations, and comparisons within a
 * tolerance whose failure messages show both values.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine
{

// The printing operators live in namespace engine so that argument-dependent lookup finds them
// from inside GoogleTest.
inline std::ostream& operator<<(std::ostream& aStream, Vector3 v)
{
    return aStream << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& aStream, Quaternion q)
{
    return aStream << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace engine

namespace mathtest
{

inline ::testing::AssertionResult Near(engine::Vector3 aActual, engine::Vector3 aExpected, float aTolerance = 1e-5f)
{
    engine::Vector3 d = aActual - aExpected;
    // Each axis is compared by itself, limit included, so the distance between the points may
    // exceed aTolerance. A NaN fails the comparison and is reported as a failure.
    if (std::abs(d.x) <= aTolerance && std::abs(d.y) <= aTolerance && std::abs(d.z) <= aTolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << aActual << " is not within " << aTolerance << " of " << aExpected;
}

// The same rotation (q or -q) within aDegrees.
inline ::testing::AssertionResult SameRotation(engine::Quaternion aActual, engine::Quaternion aExpected,
                                               float aDegrees = 0.01f)
{
    float angle = engine::Quaternion::Angle(aActual, aExpected);
    // Written as "within" so that a NaN angle fails too.
    if (angle <= aDegrees)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << aActual << " is " << angle << " degrees from " << aExpected;
}

} // namespace mathtest
