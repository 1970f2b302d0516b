/*
 * Runs SnowboardGlobalInit through simulated program starts and checks what they leave behind. The
 * start-up tests prepare what InitGlobal reads, such as platform, screen, system language or a
 * stored profile text, and then look at the main player, the SnowboardConst values, the stores and
 * the log. ResetProcessState clears the start-up state and StartProcess builds a new world and
 * reopens the stores on the same folder, so saved data carries over. InitGlobal does its work once
 * per process state, so a test that starts again has to reset first. Layout classes and
 * measurement texts are also tested by direct calls.
 */
#include "content/SnowboardGlobalInit.h"

#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardCheatSettings.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqApplication.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace
{

using engine::LanguageCode;
using Tq_GameplayFramework::TqWorldInfo;

// At 1280x760 the width, height and delta ratios all come out as 1, so a test that wants another
// ratio changes the resolution.
constexpr int REFERENCE_WIDTH = 1280;
constexpr int REFERENCE_HEIGHT = 760;
constexpr float RATIO_TOLERANCE = 1e-5f;
// Entry that receives the original text when a stored profile could not be taken over in full.
// After an ordinary load it must be absent.
constexpr const char* RECOVERY_ENTRY = "PROFILES_RECOVERY_1";

// Reads the reference document whole. A file that cannot be opened gives an empty string, which
// Replaced then reports as a search text not found. The loading tests rely on its values, such as
// 12345 experience points.
std::string GoldenProfile()
{
    std::ifstream file(std::filesystem::path(SNOWBOARD_TEST_SOURCES) / "content" / "data" /
                       "SnowboardPlayerProfile.xml");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Changes the first occurrence only. A search text that is absent fails the test but returns the
// input unchanged, so a reworded reference document cannot quietly turn a test into one of the
// plain profile. EXPECT is needed here, as the ASSERT macros work only in functions that return
// void.
std::string Replaced(std::string aText, const std::string& aFrom, const std::string& aTo)
{
    const std::size_t at = aText.find(aFrom);
    EXPECT_NE(at, std::string::npos) << aFrom;
    return at == std::string::npos ? aText : aText.replace(at, aFrom.size(), aTo);
}

class SnowboardGlobalInitTest : public ::testing::Test
{
protected:
    // Start-up state is cleared before the first StartProcess, so a test does not depend on the
    // one before it. GooglePlay with English is the base case; tests that need something else set
    // it before they call InitGlobal.
    void SetUp() override
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        engine::Localization::Instance().SetTablesFolder(std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "Localization");
        engine::Localization::Instance().SetSystemLanguage(LanguageCode::EN);
        TqApplication::SetPlatform(TqApplication::ePlatform::GooglePlay);
        SnowboardGlobalInit::ResetProcessState();
        StartProcess();
    }

    // These settings are global to the test program and would otherwise leak into later tests. The
    // stores are closed here, while the folder held by the data member still exists; members are
    // destroyed only after TearDown.
    void TearDown() override
    {
        SnowboardGlobalInit::SetSessionLanguage(std::nullopt);
        SnowboardGlobalInit::ResetProcessState();
        SnowboardCheatSettings::SetJSONCachedSettings("");
        SnowboardCheatSettings::ResetCachedSettings();
        engine::Localization::Instance().SetSystemLanguage(LanguageCode::EN);
        engine::Localization::Instance().SetLanguage(LanguageCode::EN);
        engine::Localization::Instance().SetTablesFolder(engine::Localization::DefaultTablesFolder());
        TqApplication::SetPlatform(TqApplication::ePlatform::Standalone);
        TqSystemInfo::CUSTOM_UUID.clear();
        engine::EncryptedStore::Close();
        engine::StoredSettings::Close();
    }

    // Saves what a scene switch saves, then starts again as a new process would.
    void Restart()
    {
        // The profile is saved first, while its player still belongs to the old world. After
        // StartProcess the profile has to be fetched again through MainProfile(). Without a main
        // profile, only the settings are saved.
        if (SnowboardPlayerProfile* profile = MainProfile())
        {
            profile->Save(TqSystemInfo::deviceUniqueIdentifier());
        }
        engine::StoredSettings::Save();
        SnowboardGlobalInit::ResetProcessState();
        StartProcess();
    }

    // Opening both stores on the same folder is what hands saved data to the next start. The
    // start-up state is not reset here, so a caller that has already run InitGlobal must call
    // ResetProcessState first.
    void StartProcess()
    {
        world.reset();
        world.emplace();
        engine::Screen::SetResolution(REFERENCE_WIDTH, REFERENCE_HEIGHT, true);
        engine::EncryptedStore::Open(data.Path());
        engine::StoredSettings::Open(data.Path());
    }

    // Stores a profile text as an earlier start of the game would have saved it.
    void StoreProfileText(const std::string& aText)
    {
        // The store needs its key before the write, and CUSTOM_UUID is set before the identifier
        // is read for that key. Start-up can read the text only if it arrives at the same key.
        TqSystemInfo::CUSTOM_UUID = SnowboardConst::encryptKey;
        engine::EncryptedStore::SetKey(TqSystemInfo::deviceUniqueIdentifier());
        engine::EncryptedStore::SetString("PROFILES", aText);
        engine::EncryptedStore::Save();
    }

    // Gives null in three cases: no main player, a player without a profile, or a profile of
    // another type. The cast covers the last two, since dynamic_cast turns a null pointer into
    // null.
    static SnowboardPlayerProfile* MainProfile()
    {
        const Tq_GameplayFramework::TqPlayerInfo* player = TqWorldInfo::Instance()->GetMainPlayer();
        return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    }

    test::LogCapture& Logs() { return world->Logs(); }

    // Declared before world so that the folder outlives it, as members are destroyed in reverse
    // order. The world is optional because one test may need several in turn.
    test::TempDir data;
    std::optional<test::TestWorld> world;
};

TEST_F(SnowboardGlobalInitTest, FirstStartMakesTheMainPlayerWithANewUnsavedProfile)
{
    ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());

    const auto players = TqWorldInfo::Instance()->GetPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_NE(dynamic_cast<SnowboardPlayerInfo*>(players[0].get()), nullptr);
    // Compared by address: the default must be the very same type object, not an equal one.
    EXPECT_EQ(&TqWorldInfo::DefaultPlayerInfoType(), &SnowboardPlayerInfo::StaticClass());
    SnowboardPlayerProfile* profile = MainProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->profileName, "PROFILES");
    EXPECT_EQ(profile->profileEXP, 2750);
    EXPECT_TRUE(profile->GetHasShownUpdatePopup());
    EXPECT_EQ(players[0]->GetName(), "PLAYER");
    // Start-up alone writes no profile. The entry appears only with a later save, such as the one
    // in Restart.
    EXPECT_FALSE(engine::EncryptedStore::HasKey("PROFILES"));
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0) << Logs().Dump();
}

