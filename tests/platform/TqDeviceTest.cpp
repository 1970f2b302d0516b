/*
 * Checks how the platform layer describes the device it runs on: the facts bridge, the device
 * class rules, the stored identifier, the translated system strings and the build details. A test
 * creates a PlatformWorld, feeds facts in through TqEtcetera::SetFacts() or a named headless
 * profile, and then reads answers from static functions and counts log lines. Facts must be set
 * before the question is asked, because the answers follow the facts in force at that moment.
 * Language, CUSTOM_UUID and the resource root are shared through static or singleton access, so
 * the tests that change them reset them at the end.
 */
#include "engine/localization/Localization.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"

#include "PlatformWorld.h"
#include "foundation/TqSystemInfo.h"
#include "platform/DEVICE.h"
#include "platform/PluginDatabase.h"
#include "platform/TqApplication.h"
#include "platform/TqBuildInfo.h"
#include "platform/TqDeviceDatabase.h"
#include "platform/TqEtcetera.h"
#include "platform/TqHeadlessDevice.h"
#include "platform/TqPlugins.h"
#include "platform/TqSystemStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace TqPlugin;

namespace
{

using Device = TqDeviceAndroidDefinition::TqDeviceAndroid;

// Builds the smallest set of facts that makes the bridge behave as on Android. Fields not set here
// keep the defaults of DeviceFacts, so a test that depends on memory, cores or GPU has to fill
// those in itself.
TqEtcetera::DeviceFacts Android(const std::string& aModel, const std::string& aManufacturer)
{
    TqEtcetera::DeviceFacts facts;
    facts.isAndroid = true;
    facts.model = aModel;
    facts.manufacturer = aManufacturer;
    return facts;
}

} // namespace

TEST(TqDeviceTest, OffAndroidEveryBridgeCallAnswersItsNeutralValue)
{
    test::PlatformWorld platform;
    EXPECT_FALSE(TqEtcetera::IsGoogleTV());
    EXPECT_FALSE(TqEtcetera::isLargeDevice());
    EXPECT_EQ(TqEtcetera::getScreenLayoutString(), "UNKNOWN");
    EXPECT_EQ(TqEtcetera::DeviceModel(), "");
    EXPECT_EQ(TqEtcetera::GetGLVersion(), 0);
    EXPECT_EQ(TqEtcetera::GetSystemAvailableMemory(), 0);
    EXPECT_FALSE(TqEtcetera::CheckApplicationPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    // Off Android the request has no effect: the spinner was just asked for, yet the next line
    // still reads it as hidden.
    TqEtcetera::SetActivitySpinnerVisible(true, "Loading...", 10000);
    EXPECT_FALSE(TqEtcetera::IsActivitySpinnerVisible());
    EXPECT_TRUE(TqEtcetera::Plugin().IsNull());
    // The calls above share one bridge, so the initialisation line appears once however many
    // questions were asked.
    EXPECT_EQ(platform.Logs().Count("TqEtcetera Initialized!"), 1);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error), 0);
}

TEST(TqDeviceTest, OnAndroidTheBridgeAsksThePluginAndTellsAmazonDevicesApart)
{
    test::PlatformWorld platform;
    struct Case
    {
        const char* model;
        const char* manufacturer;
        bool fireTv;
        bool lite;
    };
    // The rows separate the two conditions. Model and manufacturer must both match, and letter
    // case does not matter ("aftm" with "AMAZON" passes). The same model with an empty or
    // different manufacturer is refused, and "AFTB" shows a Fire TV that is not a lite one.
    const Case cases[] = {{"AFTMM", "Amazon", true, true},    {"aftm", "AMAZON", true, true},
                          {"AFTB", "Amazon", true, false},    {"AF", "Amazon", false, false},
                          {"AFTMM", "", false, false},        {"AFTMM", "Other", false, false},
                          {"Pixel 7", "Google", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.model + std::string(" / ") + c.manufacturer);
        TqEtcetera::SetFacts(Android(c.model, c.manufacturer));
        EXPECT_EQ(TqEtcetera::IsAmazonFireTV(), c.fireTv);
        EXPECT_EQ(TqEtcetera::IsAmazonFireTVLite(), c.lite);
        // IsAmazonTV() also asks the lite question when the first answer is no. For model "AF" the
        // lite test therefore runs twice, once directly and once from here, which gives the two
        // errors counted after the loop.
        EXPECT_EQ(TqEtcetera::IsAmazonTV(), c.fireTv || c.lite);
    }
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Unable to fetch amazon fire tv lite:"), 2)
        << "only the two-letter model fails the four-letter test (asked twice)";
    // Seven rows mean seven SetFacts() calls, and a new bridge is created for each. The count has
    // to be taken before the SetFacts() calls below add to it.
    EXPECT_EQ(platform.Logs().Count("TqEtcetera Created! "), 7);

    TqEtcetera::DeviceFacts old = Android("KFTT", "Amazon");
    // 21 and 22 sit on either side of the limit: SDK 21 still counts as the old system, 22 no
    // longer does.
    old.osSdkVersion = 21;
    TqEtcetera::SetFacts(old);
    EXPECT_TRUE(TqEtcetera::IsAmazonCrapyOS());
    old.osSdkVersion = 22;
    TqEtcetera::SetFacts(old);
    EXPECT_FALSE(TqEtcetera::IsAmazonCrapyOS());
    TqEtcetera::SetActivitySpinnerVisible(true, "Loading...", 10000);
    EXPECT_TRUE(TqEtcetera::IsActivitySpinnerVisible());
    // The call log ends with the newest call. Nothing may be asked of the bridge between the two
    // spinner calls and this line, or the last two entries would no longer be the ones compared
    // below.
    const std::vector<std::string> calls = TqEtcetera::Plugin().CallLog();
    EXPECT_EQ(calls.back(), "IsActivitySpinnerVisible()");
    EXPECT_EQ(calls[calls.size() - 2], "SetActivitySpinnerVisible(true,Loading...,10000)");
}

