/*
 * Checks which level objects stay switched on around riders. Each test fills the level with a row
 * of boxes through AddRecords, adds one or more cullers, and calls InitColliders on one of them,
 * which makes the first selection for all. After that, moving a rider and stepping the world
 * updates the selection. The active flags of the boxes show the result, and the culler's static
 * state shows whether it is initialised or blocked.
 */
#include "presentation/SnowboardCollisionCuller.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "rules/SnowboardLevelInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using engine::SceneObject;
using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// A level of boxes one metre apart along x, each a little higher than the last (height
// order is list order), and a culler on its own object standing in for a rider.
class CollisionCullerTest : public ::testing::Test
{
protected:
    // Low is the level behind the numbers in most tests: up to 32 records per rider, within 20 m.
    void SetUp() override
    {
        TqQualitySettings::SetEffectsQuality(eQualityLevel::Low);
        level = SceneObject::Create("LevelInfo")->AddComponent<SnowboardLevelInfo>();
    }

    // Call it once per test and before InitColliders. Box names, heights and lookup entries all
    // start from 0, so a second call would break the match between an index in boxes and the
    // record it stands for.
    void AddRecords(int aCount, float aSpacing = 1.0f)
    {
        for (int i = 0; i < aCount; ++i)
        {
            SceneObject* box = SceneObject::Create("Box" + std::to_string(i));
            const Vector3 centre(static_cast<float>(i) * aSpacing, static_cast<float>(i) * 0.01f, 0.0f);
            box->GetTransform().SetPosition(centre);
            box->AddComponent<engine::BoxCollider>();
            // The bounds are 1 m on each side, so a box reaches 0.5 m from its centre along x.
            level->collisionCullingData.emplace_back(box, engine::Bounds(centre, Vector3(1.0f, 1.0f, 1.0f)));
            boxes.push_back(box);
        }
        // One slice per record: each starts its search at its own record.
        level->collisionCullingDataLookup.clear();
        for (int i = 0; i < aCount; ++i)
        {
            level->collisionCullingDataLookup.push_back(i);
        }
    }

    // Adding the culler selects nothing yet; that waits for InitColliders.
    SnowboardCollisionCuller* AddCuller(Vector3 aAt)
    {
        SceneObject* rider = SceneObject::Create("Rider");
        rider->GetTransform().SetPosition(aAt);
        return rider->AddComponent<SnowboardCollisionCuller>();
    }

    // Moves the rider without a step, so several riders can be placed before the world runs.
    static void MoveTo(SnowboardCollisionCuller* aCuller, Vector3 aAt) { aCuller->GetTransform().SetPosition(aAt); }