TEST_F(SnowboardGlobalInitTest, FirstStartTakesTheSystemLanguageAndItsUnits)
{
    struct Case
    {
        LanguageCode system;
        eUnitType units;
    };
    // Each case uses ResetProcessState and StartProcess instead of Restart. Restart would save the
    // English profile of the first case, and the German one would then load it and not count as a
    // first start.
    for (const Case c : {Case{LanguageCode::EN, eUnitType::Imperial}, Case{LanguageCode::DE, eUnitType::Metric}})
    {
        SCOPED_TRACE(engine::LanguageCodeName(c.system));
        engine::Localization::Instance().SetSystemLanguage(c.system);
        SnowboardGlobalInit::ResetProcessState();
        StartProcess();
        ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());
        EXPECT_EQ(MainProfile()->profileLanguage, c.system);
        EXPECT_EQ(MainProfile()->GetUnitType(), c.units);
        EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), c.system);
    }
}

// The fixture's screen has exactly the reference size and its platform is GooglePlay, which leads
// to the UIOther class and the 1280 folder.
TEST_F(SnowboardGlobalInitTest, LayoutClassFolderAndRatiosFollowTheReferenceLayout)
{
    SnowboardGlobalInit::InitGlobal();
    EXPECT_EQ(SnowboardConst::GAME_UI, UIType::UIOther);
    EXPECT_EQ(SnowboardConst::UI_TEMPLATE_BASE_PATH, "Prefabs/UI/1280/");
    EXPECT_NEAR(SnowboardConst::HEIGHT_RATIO, 1.0f, RATIO_TOLERANCE);
    EXPECT_NEAR(SnowboardConst::DELTA_RATIO, 1.0f, RATIO_TOLERANCE);
    EXPECT_NEAR(SnowboardConst::WIDTH_RATIO, 1.0f, RATIO_TOLERANCE);
}

