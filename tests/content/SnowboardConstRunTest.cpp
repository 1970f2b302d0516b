/*
 * Runs the parts of SnowboardConst that need a live world: bundle experience lookup, sound fades,
 * the announcement of the next track, scene analytics names and menu layouts. The fixture adds a
 * profile and freestyle mode, and its helpers write objectives and a two-track database for the
 * unlock tests. Much of the state is static, so the fixture puts back the values its tests change.
 * Bundle and layout checks use plain tests that read the shipped data instead of written
 * resources.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "ContentProbe.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardMenuHelper.h"
#include "platform/PluginDatabase.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace
{

using content_test::ContentFixture;

class SnowboardConstRunTest : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Matches the type of both tracks in WriteTwoTracks and the mode passed to
        // NextLevelUnlock.
        SnowboardConst::GAME_MODE = eSnowboardGameMode::Freestyle;
    }

    void TearDown() override
    {
        // These are process-wide statics, so a value left behind would leak into later tests in
        // the same run.
        SnowboardConst::GAME_MODE = eSnowboardGameMode::None;
        SnowboardConst::GLOBAL_SFX_VOLUME = 1.0f;
        SnowboardConst::fadeSoundState = eUISoundFadeState::None;
        SnowboardConst::DELTA_RATIO = 1.0f;
        ContentFixture::TearDown();
    }

    // Freestyle tracks A (order 0) and B (order 1, unlocked by A's five objectives).
    void WriteTwoTracks(const char* aNextUnlock = "progress_or_purchased")
    {
        std::string objectives;
        for (int index = 0; index < OBJECTIVES; ++index)
        {
            // Each objective has to exist as a resource before LoadDatabase runs, because the
            // database text refers to it by template path. Index 1 adds: , {"$template":
            // "Objectives/A1"}.
            WriteObjective(ObjectiveName(index));
            objectives +=
                std::string(index > 0 ? ", " : "") + R"({"$template": "Objectives/)" + ObjectiveName(index) + R"("})";
        }
        ASSERT_NE(LoadDatabase(R"({"LevelDefinitions": [
            {"id": "A", "order": 0, "type": "Freestyle", "unlockType": "free", "levelAchievements": [)" +
                               objectives + R"(]},
            {"id": "B", "order": 1, "type": "Freestyle", "unlockType": ")" +
                               aNextUnlock + R"("}]})"),
                  nullptr);
        // The next-level functions receive the profile and no track id, so the current track has
        // to be set to A for them to look at B as its successor.
        Profile().SetCurrentTrack("A");
    }

    void CompleteObjectives(int aCount)
    {
        for (int index = 0; index < OBJECTIVES; ++index)
        {
            // Writes all five flags, so a smaller count also clears earlier ones. A count of 3
            // sets A0 to A2 and leaves A3 and A4 locked.
            Objective(ObjectiveName(index))->unlocked = index < aCount;
        }
    }

    static std::string ObjectiveName(int aIndex) { return "A" + std::to_string(aIndex); }
    static constexpr int OBJECTIVES = 5;

    // Any live component can run the fades.
    static engine::Component& Host() { return SnowboardMenuHelper::Instance(); }
};

TEST(SnowboardConstBundles, ShippedBundlesGrantTheirExperienceAndOtherIdsNothing)
{
    test::TestWorld world;
    const PluginDatabase* plugins = PluginDatabase::Instance();
    ASSERT_NE(plugins, nullptr);
    // The first eight products grant experience. The last three are real products too, but the
    // lookup gives 0 for them, so 0 does not mean that a product is missing.
    const struct
    {
        IAPKeys::ProductKeys product;
        int experience;
    } cases[] = {
        {IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP, 10000},   {IAPKeys::ProductKeys::BUNDLE_HALL_OF_FAME_EXP, 500000},
        {IAPKeys::ProductKeys::BUNDLE_LEGEND_EXP, 225000},   {IAPKeys::ProductKeys::BUNDLE_MASTER_EXP, 75000},
        {IAPKeys::ProductKeys::BUNDLE_NOVICE_EXP, 16500},    {IAPKeys::ProductKeys::BUNDLE_POSEUR_EXP, 5000},
        {IAPKeys::ProductKeys::BUNDLE_PRO_EXP, 75000},       {IAPKeys::ProductKeys::BUNDLE_SEMI_PRO_EXP, 30000},
        {IAPKeys::ProductKeys::BUNDLE_DOUBLE_GEN_EXP, 0},    {IAPKeys::ProductKeys::BUNDLE_UNLIMITED_EXP, 0},
        {IAPKeys::ProductKeys::BUNDLE_UNLOCK_CHARACTERS, 0},
    };
    for (const auto& entry : cases)
    {
        const IAPDefinition* product = plugins->GetProductDefinition(entry.product);
        ASSERT_NE(product, nullptr) << engine::EnumName(entry.product);
        // The lookup takes the store id text, not the enum value, so the product definition is
        // fetched first.
        EXPECT_EQ(SnowboardConst::_s_int_f1(product->androidKeyLite), entry.experience)
            << engine::EnumName(entry.product);
    }
    EXPECT_EQ(SnowboardConst::_s_int_f1(""), 0);
    const std::string pro = plugins->GetProductDefinition(IAPKeys::ProductKeys::BUNDLE_PRO_EXP)->androidKeyLite;
    std::string upper = pro;
    // Changes the case of one letter to show that ids match case-sensitively. The id must end in a
    // lower-case letter, since toupper leaves other characters as they are and the text would
    // still match.
    upper.back() = static_cast<char>(std::toupper(upper.back()));
    EXPECT_EQ(SnowboardConst::_s_int_f1(upper), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
}

// The declared bundle ids are the shipped store ids, from the least experience up.
TEST(SnowboardConstBundles, TheEightDeclaredBundleIdsAreTheShippedOnesInRisingOrder)
{
    test::TestWorld world;
    ASSERT_NE(PluginDatabase::Instance(), nullptr);
    const std::string* ids[] = {&SnowboardConst::BUNDLE1, &SnowboardConst::BUNDLE2, &SnowboardConst::BUNDLE3,
                                &SnowboardConst::BUNDLE4, &SnowboardConst::BUNDLE5, &SnowboardConst::BUNDLE6,
                                &SnowboardConst::BUNDLE7, &SnowboardConst::BUNDLE8};
    int previous = 0;
    for (const std::string* id : ids)
    {
        const int experience = SnowboardConst::_s_int_f1(*id);
        // Equal neighbours are allowed because two bundles grant the same 75000. The separate
        // check above zero catches an unknown id, which would give 0 and pass this one if it came
        // first.
        EXPECT_GE(experience, previous) << *id;
        EXPECT_GT(experience, 0) << *id;
        previous = experience;
    }
}

TEST_F(SnowboardConstRunTest, FadeInRisesToTheProfilesLevelAndAFadeOutTakesOver)
{
    Profile().SetSfxLevel(AudioLevel::MEDIUM);
    engine::Component& host = Host();
    // Starts at full volume so that the 0.0 expected below shows the fade itself resetting the
    // volume, within StartCoroutine and before any world step.
    SnowboardConst::GLOBAL_SFX_VOLUME = 1.0f;
    host.StartCoroutine(SnowboardConst::VolumeFadeIn());
    EXPECT_EQ(SnowboardConst::fadeSoundState, eUISoundFadeState::FadeIn);
    EXPECT_EQ(SnowboardConst::GLOBAL_SFX_VOLUME, 0.0f);
    world.Step(10);
    const float rising = SnowboardConst::GLOBAL_SFX_VOLUME;
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 0.6f);
    world.Step(300);
    EXPECT_NEAR(SnowboardConst::GLOBAL_SFX_VOLUME, 0.6f, 0.005f);
    // The volume closes in on the target without passing it: after 310 steps it is within 0.005 of
    // 0.6 but still below it.
    EXPECT_LT(SnowboardConst::GLOBAL_SFX_VOLUME, 0.6f);
    EXPECT_EQ(Logs().Count(engine::LogType::Log, "fade in volume"), 1);

    host.StartCoroutine(SnowboardConst::VolumeFadeIn());
    world.Step(5);
    // Started while the fade in is still running. If both kept going, the fade in would hold the
    // volume up, so reaching zero shows that the newer fade has taken over through the shared
    // state.
    host.StartCoroutine(SnowboardConst::VolumeFadeOut());
    EXPECT_EQ(SnowboardConst::fadeSoundState, eUISoundFadeState::FadeOut);
    world.Step(300);
    EXPECT_NEAR(SnowboardConst::GLOBAL_SFX_VOLUME, 0.0f, 0.005f);
    EXPECT_EQ(SnowboardConst::fadeSoundState, eUISoundFadeState::FadeOut);
}

// A profile may store the count itself as its level; its fades play at the loudest entry.
TEST_F(SnowboardConstRunTest, AStoredTopSoundLevelStillFades)
{
    // MAX_LEVEL equals the number of table entries, so as an index it is one past the end. The
    // fades have to use the last entry, 1.0, in its place.
    Profile().SetSfxLevel(AudioLevel::MAX_LEVEL);
    engine::Component& host = Host();
    host.StartCoroutine(SnowboardConst::VolumeFadeIn());
    world.Step(300);
    EXPECT_NEAR(SnowboardConst::GLOBAL_SFX_VOLUME, 1.0f, 0.005f);
    host.StartCoroutine(SnowboardConst::VolumeFadeOut());
    world.Step(5);
    EXPECT_GT(SnowboardConst::GLOBAL_SFX_VOLUME, 0.5f) << "the fade out starts from the loudest entry";
    world.Step(300);
    EXPECT_NEAR(SnowboardConst::GLOBAL_SFX_VOLUME, 0.0f, 0.005f);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
    // A level below the table gives silence, whereas one above it gives the loudest entry.
    EXPECT_FLOAT_EQ(SnowboardConst::SoundFxFactor(static_cast<AudioLevel>(-1)), 0.0f);
}

TEST_F(SnowboardConstRunTest, NextTrackIsAnnouncedOnceWhenMoreThanThreeObjectivesAreDone)
{
    WriteTwoTracks();
    TrackSelectionHandlerHelper& record = SnowboardMenuHelper::Instance().trackSelectionHandlerHelper;
    CompleteObjectives(3);
    EXPECT_FALSE(SnowboardConst::NextLevelConditionsMet(Profile()));
    SnowboardConst::NextLevelUnlock(Profile(), eSnowboardGameMode::Freestyle);
    EXPECT_FALSE(record.SESSION_HAS_NEW_TRACK);
    // A check that fails must leave this flag unset, or the track could not be announced once a
    // fourth objective is done.
    EXPECT_FALSE(Profile().GetLevelProgress("A").hasCheckedNextLevelConditions);

    // Four of five is the smallest count that passes; three was refused above.
    CompleteObjectives(4);
    EXPECT_TRUE(SnowboardConst::NextLevelConditionsMet(Profile()));
    SnowboardConst::NextLevelUnlock(Profile(), eSnowboardGameMode::Freestyle);
    EXPECT_TRUE(record.SESSION_HAS_NEW_TRACK);
    EXPECT_EQ(record.NEW_UNLOCKED_TRACK(), "B");
    EXPECT_TRUE(Profile().GetLevelProgress("A").hasCheckedNextLevelConditions);

    // Clears the session record so that only the flag on A's progress can prevent a second
    // announcement.
    record = {};
    SnowboardConst::NextLevelUnlock(Profile(), eSnowboardGameMode::Freestyle);
    EXPECT_FALSE(record.SESSION_HAS_NEW_TRACK) << "announced twice";
}

TEST_F(SnowboardConstRunTest, BoughtNextTrackIsNotAnnounced)
{
    WriteTwoTracks();
    // With all five objectives done, the purchase of B is the only thing left to hold the
    // announcement back. The flag on A also stays unset in that case.
    CompleteObjectives(OBJECTIVES);
    Profile().AddNewLevelPurchase("B");
    TrackSelectionHandlerHelper& record = SnowboardMenuHelper::Instance().trackSelectionHandlerHelper;
    SnowboardConst::NextLevelUnlock(Profile(), eSnowboardGameMode::Freestyle);
    EXPECT_FALSE(record.SESSION_HAS_NEW_TRACK);
    EXPECT_FALSE(Profile().GetLevelProgress("A").hasCheckedNextLevelConditions);
}

TEST_F(SnowboardConstRunTest, SceneAnalyticsNameMatchesTheWholeSceneNameWithoutTheLowResSuffix)
{
    // One scene name is the start of the other, so matching by prefix could return the wrong
    // track. Rockies_01_B_LOWRES loses its suffix, becomes Rockies_01_B and gives Rockies1B.
    ASSERT_NE(LoadDatabase(R"({"LevelDefinitions": [
        {"id": "A", "sceneName": "Rockies_01", "localyticName": "Rockies1"},
        {"id": "B", "sceneName": "Rockies_01_B", "localyticName": "Rockies1B"}]})"),
              nullptr);
    EXPECT_EQ(SnowboardConst::GetLocalyticNameForScene("Rockies_01"), "Rockies1");
    EXPECT_EQ(SnowboardConst::GetLocalyticNameForScene("Rockies_01_LOWRES"), "Rockies1");
    EXPECT_EQ(SnowboardConst::GetLocalyticNameForScene("Rockies_01_B_LOWRES"), "Rockies1B");
    // Part of a scene name matches nothing, and the result is an empty name.
    EXPECT_EQ(SnowboardConst::GetLocalyticNameForScene("Rockies"), "");
    EXPECT_EQ(SnowboardConst::GetLocalyticNameForScene(""), "");
}

TEST_F(SnowboardConstRunTest, TrickListAndTutorialAreMadeFromTheirLayoutsAtTheWidthRatio)
{
    // The layouts are written under the same base path that the menu functions use, so they are
    // found without the shipped files.
    const std::string base = SnowboardConst::UI_TEMPLATE_BASE_PATH;
    WriteResource(base + "TRICK_LIST_1280", R"({"template": {"name": "TRICK_LIST_1280"}})");
    WriteResource(base + "TUTORIAL_1280", R"({"template": {"name": "TUTORIAL_1280"}})");
    SnowboardConst::DELTA_RATIO = 1.25f;
    engine::SceneObject* trickList = SnowboardConst::ShowTrickList();
    ASSERT_NE(trickList, nullptr);
    // The (Clone) suffix shows that an instance was made from the template.
    EXPECT_EQ(trickList->GetName(), "TRICK_LIST_1280(Clone)");
    // The ratio stretches the width only; height and depth keep a scale of 1.
    EXPECT_EQ(trickList->GetTransform().GetLocalScale(), engine::Vector3(1.25f, 1.0f, 1.0f));
    engine::SceneObject* tutorial = SnowboardConst::ShowTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetName(), "TUTORIAL_1280(Clone)");
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0) << Logs().Dump();
}

TEST(SnowboardConstLayouts, ShippedTrickListAndTutorialLayoutsLoad)
{
    test::TestWorld world;
    for (const char* name : {"TRICK_LIST_1280", "TRICK_LIST_1280_GENERIC", "TUTORIAL_1280"})
    {
        // Loads the layouts from the shipped resources, so a renamed or broken file shows up here
        // and not in the test above, which writes its own.
        EXPECT_NE(engine::Resources::LoadTemplate(std::string("Prefabs/UI/1280/") + name), nullptr) << name;
    }
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
}

} // namespace
