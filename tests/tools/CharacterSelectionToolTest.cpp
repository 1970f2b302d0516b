/*
 * Checks that the character selection tool writes the chosen rider, board, outfit and upgrade
 * stats into the player's profile. StartWithTool begins a live run, adds the tool with its presets
 * and steps one frame, in which the tool's start applies them. Later choices are applied by
 * calling SetupSelectedPlayer directly. The last test loads the tool's own scene instead and
 * supplies the player itself. Expected values are looked up in the game database by position, so
 * they follow the content's IDs and maxima.
 */
#include "tools/CharacterSelectionTool.h"

#include "engine/audio/AudioClipList.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rules/CourseRunFixture.h"
#include "tools/RideSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Preset = CharacterSelectionTool::CharacterPresets;
using Board = CharacterSelectionTool::BoardPresets;

constexpr float TOLERANCE = 1e-5f;

class CharacterSelectionToolTest : public test::CourseRunFixture
{
protected:
    // A live run's rider, with the tool beside it; the tool's start sets it up next frame.
    CharacterSelectionTool* StartWithTool(Preset aPreset, Board aBoard)
    {
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value, so a
        // failed start comes back as null and the tests assert on that.
        if (!Start("SnowboardFreestyleGame", Track("Freestyle", "")))
        {
            return nullptr;
        }
        RideOff();
        auto* tool = engine::SceneObject::Create("CharacterSelectionTool")->AddComponent<CharacterSelectionTool>();
        // Both choices must be made before the step below, because the tool reads them during that
        // frame.
        tool->SelectedCharacter = aPreset;
        tool->SelectedBoard = aBoard;
        world.Step();
        return tool;
    }

    // Positions count from 0, and at() throws for one past the list, which fails the test instead
    // of reading beyond the end.
    static const SnowboardCharacterDefinition& Rider(std::size_t aPosition)
    {
        return SnowboardGameDatabase::Instance()->CharacterDefinitions.at(aPosition);
    }
    static const std::string& BoardId(std::size_t aPosition)
    {
        return SnowboardGameDatabase::Instance()->BoardDefinitions.at(aPosition).ID();
    }
};

} // namespace

TEST_F(CharacterSelectionToolTest, OnStartItWarnsFillsThePresetsAndSetsUpThePossessedRider)
{
    CharacterSelectionTool* tool = StartWithTool(Preset::Rider3HalfUpgraded, Board::Anarchy);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(
        world.Logs().Contains("Character testing tool currently active, please remove with final scene commit!"));
    EXPECT_EQ(tool->EditorPawn.Get(), RideSession::FindRider());
    EXPECT_NE(tool->EditorController.Get(), nullptr);

    // The content holds 9 riders and 23 boards: the fourth rider's position is missing, and
    // the boards past the list take its last one.
    EXPECT_EQ(tool->Characters.size(), 9u);
    EXPECT_TRUE(world.Logs().Contains("the preset BaseGuest is left out"));
    ASSERT_EQ(tool->Boards.size(), 7u);
    EXPECT_EQ(tool->Boards.at("Anarchy")->ID(), BoardId(19));
    // The 23 boards have positions 0 to 22, so presets that point further all end up on 22.
    for (const char* name : {"Shredder", "Displaced", "AshesToAshes"})
    {
        EXPECT_EQ(tool->Boards.at(name)->ID(), BoardId(22)) << name;
    }

    const SnowboardCharacterDefinition& lucas = Rider(4);
    EXPECT_EQ(profile->GetCurrentCharacterID(), lucas.ID());
    EXPECT_EQ(profile->GetCurrentBoardID(), BoardId(19));
    const SnowboardCharacterProgress& progress = profile->GetCharacterProgress(lucas.ID());
    EXPECT_EQ(progress.outfitIndex, 1) << "outfit 2 is past the rider's two outfits: the last one";
    // Half upgraded means a quarter of the maximum, not half: a maximum of 40 would give 10.
    EXPECT_NEAR(progress.balanceUpgradeStat, 0.25f * lucas.MaxBalance(), TOLERANCE);
    EXPECT_NEAR(progress.speedUpgradeStat, 0.25f * lucas.MaxSpeed(), TOLERANCE);
    EXPECT_NEAR(progress.jumpUpgradeStat, 0.25f * lucas.MaxOllie(), TOLERANCE);
    EXPECT_NEAR(progress.spinUpgradeStat, 0.25f * lucas.MaxSpin(), TOLERANCE);
}