TEST_F(SnowboardGlobalInitTest, StepsRunInOrderAndEndWithTheirThreeLines)
{
    SnowboardGlobalInit::InitGlobal();
    const std::vector<test::LogCapture::Line>& lines = Logs().Lines();
    // Finds the first line that equals the text in full, or gives -1.
    const auto indexOf = [&lines](const std::string& aText) {
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            if (lines[i].text == aText)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int created = indexOf("SnowboardPlayerProfile-->>>> PROFILES");
    const int folder = indexOf("UI_TEMPLATE_BASE_PATH: Prefabs/UI/1280/");
    const int ratio = indexOf("DELTA_RATIO: 1");
    const int layout = indexOf("Game UI: UIOther");
    // A missing line cannot slip through: created must be at least 0 and folder greater than
    // created, so a -1 for folder, ratio or layout breaks one of the comparisons. The last check
    // makes the layout line the final one of the whole start.
    EXPECT_GE(created, 0) << Logs().Dump();
    EXPECT_LT(created, folder);
    EXPECT_EQ(ratio, folder + 1);
    EXPECT_EQ(layout, folder + 2);
    EXPECT_EQ(layout + 1, static_cast<int>(lines.size()));
}

TEST_F(SnowboardGlobalInitTest, StartUpTurnsOffMultiTouchInTheUIToolkit)
{
    // Confirms the starting value, as otherwise the check after InitGlobal could pass without
    // start-up having changed anything. ResetProcessState has to switch multi-touch back on, since
    // the setting is global.
    ASSERT_TRUE(engine::KitManager::MultiTouchEnabled());
    SnowboardGlobalInit::InitGlobal();
    EXPECT_FALSE(engine::KitManager::MultiTouchEnabled());
    SnowboardGlobalInit::ResetProcessState();
    EXPECT_TRUE(engine::KitManager::MultiTouchEnabled());
}

TEST_F(SnowboardGlobalInitTest, SecondCallDoesNothing)
{
    // The return value tells whether this call did the work: true the first time, false after
    // that. A second pass could show as a second player, a run count of 2 or a folder path
    // appended twice.
    ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());
    EXPECT_FALSE(SnowboardGlobalInit::InitGlobal());
    EXPECT_EQ(TqWorldInfo::Instance()->GetPlayers().size(), 1u);
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, 1);
    EXPECT_EQ(engine::StoredSettings::GetInt(SnowboardConst::KEY_APP_RUN_COUNT), 1);
    EXPECT_EQ(SnowboardConst::UI_TEMPLATE_BASE_PATH, "Prefabs/UI/1280/");
}

