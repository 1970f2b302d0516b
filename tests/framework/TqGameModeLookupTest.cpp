/*
 * Checks which mode the active game is said to run. The answer comes from a replaceable lookup
 * function: the tests put one in, ask about the active game, and put the former one back.
 */
#include "framework/TqGameModeLookup.h"

#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using namespace Tq_GameplayFramework;

// Holds None as well, so that "no mode runs" can be told apart from "the mode None runs".
constexpr eSnowboardGameMode EVERY_MODE[] = {eSnowboardGameMode::Freestyle, eSnowboardGameMode::BigAir,
                                             eSnowboardGameMode::Halfpipe,  eSnowboardGameMode::Boardercross,
                                             eSnowboardGameMode::Any,       eSnowboardGameMode::Tutorial,
                                             eSnowboardGameMode::None};

// Ignores its argument, so a Halfpipe answer can only have come from this function.
std::optional<eSnowboardGameMode> AlwaysHalfpipe(const TqGame& /*aGame*/)
{
    return eSnowboardGameMode::Halfpipe;
}

class TqGameModeLookupTest : public ::testing::Test
{
protected:
    // A rules object of the framework's own kind, inert, made the world's active game.
    TqGame* ActivatePlainGame()
    {
        engine::SceneObject* object = engine::SceneObject::Create("Rules");
        // Switched off before the component is added, so the rules object does not start a game of
        // its own.
        object->SetActive(false);
        auto* game = object->AddComponent<TqGame>();
        TqWorldInfo::Instance()->setActiveGame(game);
        return game;
    }

    static void ExpectNoActiveMode()
    {
        for (const eSnowboardGameMode mode : EVERY_MODE)
        {
            // The mode's name goes into the message, since the loop would otherwise not show which
            // one failed.
            EXPECT_FALSE(TqGameModeLookup::IsActiveGameMode(mode))
                << engine::EnumOf<eSnowboardGameMode>().NameOf(engine::EnumInfo::ToInt(mode));
        }
    }

    test::TestWorld world;
};

// Having no active game and having a plain TqGame give the same result: an empty optional, which
// matches no mode.
TEST_F(TqGameModeLookupTest, OnlyTheGamesOwnRulesRunAModeNotEvenNoneOtherwise)
{
    EXPECT_EQ(TqGameModeLookup::ModeOf(nullptr), std::nullopt);
    ExpectNoActiveMode();

    const TqGame* game = ActivatePlainGame();
    EXPECT_EQ(TqGameModeLookup::ModeOf(game), std::nullopt) << "the framework's rules object runs no mode";
    ExpectNoActiveMode();
}

TEST_F(TqGameModeLookupTest, TheActiveGameIsAskedThroughTheFilledLookupAndAnUnfilledOneRunsNoMode)
{
    // Fill returns the lookup it replaces. It is kept because the setting is static and reaches
    // beyond this fixture.
    const TqGameModeLookup::Lookup filled = TqGameModeLookup::Fill(&AlwaysHalfpipe);
    const TqGame* game = ActivatePlainGame();
    EXPECT_EQ(TqGameModeLookup::ModeOf(game), eSnowboardGameMode::Halfpipe);
    EXPECT_TRUE(TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode::Halfpipe));
    EXPECT_FALSE(TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode::None));

    TqGameModeLookup::Fill(nullptr);
    EXPECT_EQ(TqGameModeLookup::ModeOf(game), std::nullopt);
    ExpectNoActiveMode();
    // Puts the former lookup back, so that later tests do not meet the unfilled one.
    TqGameModeLookup::Fill(filled);
}

} // namespace
