/*
 * Checks a spawn point component inside a TestWorld: the roles it takes from its object's name,
 * its velocity, and the static lists of points that follow enabling and disabling. The world is
 * built first in each test, since the points are created as components of scene objects.
 */
#include "framework_later/TqSpawnPoint.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Value.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "LaterRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TqGameplay::TqSpawnPoint;

// Roles taken from the object's name: case-sensitive marks that only ever set a role.
TEST(LaterSpawnPoint, RolesFromTheName)
{
    test::TestWorld world;
    struct Case
    {
        std::string name;
        bool single;
        bool first;
        bool second;
    };
    // The word "start" alone does not make a single player spawn: "start_mp1" holds it and is
    // expected to be the first multiplayer point only.
    const std::vector<Case> cases = {
        {"start_A", true, false, false},
        {"start_mp1", false, true, false},
        {"mp2_start", false, false, true},
        {"Start", false, false, false},
    };
    for (const Case& c : cases)
    {
        const TqSpawnPoint* point = engine::SceneObject::Create(c.name)->AddComponent<TqSpawnPoint>();
        EXPECT_EQ(point->IsSinglePlayerSpawn(), c.single) << c.name;
        EXPECT_EQ(point->IsMultiplayerSpawn1(), c.first) << c.name;
        EXPECT_EQ(point->IsMultiplayerSpawn2(), c.second) << c.name;
    }
}

TEST(LaterSpawnPoint, ListsTheEnabledPointsAndHandsOutItsVelocity)
{
    test::TestWorld world;
    TqSpawnPoint* first = engine::SceneObject::Create("a")->AddComponent<TqSpawnPoint>();
    TqSpawnPoint* second = engine::SceneObject::Create("b")->AddComponent<TqSpawnPoint>();
    second->SetIsInitialSpawn(true);
    // The single number becomes a vector along z, so 10.0 reads back as (0, 0, 10).
    laterrun::SetField(*first, "forwardVelocity", engine::Value(10.0));
    EXPECT_EQ(first->GetSpawnInfo().Velocity, engine::Vector3(0, 0, 10));

    first->SetEnabled(false);
    EXPECT_EQ(TqSpawnPoint::GetAllSpawnpoints(), std::vector<TqSpawnPoint*>{second});
    first->SetEnabled(true);
    // Enabling again appends at the end, so the point created first now comes last.
    EXPECT_EQ(TqSpawnPoint::GetAllSpawnpoints(), (std::vector<TqSpawnPoint*>{second, first}));
    EXPECT_EQ(TqSpawnPoint::GetAllInitialSpawnpoints(), std::vector<TqSpawnPoint*>{second});
    EXPECT_EQ(TqSpawnPoint::DefaultSpawn().Rotation.w, 1.0f);
}

} // namespace