TEST_F(SnowboardGlobalInitTest, LaterStartLoadsTheSavedProfileKeepsItsLanguageAndCountsTheRun)
{
    // The values differ from those of a new profile, for example 5000 against 2750 points and
    // false against true for the popup, so a start that made a new profile would be noticed.
    SnowboardGlobalInit::InitGlobal();
    SnowboardPlayerProfile* first = MainProfile();
    first->profileEXP = 5000;
    first->profileLanguage = LanguageCode::FR;
    first->SetHasShownUpdatePopup(false);
    first->SetIsUsingOwnMusic(true);
    Restart();

    ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());
    SnowboardPlayerProfile* loaded = MainProfile();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->profileEXP, 5000);
    EXPECT_FALSE(loaded->GetHasShownUpdatePopup());
    // Set to true before the save, yet false after the restart: this choice does not carry over to
    // the next start.
    EXPECT_FALSE(loaded->IsUsingOwnMusic());
    // The units were settled at the first start from the English system language. The later change
    // to French does not touch them, and the stored French wins over the English system language.
    EXPECT_EQ(loaded->GetUnitType(), eUnitType::Imperial);
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), LanguageCode::FR);
    // The count comes from the stored settings, which Restart saves: 1 after the first start, 2
    // after this one.
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, 2);
    EXPECT_EQ(SnowboardConst::UI_TEMPLATE_BASE_PATH, "Prefabs/UI/1280/");
    EXPECT_FALSE(engine::EncryptedStore::HasKey(RECOVERY_ENTRY));
    EXPECT_EQ(Logs().Count("SnowboardGlobalInit"), 0) << Logs().Dump();
}

TEST_F(SnowboardGlobalInitTest, ARunCounterAtItsLargestStaysThere)
{
    // Adding 1 to the largest int would overflow, which is undefined for signed integers, so the
    // counter has to stop there, both in the constant and in the store.
    engine::StoredSettings::SetInt(SnowboardConst::KEY_APP_RUN_COUNT, std::numeric_limits<int>::max());
    ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, std::numeric_limits<int>::max());
    EXPECT_EQ(engine::StoredSettings::GetInt(SnowboardConst::KEY_APP_RUN_COUNT), std::numeric_limits<int>::max());
}

// A language chosen for the session shows over the stored one; the profile keeps its own.
TEST_F(SnowboardGlobalInitTest, SessionLanguageShowsOverTheProfilesWhichKeepsItsChoice)
{
    SnowboardGlobalInit::InitGlobal();
    MainProfile()->profileLanguage = LanguageCode::EN;
    Restart();

    // Has to be set before InitGlobal, which applies the language. The profile stays English with
    // imperial units, so a session in German neither changes the saved choice nor brings metric
    // units.
    SnowboardGlobalInit::SetSessionLanguage(LanguageCode::DE);
    ASSERT_TRUE(SnowboardGlobalInit::InitGlobal());
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), LanguageCode::DE);
    EXPECT_EQ(MainProfile()->profileLanguage, LanguageCode::EN);
    EXPECT_EQ(MainProfile()->GetUnitType(), eUnitType::Imperial);
}

TEST_F(SnowboardGlobalInitTest, PlayersMadeBeforeAreKept)
{
    // Start-up adds no player of its own when the world already has one, and gives that player no
    // profile either. Code that runs after InitGlobal can therefore meet a main player whose
    // SavedProfile() is null.
    TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("earlier", false, false, false));
    SnowboardGlobalInit::InitGlobal();
    const auto players = TqWorldInfo::Instance()->GetPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->SavedProfile(), nullptr);
}