    int ActiveCount() const
    {
        int count = 0;
        for (const SceneObject* box : boxes)
        {
            // Counts the boxes' own active flags, independently of the culler's static
            // ActiveCount, so that the two can be compared.
            count += box->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }

    bool Active(int aIndex) const { return boxes[static_cast<std::size_t>(aIndex)]->IsActiveSelf(); }

    test::TestWorld world;
    SnowboardLevelInfo* level = nullptr;
    std::vector<SceneObject*> boxes;
};

TEST_F(CollisionCullerTest, InitKeepsOnlyTheObjectsNearTheRiderAndUpdatesEveryTwoAndAHalfMetres)
{
    AddRecords(100);
    // The height 0.1 matches record 10, where the search starts. Box 27 is 17 - 0.5 = 16.5 m away,
    // inside the 20 m radius, so its being off is due to the range.
    SnowboardCollisionCuller* culler = AddCuller({10.0f, 0.1f, 0.0f});
    culler->InitColliders();
    EXPECT_TRUE(SnowboardCollisionCuller::IsInit());
    EXPECT_TRUE(Active(10)) << "the start record";
    EXPECT_TRUE(Active(0));
    EXPECT_TRUE(Active(26)) << "the start, the ten below it and sixteen above";
    EXPECT_FALSE(Active(27)) << "near enough, but past the lookup range";
    EXPECT_FALSE(Active(99));

    MoveTo(culler, {12.4f, 0.12f, 0.0f});
    world.Step();
    EXPECT_FALSE(Active(27)) << "2.4 m of travel changes nothing";
    // Just 0.1 m from the previous position but 2.5 m from where the last selection was made,
    // which is the distance that counts. Record 12 is now the start, and 12 + 16 = 28.
    MoveTo(culler, {12.5f, 0.12f, 0.0f});
    world.Step();
    EXPECT_TRUE(Active(28)) << "at 2.5 m the selection moves with the rider";
}

TEST_F(CollisionCullerTest, TheStartRecordIsOnHoweverFarAndTheLookupIsClampedAtBothEnds)
{
    AddRecords(10, 100.0f);
    // Some 500 m from every box, so none is within the radius and the one left on is the start
    // record.
    SnowboardCollisionCuller* culler = AddCuller({0.0f, -50.0f, 500.0f});
    culler->InitColliders();
    // Heights run from 0 to 0.09, so -50 and 50 lie far outside on either side and must give the
    // first and last index, not one out of bounds.
    EXPECT_EQ(culler->GetCollisionLookupIndexAt(-50.0f), 0);
    EXPECT_EQ(culler->GetCollisionLookupIndexAt(50.0f), 9);
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_TRUE(Active(0)) << "below the lowest record the first slice starts the search";
}

TEST_F(CollisionCullerTest, TwoRidersKeepTheUnionOfTheirSelections)
{
    AddRecords(200);
    SnowboardCollisionCuller* first = AddCuller({10.0f, 0.1f, 0.0f});
    SnowboardCollisionCuller* second = AddCuller({150.0f, 1.5f, 0.0f});
    // Called on one culler, yet the second rider's objects are selected as well.
    first->InitColliders();
    EXPECT_TRUE(Active(10));
    EXPECT_TRUE(Active(150));
    MoveTo(second, {160.0f, 1.6f, 0.0f});
    world.Step();
    EXPECT_TRUE(Active(10)) << "the other rider's objects stay on";
    // Box 175 was out of reach at 150, where the selection ended at 166; at 160 it ends at 176.
    EXPECT_TRUE(Active(175));
    EXPECT_FALSE(Active(100));
}

// Each rider at x selects records x - 15 to x + 16 (low quality, boxes at height x / 100).
TEST_F(CollisionCullerTest, RidersFarApartEachKeepTheirNearbyObjectsOnAsTheyTakeTurnsToMove)
{
    AddRecords(300);
    SnowboardCollisionCuller* first = AddCuller({10.0f, 0.1f, 0.0f});
    SnowboardCollisionCuller* second = AddCuller({200.0f, 2.0f, 0.0f});
    first->InitColliders();
    const auto at = [](int aX) { return Vector3(static_cast<float>(aX), static_cast<float>(aX) * 0.01f, 0.0f); };
    // Each round moves a rider by at least 3 m, more than the 2.5 m that triggers a new selection.
    // Both ranges stay inside the 300 records, from 1 to 240, so neither is cut short.
    for (int x = 16; x <= 34; x += 3)
    {
        MoveTo(first, at(x));
        world.Step();
        MoveTo(second, at(x + 190));
        world.Step();
        EXPECT_TRUE(Active(x - 15) && Active(x + 16)) << x;
        EXPECT_TRUE(Active(x + 175) && Active(x + 206)) << x;
        // 32 records for each rider with no overlap; a higher count would mean that objects left
        // behind were not switched off.
        EXPECT_EQ(ActiveCount(), 64) << x;
        EXPECT_EQ(SnowboardCollisionCuller::ActiveCount(), 64u) << x;
    }
    // The second rider was at 224. Its objects go off when the first rider next selects, leaving
    // 37 - 15 = 22 to 37 + 16 = 53.
    second->GetSceneObject().SetActive(false);
    MoveTo(first, at(37));
    world.Step();
    EXPECT_TRUE(Active(22) && Active(53));
    EXPECT_FALSE(Active(224)) << "a rider that left holds nothing";
    EXPECT_EQ(ActiveCount(), 32);
}

TEST_F(CollisionCullerTest, ARiderLeavingAnotherKeepsWhatTheOtherStillNeedsOn)
{
    AddRecords(300);
    SnowboardCollisionCuller* staying = AddCuller({100.0f, 1.0f, 0.0f});
    SnowboardCollisionCuller* leaving = AddCuller({100.0f, 1.0f, 0.0f});
    staying->InitColliders();
    // Both riders held records 85 to 116. The one that leaves may not switch them off, so the
    // total becomes 32 there plus 32 around 200.
    MoveTo(leaving, {200.0f, 2.0f, 0.0f});
    world.Step();
    for (int i = 85; i <= 116; ++i)
    {
        EXPECT_TRUE(Active(i)) << i;
    }
    EXPECT_TRUE(Active(200));
    EXPECT_EQ(ActiveCount(), 64);
}

TEST_F(CollisionCullerTest, ABlockSwitchesEverythingOnForThreeSecondsThenSelectsAgain)
{
    AddRecords(100);
    SnowboardCollisionCuller* culler = AddCuller({10.0f, 0.1f, 0.0f});
    culler->InitColliders();
    SnowboardCollisionCuller::Block();
    EXPECT_TRUE(SnowboardCollisionCuller::IsBlocked());
    EXPECT_EQ(ActiveCount(), 100);
    // The rider moves during the block, so the selection made afterwards has to use the new
    // position and not the one from before.
    MoveTo(culler, {50.0f, 0.5f, 0.0f});
    world.Step(static_cast<int>(2.9f / 0.02f));
    EXPECT_EQ(ActiveCount(), 100) << "whatever the rider does meanwhile";
    // Another 0.2 s takes the block past its 3 s. The selection around 50 is records 35 to 66,
    // which is 32 boxes.
    world.Step(10);
    EXPECT_FALSE(SnowboardCollisionCuller::IsBlocked());
    EXPECT_TRUE(Active(50));
    EXPECT_FALSE(Active(0));
    EXPECT_LT(ActiveCount(), 50);
}

// Half a metre apart, more records lie within the radius than the range allows: the
// selection holds 2 x (range + 1) records, all within the radius.
class CollisionCullerQualityTest : public CollisionCullerTest,
                                   public ::testing::WithParamInterface<std::tuple<eQualityLevel, int, float>>
{
};

TEST_P(CollisionCullerQualityTest, TheEffectsQualityPicksTheRangeAndTheRadius)
{
    const auto [quality, most, within] = GetParam();
    // Overrides the Low from SetUp, and comes before InitColliders so that the first selection
    // uses it.
    TqQualitySettings::SetEffectsQuality(quality);
    AddRecords(400, 0.5f);
    SnowboardCollisionCuller* culler = AddCuller({100.0f, 2.0f, 0.0f});
    culler->InitColliders();
    EXPECT_EQ(ActiveCount(), most);
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        // Distance along x from the rider at 100 to the near face of box i: the centre is at i x
        // 0.5 and the face 0.5 m closer. Box 216 gives 108 - 100 - 0.5 = 7.5. Boxes that are off
        // pass whatever their gap.
        const float gap = std::abs(static_cast<float>(i) * 0.5f - 100.0f) - 0.5f;
        EXPECT_TRUE(!boxes[i]->IsActiveSelf() || gap <= within) << i;
    }
}

