/*
 * Walks the shipped game database and loads each mesh and texture path that its riders, outfits
 * and boards give, so a path with no resource behind it fails with its name in the message. The
 * assets root has to be set and the render resource list registered before the first load.
 */
#include "engine/render/Mesh.h"
#include "engine/render/RenderResourceList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

#include "content/SnowboardGameDatabase.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

void ExpectMesh(const std::string& aPath)
{
    EXPECT_NE(engine::Resources::Load<engine::Mesh>(aPath), nullptr) << aPath;
}

void ExpectTexture(const std::string& aPath)
{
    EXPECT_NE(engine::Resources::Load<engine::Texture2D>(aPath), nullptr) << aPath;
}

TEST(RenderResources, EveryRiderOutfitAndBoardPathOfTheShippedDatabaseResolves)
{
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
    ASSERT_GT(engine::RenderResourceList::Register(), 0);
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    ASSERT_NE(database, nullptr);
    // Without these two checks an empty list would skip its loop and the test would pass having
    // loaded nothing.
    ASSERT_FALSE(database->CharacterDefinitions.empty());
    ASSERT_FALSE(database->BoardDefinitions.empty());

    for (const SnowboardCharacterDefinition& rider : database->CharacterDefinitions)
    {
        ExpectMesh(rider.MeshPath());
        for (const SnowboardOutfitDefinition& outfit : rider.Outfits())
        {
            ExpectTexture(outfit.TexturePath());
        }
    }
    for (const SnowboardBoardDefinition& board : database->BoardDefinitions)
    {
        ExpectMesh(board.MeshPathUI());
        // The in-game mesh path depends on a flag, so both results are loaded.
        ExpectMesh(board.GetMeshPathGame(false));
        ExpectMesh(board.GetMeshPathGame(true));
        ExpectTexture(board.TexturePath());
    }
    // Loads that return an object can still have logged a problem, so the list must not have
    // reported an error either.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "RenderResourceList"), 0) << world.Logs().Dump();
}

} // namespace