TEST_F(SnowboardGlobalInitTest, UnreadableProfileIsKeptAsideAndANewOneIsUsed)
{
    // Cutting the document at half its length leaves elements unclosed, so it cannot be parsed.
    // The mail address is put in first to check that the error message does not repeat personal
    // data from the profile; that check means something only while the address lies in the part
    // that is kept.
    const std::string golden = GoldenProfile();
    const std::string damaged =
        Replaced(golden, "<playerEmail />", "<playerEmail>ana@example.com</playerEmail>").substr(0, golden.size() / 2);
    StoreProfileText(damaged);

    SnowboardGlobalInit::InitGlobal();
    ASSERT_NE(MainProfile(), nullptr);
    EXPECT_EQ(MainProfile()->profileEXP, 2750);
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "kept as \"PROFILES_RECOVERY_1\""), 1) << Logs().Dump();
    EXPECT_EQ(Logs().Count("ana@example.com"), 0);
    // The copy must equal the stored text exactly, so that nothing of the player's data is lost by
    // the failed load.
    EXPECT_EQ(engine::EncryptedStore::GetString(RECOVERY_ENTRY, ""), damaged);

    // Not saved yet: the next start finds the same text and keeps no second copy.
    SnowboardGlobalInit::ResetProcessState();
    StartProcess();
    SnowboardGlobalInit::InitGlobal();
    EXPECT_FALSE(engine::EncryptedStore::HasKey("PROFILES_RECOVERY_2"));
    // This restart does save, so the new profile takes over the PROFILES entry. The text kept
    // aside has to survive that.
    Restart();
    EXPECT_EQ(engine::EncryptedStore::GetString(RECOVERY_ENTRY, ""), damaged);
}

TEST_F(SnowboardGlobalInitTest, ProfileFromANewerVersionLoadsAndIsKeptWhole)
{
    // An element that the profile does not know is reported with its path and skipped, while the
    // known values still load. The full text is kept as well, because a save that writes only
    // known members would lose the element.
    const std::string newer = Replaced(GoldenProfile(), "<profileEXP>", "<seasonPass>gold</seasonPass><profileEXP>");
    StoreProfileText(newer);

    SnowboardGlobalInit::InitGlobal();
    ASSERT_NE(MainProfile(), nullptr);
    EXPECT_EQ(MainProfile()->profileEXP, 12345);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "/SnowboardPlayerProfile/seasonPass"), 1) << Logs().Dump();
    EXPECT_EQ(engine::EncryptedStore::GetString(RECOVERY_ENTRY, ""), newer);
}

TEST_F(SnowboardGlobalInitTest, UnknownEnumerationNameKeepsTheDefaultAndTheText)
{
    // One unreadable value does not cost the whole profile: the sensitivity falls back to LOWEST,
    // the 12345 points still load, and the text with ULTRA is kept. The message is a warning here,
    // where an unparseable document gives an error.
    const std::string text = Replaced(GoldenProfile(), "<sensitivityLevel>HIGH<", "<sensitivityLevel>ULTRA<");
    StoreProfileText(text);

    SnowboardGlobalInit::InitGlobal();
    ASSERT_NE(MainProfile(), nullptr);
    EXPECT_EQ(MainProfile()->GetSensitivityLevel(), SensitivityLevel::LOWEST);
    EXPECT_EQ(MainProfile()->profileEXP, 12345);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "ULTRA"), 1) << Logs().Dump();
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "kept as \"PROFILES_RECOVERY_1\""), 1);
    EXPECT_EQ(engine::EncryptedStore::GetString(RECOVERY_ENTRY, ""), text);
}

// A stored profile without its name, or with another, used to load from "PROFILES" and
// save under "Default", which no start reads: each later session's progress was lost.
TEST_F(SnowboardGlobalInitTest, ProgressOfAProfileWhoseDocumentNamesAnotherEntryIsThereAtTheNextStart)
{
    // Three variants of the name: element absent, the name Default, and a foreign name. In each,
    // the profile must be saved back to the entry it was read from.
    for (const char* name : {"", "<profileName>Default</profileName>", "<profileName>SOMEONE</profileName>"})
    {
        SCOPED_TRACE(name);
        StoreProfileText(Replaced(GoldenProfile(), "<profileName>PROFILES</profileName>", name));
        // Needed from the second round on, when InitGlobal has already run and would do nothing.
        SnowboardGlobalInit::ResetProcessState();
        StartProcess();
        SnowboardGlobalInit::InitGlobal();
        ASSERT_NE(MainProfile(), nullptr);
        MainProfile()->AddEXP(100);
        Restart();

        SnowboardGlobalInit::InitGlobal();
        ASSERT_NE(MainProfile(), nullptr);
        // 12345 stored points plus the 100 added before the restart.
        EXPECT_EQ(MainProfile()->profileEXP, 12445);
        EXPECT_FALSE(engine::EncryptedStore::HasKey("Default"));
        EXPECT_FALSE(engine::EncryptedStore::HasKey(RECOVERY_ENTRY));
    }
}