TEST(TqDeviceTest, DeviceClassRules)
{
    test::PlatformWorld platform;
    struct Case
    {
        const char* what;
        int memClass;
        int api;
        int targets;
        bool large;
        int cores;
        const char* gpu;
        eDeviceClass expected;
    };
    constexpr int ES2 = TqDeviceAndroidDefinition::OpenGLES2;
    constexpr int ES3 = TqDeviceAndroidDefinition::OpenGLES3;
    // The memory limits are tested at their edges: 95 is slow, 96 and 128 are medium, 129 is
    // medium high. Few cores lower the result by one step, so 192 with ES3, four targets and two
    // cores drops from fast to medium high. A "PowerVR" GPU name prevents that step, and the
    // eight-target row stays ultra in spite of its two cores.
    const Case cases[] = {
        {"little memory", 95, ES3, 8, false, 8, "PowerVR", eDeviceClass::AndroidSlowDevice},
        {"little memory, large", 95, ES2, 1, true, 4, "Adreno", eDeviceClass::AndroidSlowLargeDevice},
        {"ES2 at the memory floor", 96, ES2, 4, false, 4, "Adreno", eDeviceClass::AndroidMediumDevice},
        {"ES2 at 128", 128, ES2, 4, false, 4, "Adreno", eDeviceClass::AndroidMediumDevice},
        {"ES2 above 128", 129, ES2, 4, false, 4, "Adreno", eDeviceClass::AndroidMediumHighDevice},
        {"eight targets", 200, ES3, 8, true, 2, "Adreno", eDeviceClass::AndroidUltraDevice},
        {"two cores lower", 192, ES3, 4, true, 2, "Adreno", eDeviceClass::AndroidMediumHighLargeDevice},
        {"PowerVR keeps", 192, ES3, 4, true, 2, "PowerVR Rogue", eDeviceClass::AndroidFastLargeDevice},
        {"white list is case-sensitive", 192, ES3, 4, false, 2, "powervr", eDeviceClass::AndroidMediumHighDevice},
        {"medium lowered to slow", 100, ES2, 4, false, 1, "Mali", eDeviceClass::AndroidSlowDevice},
    };
    TqDeviceAndroidDefinition definition;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The inputs arrive by two routes. Screen size, core count and GPU name come from the
        // bridge facts, while memory class, API and target count are set on the Device passed in.
        // The facts must be in place before GetDeviceClass() runs.
        TqEtcetera::DeviceFacts facts = Android("Phone", "Maker");
        facts.isLargeDevice = c.large;
        facts.processorCount = c.cores;
        facts.graphicsDeviceName = c.gpu;
        TqEtcetera::SetFacts(facts);
        Device device;
        device.memClass = c.memClass;
        device.deviceType = c.api;
        device.RenderTargetCount = c.targets;
        EXPECT_EQ(definition.GetDeviceClass(device), c.expected);
    }

    // The overload without arguments builds its device from the facts alone. Memory class 192, ES3
    // and four cores give fast here, whereas the same memory with two cores was lowered in the
    // table above.
    TqEtcetera::DeviceFacts exactly = Android("Phone", "Maker");
    exactly.glVersion = 0x30000;
    exactly.memoryClass = 192;
    exactly.renderTargetCount = 4;
    exactly.supportedRenderTargetCount = 2;
    exactly.processorCount = 4;
    TqEtcetera::SetFacts(exactly);
    EXPECT_EQ(definition.GetDeviceClass(), eDeviceClass::AndroidFastDevice) << "GL 0x30000 counts as ES3";
    EXPECT_EQ(platform.Logs().Count("DeviceType:11"), 1);
    TqEtcetera::SetFacts({});
    EXPECT_EQ(definition.GetDeviceClass(), eDeviceClass::AndroidSlowDevice) << "a desktop reports no memory class";
    // These are the built-in reference devices, present when no stored database has replaced them.
    // Index 19 is the last of the 20, so adding, removing or reordering entries breaks these
    // checks.
    EXPECT_EQ(definition.androidDevices.size(), 20u);
    EXPECT_EQ(definition.androidDevices[19].name, "2015 Fire TV");
}