TEST_F(CharacterSelectionToolTest, EachStageSetsItsOutfitAndStatsAndTheBaseOnlyTheRiderAndBoard)
{
    CharacterSelectionTool* tool = StartWithTool(Preset::Rider1Base, Board::Flow);
    ASSERT_NE(tool, nullptr);
    // Each case names a preset pair and the database positions it must lead to; the share is
    // multiplied by the rider's maxima.
    struct Case
    {
        Preset preset;
        Board board;
        std::size_t rider;
        std::size_t boardPosition;
        float share; // of the maxima; 0: the stats are left as they were
    };
    const Case CASES[] = {
        {Preset::Rider2Upgraded, Board::Quillon, 8, 22, 1.0f},
        {Preset::Rider3Base, Board::Flow, 4, 0, 0.0f},
        {Preset::Rider1HalfUpgraded, Board::ExtremeRide, 0, 22, 0.25f},
    };
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(CharacterSelectionTool::CharacterPresetName(c.preset));
        const SnowboardCharacterDefinition& rider = Rider(c.rider);
        // This is a copy, since the setup below changes the stored progress and a reference would
        // show the new values on both sides of the comparison.
        const SnowboardCharacterProgress before = profile->GetCharacterProgress(rider.ID());
        tool->SelectedCharacter = c.preset;
        tool->SelectedBoard = c.board;
        tool->SetupSelectedPlayer();
        EXPECT_EQ(profile->GetCurrentCharacterID(), rider.ID());
        EXPECT_EQ(profile->GetCurrentBoardID(), BoardId(c.boardPosition));
        const SnowboardCharacterProgress& after = profile->GetCharacterProgress(rider.ID());
        // A base preset changes the rider and the board but leaves outfit and stats alone, so they
        // are compared with the copy and the upgrade checks are skipped.
        if (c.share == 0.0f)
        {
            EXPECT_EQ(after.outfitIndex, before.outfitIndex);
            EXPECT_EQ(after.speedUpgradeStat, before.speedUpgradeStat);
            continue;
        }
        EXPECT_EQ(after.outfitIndex, 1);
        EXPECT_NEAR(after.speedUpgradeStat, c.share * rider.MaxSpeed(), TOLERANCE);
        EXPECT_NEAR(after.spinUpgradeStat, c.share * rider.MaxSpin(), TOLERANCE);
    }
}

TEST_F(CharacterSelectionToolTest, TheToolsSceneSpawnsItsRiderAndSetsItUp)
{
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    auto made = std::make_unique<SnowboardPlayerProfile>();
    made->Reset();
    // The plain pointer is taken before the move hands the profile to the player info, which owns
    // it from then on.
    profile = made.get();
    Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<SnowboardPlayerInfo>("Rider", false, false, false, std::move(made)));
    // The player has to be there before the scene loads, as the tool in it writes to that player's
    // profile.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("character_tool"));
    world.Step(3);
    ASSERT_NE(RideSession::FindRider(), nullptr);
    // The scene asks for the third rider half upgraded, on Anarchy.
    EXPECT_EQ(profile->GetCurrentCharacterID(), Rider(4).ID());
    EXPECT_EQ(profile->GetCurrentBoardID(), BoardId(19));
    EXPECT_EQ(profile->GetCharacterProgress(Rider(4).ID()).outfitIndex, 1);
}