// Profiles saved before the run stamp moved to the end hold it among the counters.
TEST_F(SnowboardGlobalInitTest, RunStampLoadsWhereverItStandsAndIsSavedLast)
{
    const std::string stamp = "<lastAppliedRun>run-7</lastAppliedRun>";
    // The inner call removes the empty stamp at the end, the outer one puts a filled stamp before
    // the session counter. The search is case-sensitive, so it finds totalSessionsBeforeIAP and
    // not the TotalSessionsBeforeIAP element that the saved text is checked for below.
    const std::string earlier = Replaced(Replaced(GoldenProfile(), "  <lastAppliedRun />\n", ""),
                                         "<totalSessionsBeforeIAP>", stamp + "\n  <totalSessionsBeforeIAP>");
    StoreProfileText(earlier);
    SnowboardGlobalInit::InitGlobal();
    ASSERT_NE(MainProfile(), nullptr);
    EXPECT_EQ(MainProfile()->lastAppliedRun, "run-7");
    EXPECT_FALSE(engine::EncryptedStore::HasKey(RECOVERY_ENTRY));

    Restart();
    const std::string saved = engine::EncryptedStore::GetString("PROFILES", "");
    // The expected text runs from the last counter to the closing tag, line break and indentation
    // included, so the stamp must be the very last element.
    EXPECT_NE(
        saved.find("<TotalSessionsBeforeIAP>7</TotalSessionsBeforeIAP>\n  " + stamp + "\n</SnowboardPlayerProfile>"),
        std::string::npos)
        << saved;
}

TEST_F(SnowboardGlobalInitTest, CheatLayoutClassChoosesItsFolderAndReference)
{
    // The JSON is set before the cached settings are dropped, so that the next read takes the new
    // value. Here 2 selects UIIpad, whatever the platform would have given.
    SnowboardCheatSettings::SetJSONCachedSettings(R"({"UIType": 2})");
    SnowboardCheatSettings::ResetCachedSettings();
    engine::Screen::SetResolution(2048, 1536, true);
    SnowboardGlobalInit::InitGlobal();
    EXPECT_EQ(SnowboardConst::GAME_UI, UIType::UIIpad);
    EXPECT_EQ(SnowboardConst::UI_TEMPLATE_BASE_PATH, "Prefabs/UI/1024/");
    // 1536 / 2 = 768 is the reference height of this class. The delta ratio stays 1 because
    // 2048x1536 has the same 4:3 shape as 1024x768.
    EXPECT_NEAR(SnowboardConst::HEIGHT_RATIO, 2.0f, RATIO_TOLERANCE);
    EXPECT_NEAR(SnowboardConst::DELTA_RATIO, 1.0f, RATIO_TOLERANCE);
}

TEST_F(SnowboardGlobalInitTest, ResizeRecomputesWidthAndDeltaButNotHeight)
{
    SnowboardGlobalInit::InitGlobal();
    engine::Screen::SetResolution(1920, 1080, true);
    SnowboardGlobalInit::RefreshScreenRatio();
    // About 1.7778 / 1.6842 = 1.0556. The height ratio would be 1080 / 760, about 1.42, if it were
    // recomputed, but it keeps the 1 from start-up.
    const float expected = (1920.0f / 1080.0f) / (1280.0f / 760.0f);
    EXPECT_NEAR(SnowboardConst::DELTA_RATIO, expected, RATIO_TOLERANCE);
    EXPECT_NEAR(SnowboardConst::WIDTH_RATIO, expected, RATIO_TOLERANCE);
    EXPECT_NEAR(SnowboardConst::HEIGHT_RATIO, 1.0f, RATIO_TOLERANCE);
    EXPECT_EQ(Logs().Count("Screen: 1920x1080"), 1);
}