TEST(TqDeviceTest, EachDeviceProfileGetsItsClassAndTvBoxesTheirOverscan)
{
    test::PlatformWorld platform;
    struct Case
    {
        const char* profile;
        eDeviceClass expected;
        bool overscan;
        bool tilts;
    };
    const Case cases[] = {{"phone", eDeviceClass::AndroidSlowDevice, false, true},
                          {"midphone", eDeviceClass::AndroidFastDevice, false, true},
                          {"tablet", eDeviceClass::AndroidFastLargeDevice, false, true},
                          {"tvbox", eDeviceClass::AndroidUltraDevice, true, false},
                          {"tvstick", eDeviceClass::AndroidSlowLargeDevice, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.profile);
        // An ASSERT, because going on after a refused profile would measure the facts of the row
        // before. ProfileDevice() must follow, since it is what updates DEVICE_CLASS for the new
        // profile.
        ASSERT_TRUE(TqHeadlessDevice::UseProfile(c.profile));
        DEVICE::ProfileDevice();
        EXPECT_EQ(DEVICE::DEVICE_CLASS, c.expected);
        EXPECT_EQ(TqDeviceDatabase::Instance()->deviceAndroidDefinition.HasOverscan(), c.overscan);
        EXPECT_EQ(TqEtcetera::HasAccelerometer(), c.tilts) << "phones and tablets tilt, TV boxes and sticks do not";
    }
    // The profile in force is still "tvstick", the last row, which has just reported overscan. The
    // false answer below therefore comes from this setting alone.
    PluginDatabase::Instance()->GooglePlay.overscanEnabled = false;
    EXPECT_FALSE(TqDeviceDatabase::Instance()->deviceAndroidDefinition.HasOverscan());
    PluginDatabase::Instance()->GooglePlay.overscanEnabled = true;
    EXPECT_FALSE(TqHeadlessDevice::UseProfile("toaster"));
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "No device profile named \"toaster\""), 1);
}

// The first request creates the identifier and writes it to the stored settings, and later
// requests read it back. CUSTOM_UUID selects the identifier, so it is cleared at both ends to keep
// a key from leaking in or out of this test.
TEST(TqDeviceTest, TheDeviceIdentifierIsMadeOnceAndSurvivesRestarts)
{
    test::PlatformWorld platform;
    TqSystemInfo::CUSTOM_UUID.clear();
    const std::string id = TqSystemInfo::deviceUniqueIdentifier();
    // 36 characters is the usual text form of a UUID: 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id, engine::StoredSettings::GetString("TqUUID"));
    platform.Restart();
    EXPECT_EQ(TqSystemInfo::deviceUniqueIdentifier(), id);
    TqSystemInfo::CUSTOM_UUID = "OtherKey";
    EXPECT_NE(TqSystemInfo::deviceUniqueIdentifier(), id) << "another key, another identifier";
    TqSystemInfo::CUSTOM_UUID.clear();
}

TEST(TqDeviceTest, SystemStringsFollowTheCurrentLanguage)
{
    test::PlatformWorld platform;
    engine::Localization& localization = engine::Localization::Instance();
    // The language belongs to a singleton, so it is remembered here and restored on the last line.
    // The checks between are EXPECTs, which do not leave the test on failure, so the restore is
    // still reached.
    const engine::LanguageCode before = localization.CurrentLanguage();
    localization.SetLanguage(engine::LanguageCode::JA);
    EXPECT_EQ(TqSystemStrings::GetKey("permission_button_retry"), "リトライ");
    EXPECT_EQ(TqSystemStrings::GetCurrentLanguageIndex(), 9);
    localization.SetLanguage(engine::LanguageCode::FR);
    EXPECT_EQ(TqSystemStrings::GetKey("permission_title_storage"), "Accès au stockage");
    // Keys are matched with their letter case, and an unknown key gives an empty optional rather
    // than an empty string.
    EXPECT_FALSE(TqSystemStrings::GetKey("PERMISSION_BUTTON_RETRY").has_value());
    for (const std::string& row : TqSystemStrings::Rows())
    {
        // Ten bars make eleven fields, so index 9, used for Japanese above, exists in every row. A
        // translation containing a bar of its own would shift the fields after it and fail here.
        EXPECT_EQ(std::count(row.begin(), row.end(), '|'), 10) << row;
    }
    localization.SetLanguage(before);
}

