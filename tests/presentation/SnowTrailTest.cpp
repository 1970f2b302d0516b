/*
 * Drives a snow trail by moving its object one frame at a time and reading the points it lays:
 * their spacing, width and colour, and the lifetime that copies get at each particle quality.
 * MakeTrail has to come first, because MoveTo works on the trail it stores. A separate test covers
 * the limits of the contrail's opacity in a world of its own.
 */
#include "presentation/SnowTrail.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Objects.h"

#include "EffectsFixture.h"
#include "presentation/Contrail.h"
#include "rules/SnowboardLevelInfo.h"

namespace
{

using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;

constexpr float TOLERANCE = 1e-4f;

class SnowTrailTest : public EffectsTest
{
protected:
    // Leaves a trail that emits from the origin. The first step lets it start, which leaves emit
    // off, so emission and the override are set afterwards and a second step runs with them.
    SnowTrail* MakeTrail()
    {
        trail = engine::SceneObject::Create("Trail")->AddComponent<SnowTrail>();
        m_world.Step();
        trail->emit = true;
        trail->trailData.forwardOverride = Vector3::Down();
        m_world.Step();
        return trail;
    }

    // One move is one frame, so the trail sees every position given here.
    void MoveTo(Vector3 aPosition)
    {
        trail->GetTransform().SetPosition(aPosition);
        m_world.Step();
    }

    SnowTrail* trail = nullptr;
};

TEST_F(SnowTrailTest, StartsSilentAndLaysAPointEachTenthOfAMetre)
{
    auto* silent = engine::SceneObject::Create("Silent")->AddComponent<SnowTrail>();
    m_world.Step();
    EXPECT_FALSE(silent->emit);
    EXPECT_TRUE(silent->trailData.useForwardOverride);

    MakeTrail();
    // Set before any point is laid, so that the points carry this width.
    trail->UpdateWidth(0.6f);
    for (int i = 1; i <= 8; ++i)
    {
        // Points fall on every second frame, at 0.11, 0.22, 0.33 and 0.44 m, since a single
        // frame's 0.055 m is too short.
        MoveTo(Vector3(0.0f, 0.0f, 0.055f * static_cast<float>(i)));
    }
    EXPECT_EQ(trail->PointsLaid(), 4) << "one point per 0.1 m at 0.055 m a frame";
    // 0.04 m beyond the last point, so the newest point moves along instead of a new one being
    // laid.
    MoveTo(Vector3(0.0f, 0.0f, 0.48f));
    EXPECT_EQ(trail->PointsLaid(), 4) << "short of 0.1 m: no new point";
    EXPECT_NEAR(trail->GetLastPointPosition().z, 0.48f, TOLERANCE) << "the head is dragged along";
    EXPECT_FLOAT_EQ(trail->GetVertWidth(*trail->ActivePoints().back()), 0.6f);
}

TEST_F(SnowTrailTest, PointsCarryTheSunAcrossTheRibbon)
{
    auto* level = engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
    level->lightingInfo.SetSunDirection(Vector3::Down());
    MakeTrail();
    MoveTo(Vector3(0.0f, 0.0f, 0.2f));
    MoveTo(Vector3(0.0f, 0.0f, 0.4f));
    // A reference to the live list, so points.back() further down is the point laid by the third
    // move.
    const auto& points = trail->ActivePoints();
    ASSERT_EQ(points.size(), 2u);
    const engine::Color first = trail->GetPointColor(*points[0]);
    EXPECT_EQ(Vector3(first.r, first.g, first.b), Vector3::Zero()) << "the first point has no previous one";
    const engine::Color overhead = trail->GetPointColor(*points[1]);
    // Red and blue hold the sun's horizontal direction as value x 0.5 + 0.5, so no direction at
    // all reads 0.5 in both; green stays 0.
    EXPECT_NEAR(overhead.r, 0.5f, TOLERANCE);
    EXPECT_NEAR(overhead.g, 0.0f, TOLERANCE);
    EXPECT_NEAR(overhead.b, 0.5f, TOLERANCE) << "a sun straight down has no horizontal part";
    EXPECT_GT(overhead.a, 0.0f) << "the renderer's alpha stays";

    level->lightingInfo.SetSunDirection(Vector3(1.0f, -1.0f, 0.0f));
    MoveTo(Vector3(0.0f, 0.0f, 0.6f));
    const engine::Color slanted = trail->GetPointColor(*points.back());
    // The sun is turned into the ribbon's frame, which runs forward along z with its up pointing
    // down. That flips x and y: (0.71, -0.71, 0) becomes (-0.71, 0.71, 0).
    const Vector3 sun =
        engine::Quaternion::LookRotation(Vector3::Forward(), Vector3::Down()) * Vector3(1.0f, -1.0f, 0.0f).Normalized();
    // Dropping y and negating x leaves (1, 0, 0) once normalised, so red is 1 x 0.5 + 0.5 = 1 and
    // blue stays 0.5.
    const Vector3 expected = Vector3(-sun.x, 0.0f, sun.z).Normalized() * 0.5f + Vector3(0.5f, 0.0f, 0.5f);
    EXPECT_NEAR(slanted.r, expected.x, TOLERANCE);
    EXPECT_NEAR(slanted.b, expected.z, TOLERANCE);
}

TEST_F(SnowTrailTest, LowQualityHalvesTheLifetime)
{
    const engine::SceneObject* original = engine::Resources::LoadTemplate("Effects/Trails/SnowTrail");
    ASSERT_NE(original, nullptr);
    // The template's own lifetime is the base for all four cases. Copies are adjusted, the
    // template is not, so the halving does not add up from one case to the next.
    const float life = original->GetComponent<SnowTrail>()->trailData.lifeTime;
    for (const auto& [quality, share] : {std::pair{eQualityLevel::Min, 0.5f}, std::pair{eQualityLevel::Low, 0.5f},
                                         std::pair{eQualityLevel::Med, 1.0f}, std::pair{eQualityLevel::Ultra, 1.0f}})
    {
        QualityGuard::Q::particleQuality = quality;
        // The share is applied while the copy is being made; no step is needed before reading it.
        const engine::SceneObject* copy = engine::Instantiate(*original);
        EXPECT_FLOAT_EQ(copy->GetComponent<SnowTrail>()->trailData.lifeTime, life * share) << static_cast<int>(quality);
    }
}

TEST(ContrailTest, OpacityIsKeptWithinZeroAndOne)
{
    test::TestWorld world;
    auto* contrail = engine::SceneObject::Create("Contrail")->AddComponent<Contrail>();
    // One value above the range, one below it and one inside, which must pass through unchanged.
    for (const auto& [given, kept] : {std::pair{1.7f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.4f, 0.4f}})
    {
        contrail->SetOpacity(given);
        EXPECT_FLOAT_EQ(contrail->GetOpacity(), kept) << given;
    }
}

} // namespace
