/*
 * Checks the helpers behind the menus, largely through small tables of input and expected output:
 * player names, time text, points on a line, joined text lines, child lookup, button wiring,
 * 64-bit settings and the recording times. Tests that create scene objects or read the log keep a
 * TestWorld alive for their whole length. The assets root and the open settings store are global,
 * so the tests that change them restore or close them before they end.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitButton.h"

#include "content/SnowboardMenuHelper.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/StoredSettingsExt.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(Utils, NamesAreCleanedThenValidated)
{
    test::TestWorld world;
    // Cleaning comes first and the verdict is on the cleaned name. "snow-boarder_7" loses its
    // hyphen, which leaves 13 characters, and the cut to 12 drops the 7. "player" is refused but
    // "player2" is accepted, so that word is matched as a whole. "Zoë" passes through cleaning
    // unchanged and is refused afterwards, and "..." cleans to an empty name, which is not valid.
    struct Case
    {
        const char* typed;
        const char* cleaned;
        bool valid;
    } cases[] = {
        {"rider one!", "riderone", true},
        {"snow-boarder_7", "snowboarder_", true},
        {"player", "player", false},
        {"Spieler", "Spieler", false},
        {"player2", "player2", true},
        {"Zoë", "Zoë", false},
        {"...", "", false},
        {"ab cd.ef,gh;ij", "abcdefghij", true},
        {"shitty", "shitty", false},
        {"雪板", "雪板", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.typed);
        EXPECT_EQ(Utils::ValidateName(test.typed), test.cleaned);
        EXPECT_EQ(Utils::IsValidPlayerName(Utils::ValidateName(test.typed)), test.valid);
    }
    // An alias of more than 12 letters keeps its first 12.
    EXPECT_EQ(Utils::ValidateName("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKL");
}

TEST(Utils, AnEmptyProfanityEntryMakesEveryNameProfane)
{
    test::TestWorld world;
    test::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Resources/Text");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the list is read. The doubled comma makes the empty entry. RIDER contains neither BAD
    // nor WORSE, so that entry alone can account for the match.
    std::ofstream(assets.Path() / "Resources/Text/profanity.txt") << "BAD,,WORSE";
    const std::filesystem::path previous = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(assets.Path());
    EXPECT_TRUE(Utils::IsWordProfanity("RIDER"));
    // The last check gets the usual list again, so the list has to follow the assets root and not
    // stay as first read. Restoring the root also keeps the temporary folder out of later tests.
    engine::Resources::SetAssetsRoot(previous);
    EXPECT_FALSE(Utils::IsWordProfanity("RIDER"));
}

TEST(Utils, TimesAndClosestPoints)
{
    // 125.678 s is 2 minutes and 5 seconds, and the fraction is cut to 67 hundredths, not rounded
    // to 68. Minutes don't carry over into hours, so 3600 s gives 60:00.
    EXPECT_EQ(Utils::getFormattedTime(125.678f, true), "02:05:67");
    EXPECT_EQ(Utils::getFormattedTime(3600.0f, false), "60:00");
    EXPECT_EQ(Utils::getFormattedTime(5.0f, true), "00:05:00");
    float t = 0.0f;
    EXPECT_EQ(Utils::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {15, 3, 0}, t), engine::Vector3(10, 0, 0));
    // The returned point is held to the end of the segment, but t is not: 15 along a length of 10
    // gives 1.5, which tells the caller that the point lay past the end.
    EXPECT_FLOAT_EQ(t, 1.5f);
    EXPECT_EQ(Utils::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {4, 3, 0}, t), engine::Vector3(4, 0, 0));
    // A line of no length has no direction to measure along, so its start is returned and t is set
    // to 0.
    EXPECT_EQ(Utils::ClosestPointOnLine({1, 1, 1}, {1, 1, 1}, {4, 3, 0}, t), engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(t, 0.0f);
}

// A wrap that cut a word of a script without spaces joins without one; other breaks
// become a space.
TEST(Utils, WrappedLinesJoinWithASpaceOnlyWhereTheScriptSpacesItsWords)
{
    // A space already next to a break is kept and not doubled, even between Japanese words, as in
    // the "5秒" rows. Breaks at the very start or end leave nothing behind. Korean separates its
    // words, so it gets a space as German does, and so does a full-width colon followed by a
    // digit.
    const struct
    {
        const char* wrapped;
        const char* joined;
    } cases[] = {
        {"ボードご\nとに能力が違う", "ボードごとに能力が違う"},
        {"每块滑雪板\n都不同", "每块滑雪板都不同"},
        {"能力が違う。\n次へ", "能力が違う。次へ"},
        {"Each board\nhas its own stats", "Each board has its own stats"},
        {"Jedes\nBoard", "Jedes Board"},
        {"보드마다\n능력이", "보드마다 능력이"},
        {"XP：\n2,750", "XP： 2,750"},
        {"\nHold for 5 \nseconds.", "Hold for 5 seconds."},
        {"5秒 \nキープ", "5秒 キープ"},
        {"5秒\n キープ\n", "5秒 キープ"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Utils::JoinLines(c.wrapped), c.joined) << c.wrapped;
    }
}

TEST(Utils, ChildLookupAndButtonWiring)
{
    test::TestWorld world;
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    panel->GetTransform().SetParent(&root->GetTransform(), false);
    engine::SceneObject* ok = engine::SceneObject::Create("BTN_OK");
    ok->GetTransform().SetParent(&panel->GetTransform(), false);
    ok->AddComponent<engine::KitButton>();
    // The search includes the object it starts from.
    EXPECT_EQ(Utils::FindChildByName(root, "Root", false), root);
    EXPECT_EQ(Utils::FindChildByName(root, "BTN_OK", false), ok);
    // The button is not inactive itself, but hiding its parent is enough to keep it out of a
    // search made with false.
    panel->SetActive(false);
    EXPECT_EQ(Utils::FindChildByName(root, "BTN_OK", false), nullptr);
    // With true as the last argument the same button is found although its panel is still
    // inactive.
    auto* button = Utils::QuickButtonSetup(root, "BTN_OK", root->GetComponent<engine::Transform>(), "OnOk", true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->methodToInvoke, "OnOk");
    // Two different failures return null, and the log tells them apart: Panel exists but carries
    // no button, while nothing is called Missing.
    EXPECT_EQ(Utils::QuickButtonSetup(root, "Panel", nullptr, "OnOk", true), nullptr);
    EXPECT_EQ(Utils::QuickButtonSetup(root, "Missing", nullptr, "OnOk", true), nullptr);
    EXPECT_TRUE(world.Logs().Contains("Can't find button:Panel"));
    EXPECT_TRUE(world.Logs().Contains("Can't find gameobject:Missing"));
}

TEST(StoredSettingsExt, LongsRoundTripAsDecimalTextAndBadTextIsAnErrorNotTheDefault)
{
    test::TestWorld world;
    test::TempDir data;
    engine::StoredSettings::Open(data.Path());
    // Nine billion does not fit in 32 bits, so narrowing anywhere on the way in or out would show.
    StoredSettingsExt::SetLong("points", 9000000000LL);
    EXPECT_EQ(engine::StoredSettings::GetString("points"), "9000000000");
    EXPECT_EQ(StoredSettingsExt::GetLong("points", 0), 9000000000LL);
    StoredSettingsExt::SetLong("debt", -9000000000LL);
    EXPECT_EQ(StoredSettingsExt::GetLong("debt", 0), -9000000000LL);
    // The default is for a key that was never stored; text that can't be read gives no value at
    // all, as the loop below checks.
    EXPECT_EQ(StoredSettingsExt::GetLong("absent", -5), -5);
    // The whole text has to be one number: trailing letters, a leading space, a fraction and an
    // empty text are all refused. The last entry has only digits but is larger than 64 bits can
    // hold.
    for (const char* bad : {"12abc", "", " 12", "1.5", "99999999999999999999"})
    {
        engine::StoredSettings::SetString("points", bad);
        // Cleared on each pass, so the message checked below belongs to this text and not to an
        // earlier one.
        world.Logs().Clear();
        EXPECT_EQ(StoredSettingsExt::GetLong("points", 7), std::nullopt) << '"' << bad << '"';
        EXPECT_EQ(engine::StoredSettings::GetString("points"), bad) << "the stored text stays for a later look";
        EXPECT_TRUE(world.Logs().Contains("not a 64-bit integer")) << '"' << bad << '"';
    }
    // Closed while the temporary folder still exists; it is destroyed when the test returns.
    engine::StoredSettings::Close();
}

TEST(SnowboardMenuHelper, OneInstanceAcrossScenesStartingAtTheMainMenu)
{
    test::TestWorld world;
    SnowboardMenuHelper& first = SnowboardMenuHelper::Instance();
    EXPECT_EQ(first.KEY_PREV_SCENE, "main_menu");
    EXPECT_EQ(first.KEY_CURRENT_SCENE, "main_menu");
    first.RecordingStartTime = 5.0f;
    // With a start time alone the length reads 0 and not a negative number. Once the stop time is
    // set it is 8 - 5 = 3.
    EXPECT_FLOAT_EQ(first.TotalRecordingTime(), 0.0f);
    first.RecordingStopTime = 8.0f;
    EXPECT_FLOAT_EQ(first.TotalRecordingTime(), 3.0f);
    EXPECT_EQ(&SnowboardMenuHelper::Instance(), &first);
}
