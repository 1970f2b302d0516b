/*
 * Checks how a spawn point takes its roles, reports its pose and launch velocity, and enters and
 * leaves the shared list of enabled points. The tests either add the component to an active
 * object, which enables it at once, or to an inactive one, which leaves time to set fields first.
 * Several compare the whole static list, so points of an earlier test must be gone from it by
 * then.
 */
#include "framework/TqSpawnPoint.h"

#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/Value.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tq_GameplayFramework;

namespace
{

constexpr float FORWARD_SPEED = 5.0f;
// Turning by 90 degrees can leave small rounding errors, so velocities are compared by distance;
// position and rotation are compared exactly.
constexpr float VECTOR_TOLERANCE = 1e-5f;

TqSpawnPoint* MakePoint(const std::string& aName)
{
    return engine::SceneObject::Create(aName)->AddComponent<TqSpawnPoint>();
}

// Sets an editor field of a point that is not yet enabled, as a scene file would.
void SetEditorField(TqSpawnPoint& aPoint, const char* aField, const engine::Value& aValue)
{
    const engine::ClassInfo& info = TqSpawnPoint::StaticClass();
    // A fatal failure here returns from this helper, not from the calling test.
    ASSERT_TRUE(info.SetValue(&aPoint, *info.FindField(aField), aValue));
}

TqSpawnPoint* MakeDisabledPoint(const std::string& aName)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    // Must come before AddComponent, or the point would be enabled before its fields are set.
    object->SetActive(false);
    return object->AddComponent<TqSpawnPoint>();
}

struct RoleCase
{
    const char* name;
    bool single;
    bool mp1;
    bool mp2;
};

// In these names "start" gives the single-player role unless "mp" is present too, so start_mp1 is
// a multiplayer point and start_mp has no role at all. mp1_mp2 shows that a point can hold both
// multiplayer roles.
constexpr RoleCase ROLE_CASES[] = {
    {"start", true, false, false},  {"player_start_01", true, false, false}, {"start_mp1", false, true, false},
    {"mp2", false, false, true},    {"Start", false, false, false},          {"start_mp", false, false, false},
    {"mp1_mp2", false, true, true}, {"marker", false, false, false},
};

TEST(TqSpawnPoint, TakesItsRolesFromItsNameCaseSensitively)
{
    test::TestWorld world;
    for (const RoleCase& c : ROLE_CASES)
    {
        SCOPED_TRACE(c.name);
        const TqSpawnPoint* point = MakePoint(c.name);
        EXPECT_EQ(point->IsSinglePlayerSpawn(), c.single);
        EXPECT_EQ(point->IsMultiplayerSpawn1(), c.mp1);
        EXPECT_EQ(point->IsMultiplayerSpawn2(), c.mp2);
    }
}

TEST(TqSpawnPoint, KeepsARoleSetInTheEditorWhateverItsName)
{
    test::TestWorld world;
    TqSpawnPoint* point = MakeDisabledPoint("Marker");
    SetEditorField(*point, "isSinglePlayerSpawn", engine::Value(true));

    // Reading the name at this moment may add a role but must not clear one; Marker names none.
    point->GetSceneObject().SetActive(true);

    EXPECT_TRUE(point->IsSinglePlayerSpawn());
}

TEST(TqSpawnPoint, DefaultSpawnIsTheOriginWithTheIdentityRotation)
{
    const TqSpawnInfo spawn = TqSpawnPoint::DefaultSpawn();

    EXPECT_EQ(spawn.Position, engine::Vector3::Zero());
    EXPECT_EQ(spawn.Rotation, engine::Quaternion::Identity());
    EXPECT_EQ(spawn.Velocity, engine::Vector3::Zero());
}

TEST(TqSpawnPoint, SpawnInfoGivesThePoseAndTheForwardVelocity)
{
    test::TestWorld world;
    struct FacingCase
    {
        float yawDegrees;
        engine::Vector3 velocity;
    };
    // Forward is the z axis, so yaw 0 gives (0, 0, 5); a yaw of 90 degrees turns it to (5, 0, 0).
    const FacingCase cases[] = {{0.0f, {0.0f, 0.0f, FORWARD_SPEED}}, {90.0f, {FORWARD_SPEED, 0.0f, 0.0f}}};
    for (const FacingCase& c : cases)
    {
        SCOPED_TRACE(c.yawDegrees);
        TqSpawnPoint* point = MakeDisabledPoint("Point");
        SetEditorField(*point, "forwardVelocity", engine::Value(FORWARD_SPEED));
        const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, c.yawDegrees, 0.0f);
        point->GetTransform().SetPositionAndRotation(engine::Vector3(1.0f, 2.0f, 3.0f), facing);

        // The point is still inactive: its pose and speed can be asked without enabling it.
        const TqSpawnInfo spawn = point->GetSpawnInfo();

        EXPECT_EQ(spawn.Position, engine::Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(spawn.Rotation, facing);
        EXPECT_NEAR(engine::Vector3::Distance(spawn.Velocity, c.velocity), 0.0f, VECTOR_TOLERANCE);
    }
}

TEST(TqSpawnPoint, ListsEnabledPointsInEnablingOrder)
{
    test::TestWorld world;
    TqSpawnPoint* first = MakePoint("A");
    TqSpawnPoint* second = MakePoint("B");
    TqSpawnPoint* third = MakePoint("C");

    second->SetEnabled(false);
    EXPECT_EQ(TqSpawnPoint::GetAllSpawnpoints(), (std::vector<TqSpawnPoint*>{first, third}));

    // Enabling again appends, so B goes behind C instead of back to its old place.
    second->SetEnabled(true);
    EXPECT_EQ(TqSpawnPoint::GetAllSpawnpoints(), (std::vector<TqSpawnPoint*>{first, third, second}));
}

TEST(TqSpawnPoint, InitialSpawnpointsAreTheEnabledInitialOnes)
{
    test::TestWorld world;
    MakePoint("Plain");
    TqSpawnPoint* initial = MakeDisabledPoint("Initial");
    initial->SetIsInitialSpawn(true);
    initial->GetSceneObject().SetActive(true);

    EXPECT_EQ(TqSpawnPoint::GetAllInitialSpawnpoints(), std::vector<TqSpawnPoint*>{initial});
}

TEST(TqSpawnPoint, HidesItsMarkerWhenEnabled)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Marker");
    // The mesh must be there before the spawn point is added, since adding the point to an active
    // object hides the mesh at once.
    auto* marker = object->AddComponent<engine::MeshRenderer>();

    object->AddComponent<TqSpawnPoint>();

    EXPECT_FALSE(marker->IsEnabled());
}

TEST(TqSpawnPoint, NoEnabledPointGivesAnEmptyList)
{
    test::TestWorld world;
    MakePoint("Gone")->SetEnabled(false);

    EXPECT_TRUE(TqSpawnPoint::GetAllSpawnpoints().empty());
}

} // namespace