TEST(TqDeviceTest, ApplicationAndBuildInformation)
{
    test::PlatformWorld platform;
    EXPECT_EQ(TqApplication::Platform(), TqApplication::ePlatform::GooglePlay);
    TqBuildInfo* info = TqBuildInfo::GetInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->GameVersion().empty());
    TqBuildInfo configured;
    configured.Configure({2026, 3, 5, 14, 37, 52}, "3.0", false, true, false, false, false, true, {"Tq_Intro"}, true,
                         9);
    const TqBuildInfo::BuildTime time = configured.TimeOfBuild();
    // Packs the time into one number: 14 * 10000 + 37 * 100 + 0 = 143700. Had the 52 seconds been
    // kept, it would be 143752.
    EXPECT_EQ(time.hour * 10000 + time.minute * 100 + time.second, 143700) << "seconds are dropped";
    EXPECT_TRUE(configured.IsContentBuild());

    engine::SceneManager::SetBuildList({"Tq_Intro", "track_selection"});
    // Part of a scene name is enough: "selection" is found inside "track_selection". The
    // comparison respects letter case, so "Selection" is not.
    EXPECT_TRUE(TqApplication::DoesBuildContainsScene("selection"));
    EXPECT_FALSE(TqApplication::DoesBuildContainsScene("Selection"));
    TqApplication::SetPlatform(TqApplication::ePlatform::GooglePlay);
    TqEtcetera::SetFacts(Android("AFTB", "Amazon"));
    EXPECT_EQ(TqApplication::DeviceType(), TqApplication::eDeviceType::TV);

    platform.Registry();
    TqApplication::Quit();
    EXPECT_TRUE(platform.World().Engine().IsQuitRequested()) << "not signed in: the quit is immediate";
    EXPECT_EQ(platform.Logs().Count("TqActivityView::SetActivityViewEnabled"), 0);
}

TEST(TqDeviceTest, AStoredDeviceDatabaseReplacesTheReferenceDevicesAndABadOneKeepsThem)
{
    test::PlatformWorld platform;
    test::TempDir assets;
    std::filesystem::create_directories(assets / "Resources");
    const std::filesystem::path previous = engine::Resources::AssetsRoot();
    // Loaded resources are cleared before the root moves to the temporary folder, so the database
    // is looked up there. The file has to be written before the first TqDeviceDatabase::Instance()
    // call below, which loads it.
    engine::Resources::Clear();
    engine::Resources::SetAssetsRoot(assets.Path());
    // The stream is a temporary, so it is closed and its text flushed at the end of this
    // statement, before the database is read.
    std::ofstream(assets / "Resources/TqDeviceDatabase.json")
        << R"({"asset": "TqPlugin.TqDeviceDatabase", "fields": {"androidDevices": [
               {"name": "Bench phone", "memClass": 128, "deviceType": 11, "GPUName": "Mali-G52",
                "RenderTargetCount": 4, "ShaderLevel": 40}]}})";
    ASSERT_EQ(TqDeviceDatabase::Instance()->deviceAndroidDefinition.androidDevices.size(), 1u);
    TqDeviceDatabase::Instance()->deviceAndroidDefinition.DebugDevices();
    EXPECT_EQ(platform.Logs().Count("Name:Bench phone\nMemClass:128"), 1);

    // The restart makes the next Instance() call load again. The new file replaces the old one and
    // breaks off in the middle of a key, so it cannot be parsed: the 20 built-in devices are used
    // and an error is logged.
    platform.Restart();
    engine::Resources::SetAssetsRoot(assets.Path());
    std::ofstream(assets / "Resources/TqDeviceDatabase.json") << R"({"asset": "TqPlugin.TqDeviceDatabase", "fie)";
    EXPECT_EQ(TqDeviceDatabase::Instance()->deviceAndroidDefinition.androidDevices.size(), 20u);
    EXPECT_GE(platform.Logs().Count(engine::LogType::Error, "TqDeviceDatabase"), 1);
    engine::Resources::Clear();
    engine::Resources::SetAssetsRoot(previous);
}
