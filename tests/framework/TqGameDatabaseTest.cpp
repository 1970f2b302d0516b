/*
 * Checks that a game mode template is found through the registered database by its exact object
 * name.
 */
#include "framework/TqGameDatabase.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Tq_GameplayFramework::TqGame;
using Tq_GameplayFramework::TqGameDatabase;

class TqGameDatabaseTest : public ::testing::Test
{
protected:
    // Builds the template in the template scene and lists it in the database. The name given to
    // the object is the one the lookup compares.
    TqGame* AddTemplate(TqGameDatabase& aDatabase, const char* aName)
    {
        engine::Engine& engine = world.Engine();
        auto* gameTemplate = engine.CreateObject(aName, &engine.GetTemplateScene())->AddComponent<TqGame>();
        aDatabase.GameModeTemplates.emplace_back(gameTemplate);
        return gameTemplate;
    }

    test::TestWorld world;
};

// Two templates share a name, so only the address shows which one was found: the one listed first.
TEST_F(TqGameDatabaseTest, TemplateIsFoundByItsExactNameAndTheFirstOfTwinsWins)
{
    auto database = std::make_unique<TqGameDatabase>();
    TqGame* freestyle = AddTemplate(*database, "FreestyleGame");
    AddTemplate(*database, "FreestyleGame");
    TqGame* race = AddTemplate(*database, "RaceGame");
    // The move hands the database over and leaves the local pointer empty, so the templates have
    // to be added before this.
    engine::Resources::Register(TqGameDatabase::RESOURCE_NAME, std::move(database));

    EXPECT_EQ(TqGameDatabase::GetGameModeTemplateByName("FreestyleGame"), freestyle);
    EXPECT_EQ(TqGameDatabase::GetGameModeTemplateByName("RaceGame"), race);
    // Neither a difference in case nor a mere beginning of the name counts as a match. The answer
    // is then null.
    EXPECT_EQ(TqGameDatabase::GetGameModeTemplateByName("racegame"), nullptr);
    EXPECT_EQ(TqGameDatabase::GetGameModeTemplateByName("Race"), nullptr);
}

} // namespace