// The counts follow from the range: 2 x (15 + 1) = 32 and 2 x (50 + 1) = 102.
INSTANTIATE_TEST_SUITE_P(LowAndMedium, CollisionCullerQualityTest,
                         ::testing::Values(std::tuple(eQualityLevel::Low, 32, 20.0f),
                                           std::tuple(eQualityLevel::Med, 102, 50.0f)));

TEST_F(CollisionCullerTest, WithoutRecordsTheCullerWarnsAndRemovesItselfAndEverythingStaysOn)
{
    SnowboardCollisionCuller* culler = AddCuller({0.0f, 0.0f, 0.0f});
    // Taken while the culler still exists: it removes itself, and its pointer must not be used
    // after the step.
    SceneObject& rider = culler->GetSceneObject();
    culler->InitColliders();
    world.Step();
    EXPECT_EQ(world.Logs().Count("Collision culling data is empty!"), 1);
    EXPECT_EQ(rider.GetComponent<SnowboardCollisionCuller>(), nullptr);
    EXPECT_FALSE(SnowboardCollisionCuller::IsInit());
}

TEST_F(CollisionCullerTest, ABlockWithNoCullerEndsWithItsTime)
{
    SnowboardCollisionCuller::Block();
    // Two extra frames cover the rounding down in the cast and in the summed frame times. With no
    // culler in the scene, the block has to run out by itself.
    world.Step(static_cast<int>(SnowboardCollisionCuller::blockDuration / 0.02f) + 2);
    EXPECT_FALSE(SnowboardCollisionCuller::IsBlocked());
}

} // namespace