TEST_F(SnowboardGlobalInitTest, IosScreensChooseTheirLayoutClass)
{
    struct Case
    {
        int width;
        int height;
        UIType expected;
    };
    // Portrait sizes give the same class as their landscape twins. The last three landscape sizes,
    // from 1280x1000 on, fall to the class with the nearest shape: 1.28 is close to 4:3, 1.5
    // equals 960x640, and 1.778 is close to 1136x640 at 1.775.
    const Case cases[] = {
        {480, 320, UIType::UIIphone}, {960, 640, UIType::UIRetina},       {320, 480, UIType::UIIphone},
        {640, 960, UIType::UIRetina}, {1024, 768, UIType::UIIpad},        {2048, 1536, UIType::UIIpadRetina},
        {768, 1024, UIType::UIIpad},  {1536, 2048, UIType::UIIpadRetina}, {1136, 640, UIType::UIIphone5},
        {1280, 1000, UIType::UIIpad}, {1500, 1000, UIType::UIRetina},     {1920, 1080, UIType::UIIphone5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(SnowboardGlobalInit::UITypeForScreen(c.width, c.height), c.expected);
    }
    // Set before InitGlobal, as the screen decides the class on iOS. UIIpadRetina takes the 1280
    // folder, while UIIpad takes the 1024 one, so the folder does not follow from the device
    // family.
    TqApplication::SetPlatform(TqApplication::ePlatform::iOS);
    engine::Screen::SetResolution(2048, 1536, true);
    SnowboardGlobalInit::InitGlobal();
    EXPECT_EQ(SnowboardConst::GAME_UI, UIType::UIIpadRetina);
    EXPECT_EQ(SnowboardConst::UI_TEMPLATE_BASE_PATH, "Prefabs/UI/1280/");
}

TEST_F(SnowboardGlobalInitTest, MeasurementsAreShownInTheProfilesUnits)
{
    struct Case
    {
        eMeasurementType type;
        float value;
        const char* format;
        bool fullWord;
        const char* imperial;
        const char* metric;
    };
    // Values are given in metric and converted only for imperial units: 10 m is 32.8 ft, written
    // as 33 by the format "0", and 10 km is 6.2 miles. The "0.#" format drops an empty decimal,
    // hence "10 KM". Full words exist for feet and meters, while weights keep LBS and KG even when
    // full words are asked for.
    const Case cases[] = {
        {eMeasurementType::MetersOrFeet, 10.0f, "0", false, "33 FT", "10 M"},
        {eMeasurementType::MetersOrFeet, 10.0f, "0", true, "33 feet", "10 meters"},
        {eMeasurementType::KilometersOrMiles, 10.0f, "0.#", false, "6.2 MI", "10 KM"},
        {eMeasurementType::KilogramsOrPounds, 10.0f, "0", true, "22 LBS", "10 KG"},
        {eMeasurementType::CentimetersOrInches, 10.0f, "0.#", false, "3.9 IN", "10 CM"},
        {eMeasurementType::KilometersOrMilesPerHour, 100.0f, "0", false, "62 MPH", "100 KPH"},
    };
    SnowboardPlayerProfile profile;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.imperial);
        profile.SetUnitType(eUnitType::Imperial);
        EXPECT_EQ(SnowboardGlobalInit::GetMeasurementValue(c.value, c.type, profile, c.format, true, c.fullWord),
                  c.imperial);
        profile.SetUnitType(eUnitType::Metric);
        EXPECT_EQ(SnowboardGlobalInit::GetMeasurementValue(c.value, c.type, profile, c.format, true, c.fullWord),
                  c.metric);
    }
    // The loop leaves the profile metric, so the number stays 10. With the unit switched off, the
    // request for a full word has no effect.
    EXPECT_EQ(
        SnowboardGlobalInit::GetMeasurementValue(10.0f, eMeasurementType::MetersOrFeet, profile, "0", false, true),
        "10");
    // A value outside the tested measurement types gives an empty text, without even the number.
    EXPECT_EQ(
        SnowboardGlobalInit::GetMeasurementValue(10.0f, static_cast<eMeasurementType>(9), profile, "0", true, false),
        "");
}

