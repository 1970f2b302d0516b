/*
 * Checks that Compose gives the same bits as Bullet's own transform product. Poses builds the
 * inputs, the test multiplies each ordered pair both ways, and SameBits compares the raw results.
 */
#include "engine/physics/BulletMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace engine;

namespace
{

// Compares bytes because float equality treats 0.0 and -0.0 as equal and would let a changed sign
// through.
bool SameBits(const btTransform& a, const btTransform& b)
{
    return std::memcmp(&a, &b, sizeof(btTransform)) == 0;
}

// Poses with the values where rounding and signed zeros show: turns about one axis,
// negative zeros, tiny and huge offsets.
std::vector<btTransform> Poses()
{
    std::vector<btTransform> poses{
        btTransform::getIdentity(),
        btTransform(btQuaternion(-0.0f, 0.7071068f, -0.0f, 0.7071068f), btVector3(-0.0f, 0.0f, 1e-30f)),
        btTransform(btQuaternion(0.0f, -0.0f, 1.0f, 0.0f), btVector3(1e20f, -3.0f, 0.5f)),
        btTransform(btMatrix3x3(-0.0f, 1.0f, 0.0f, -1.0f, -0.0f, 0.0f, 0.0f, 0.0f, 1.0f),
                    btVector3(0.0f, -0.0f, -0.0f))};
    for (int i = 0; i < 40; ++i)
    {
        const float t = 0.37f * static_cast<float>(i);
        poses.emplace_back(btQuaternion(btVector3(std::sin(t), std::cos(2.0f * t), 0.3f).normalized(), 1.3f * t),
                           btVector3(10.0f * std::sin(t), -std::cos(t), 0.001f * static_cast<float>(i)));
    }
    return poses;
}

} // namespace

TEST(BulletMath, ComposeIsBulletsProductToTheBit)
{
    const std::vector<btTransform> poses = Poses();
    for (std::size_t i = 0; i < poses.size(); ++i)
    {
        // Both orders of a pair are tried, since composing transforms does not commute: 4 fixed
        // and 40 generated poses give 44 * 44 = 1936 products.
        for (std::size_t j = 0; j < poses.size(); ++j)
        {
            ASSERT_TRUE(SameBits(Compose(poses[i], poses[j]), poses[i] * poses[j])) << i << " * " << j;
        }
    }
}