TEST_F(SnowboardGlobalInitTest, MeasurementNumbersAreWrittenAsTheLanguageInUseWritesThem)
{
    struct Case
    {
        LanguageCode language;
        const char* slide;
        const char* speed;
    };
    // Only separators change with the language; the unit stays M or KPH. French and Russian group
    // thousands with a no-break space, so a comparison with a normal space would fail. The escape
    // takes exactly four hex digits, which means that the 500 after it belongs to the number.
    const Case cases[] = {
        {LanguageCode::EN, "16.5 M", "2,500 KPH"},      {LanguageCode::DE, "16,5 M", "2.500 KPH"},
        {LanguageCode::FR, "16,5 M", "2\u00A0500 KPH"}, {LanguageCode::RU, "16,5 M", "2\u00A0500 KPH"},
        {LanguageCode::JA, "16.5 M", "2,500 KPH"},
    };
    SnowboardPlayerProfile profile;
    profile.SetUnitType(eUnitType::Metric);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::LanguageCodeName(c.language));
        // The separators follow the language set in Localization, not the profile's own, which
        // this test never sets. Metric units keep 16.5 and 2500 free of conversion.
        engine::Localization::Instance().SetLanguage(c.language);
        EXPECT_EQ(
            SnowboardGlobalInit::GetMeasurementValue(16.5f, eMeasurementType::MetersOrFeet, profile, "N1", true, false),
            c.slide);
        EXPECT_EQ(SnowboardGlobalInit::GetMeasurementValue(2500.0f, eMeasurementType::KilometersOrMilesPerHour, profile,
                                                           "N0", true, false),
                  c.speed);
    }
}

} // namespace

// The quadruple boost's write also sets the double one, and a saved profile repeats it as
// a property: a document with the quadruple flag but no readable double flag used to load
// without the double boost and gain it on the load after its next save.
TEST_F(SnowboardGlobalInitTest, QuadrupleBoostWithoutTheDoubleFlagLoadsAsItWillAfterASave)
{
    // The property elements are taken out so that they cannot supply either flag. What the profile
    // reports must then come from the remaining fields.
    const std::string fieldsOnly = Replaced(Replaced(GoldenProfile(), "<_bool_prof_p1>true</_bool_prof_p1>", ""),
                                            "<_bool_prof_p2>true</_bool_prof_p2>", "");
    // Two ways to have no readable flag: the element is absent, or its text is no boolean.
    for (const char* doubleFlag : {"", "<_bool_prof_v1>maybe</_bool_prof_v1>"})
    {
        SCOPED_TRACE(doubleFlag);
        StoreProfileText(Replaced(fieldsOnly, "<_bool_prof_v1>true</_bool_prof_v1>", doubleFlag));
        SnowboardGlobalInit::ResetProcessState();
        StartProcess();
        SnowboardGlobalInit::InitGlobal();
        ASSERT_NE(MainProfile(), nullptr);
        EXPECT_TRUE(MainProfile()->_bool_prof_p1());
        EXPECT_TRUE(MainProfile()->_bool_prof_p2());

        // The restart saves and loads again, so the second pair of checks sees the document the
        // game itself wrote. Both loads must agree, or a player's boosts would change between
        // sessions.
        Restart();
        SnowboardGlobalInit::InitGlobal();
        ASSERT_NE(MainProfile(), nullptr);
        EXPECT_TRUE(MainProfile()->_bool_prof_p1());
        EXPECT_TRUE(MainProfile()->_bool_prof_p2());
    }
}
