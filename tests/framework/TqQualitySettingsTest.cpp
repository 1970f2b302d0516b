/*
 * Drives the static quality table through device presets, a quality bias, shader keywords and the
 * load sequence, and compares the resulting levels and engine settings. Preset tests choose a
 * device class and bias and apply the preset directly; load tests supply device facts instead and
 * let LoadQualitySettings derive the class. The table, the device class, the facts and the applied
 * event are all static and shared, so the fixture resets them before and after each test. Keywords
 * follow the table only once they are applied, which the tests do explicitly or through a load or
 * apply call.
 */
#include "framework/TqQualitySettings.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"

#include "platform/DEVICE.h"
#include "platform/TqEtcetera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

namespace
{

// This value and the next are ones that no preset in the table below sets. Finding them after a
// preset has run shows that it left the engine setting alone.
constexpr int UNTOUCHED_ANTI_ALIASING = 8;
constexpr engine::SkinWeights UNTOUCHED_SKIN_WEIGHTS = engine::SkinWeights::Unlimited;

// The table as the class initialises it, plus a neutral device.
void RestoreInitialTable()
{
    TqQualitySettings::InitialLoadDone = false;
    TqQualitySettings::qualityBias = 0;
    TqQualitySettings::deviceQuality = eQualityLevel::Med;
    TqQualitySettings::useLowResScene = false;
    // SetAll writes many levels at once, so the fields that start at something other than Low have
    // to be set after it. Moved above it, values such as the Med vegetation level would be lost.
    TqQualitySettings::SetAll(eQualityLevel::Low);
    TqQualitySettings::deviceQuality = eQualityLevel::Med;
    TqQualitySettings::drawDistance = 500.0f;
    TqQualitySettings::vegitationQuality = eQualityLevel::Med;
    TqQualitySettings::animatedPropQuality = eQualityLevel::Ultra;
    TqQualitySettings::levelDrawDistanceQuality = eQualityLevel::Med;
    TqQualitySettings::screenPercentage = 1.0f;
    TqQualitySettings::uiAnimationActive = true;
    TqQualitySettings::delayAchievementReporting = false;
    // Listeners may capture locals of the test that added them, so none may survive into the next
    // test.
    TqQualitySettings::OnQualitySettingsApplied.Clear();
    // The class and the facts are inputs of the presets and of the load. Left over from one test,
    // they would steer the next one to another preset.
    DEVICE::DEVICE_CLASS = eDeviceClass::None;
    TqEtcetera::SetFacts({});
}

class TqQualitySettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestoreInitialTable();
        engine::QualitySettings::SetAntiAliasing(UNTOUCHED_ANTI_ALIASING);
        engine::QualitySettings::SetSkinWeights(UNTOUCHED_SKIN_WEIGHTS);
    }
    // The fields are static and outlive the fixture, so they are reset here too, for tests of
    // other classes in the same program.
    void TearDown() override { RestoreInitialTable(); }

    // Class and bias are written first because the preset reads both. The bias is always assigned,
    // so a call without one returns to the full preset. This skips device profiling and does not
    // apply shader keywords.
    static void PresetFor(eDeviceClass aClass, int aBias = 0)
    {
        DEVICE::DEVICE_CLASS = aClass;
        TqQualitySettings::qualityBias = aBias;
        TqQualitySettings::SetPresetAndroid();
    }

    // Sets only the device facts. The class still comes from PresetFor, so a test can combine this
    // model with any class.
    static void UseFireTvLite()
    {
        TqEtcetera::DeviceFacts facts;
        facts.isAndroid = true;
        facts.model = "AFTMM";
        facts.manufacturer = "Amazon";
        TqEtcetera::SetFacts(facts);
    }

    test::TestWorld world;
};

// One preset row: the SetAll level, then what the preset sets beyond it.
struct PresetCase
{
    // Used only in the trace message, to tell which row failed.
    const char* name;
    eDeviceClass deviceClass;
    // Expected in the ten levels that the test loops over. Particle and shadow levels have their
    // own columns because a preset may move them away from it: the Med rows have Med here but Min
    // for both.
    eQualityLevel all;
    float drawDistance;
    // Holds the untouched marker where the preset does not set anti-aliasing, as in the Low and
    // Ultra rows; the skin weights column works the same way.
    int antiAliasing;
    engine::SkinWeights skinWeights;
    engine::AnisotropicFiltering anisotropic;
    int textureLimit;
    int frameRate;
    // For Ultra this states the value left by the reset, not one that the preset writes.
    bool lowResScene;
    bool uiAnimation;
    bool delayAchievements;
    eQualityLevel particle;
    eQualityLevel shadow;
};

constexpr eQualityLevel LOW = eQualityLevel::Low;
constexpr eQualityLevel MED = eQualityLevel::Med;
constexpr eQualityLevel HIGH = eQualityLevel::High;
constexpr eQualityLevel ULTRA = eQualityLevel::Ultra;
constexpr eQualityLevel MIN = eQualityLevel::Min;
constexpr auto TWO = engine::SkinWeights::TwoBones;
constexpr auto ENABLE = engine::AnisotropicFiltering::Enable;
constexpr auto FORCE = engine::AnisotropicFiltering::ForceEnable;

// Each pair of classes (normal, large) shares its preset; the Ultra preset leaves the low
// resolution flag as it was (false here, the initial value).
const PresetCase PRESET_CASES[] = {
    {"Low", eDeviceClass::AndroidSlowDevice, LOW, 800, UNTOUCHED_ANTI_ALIASING, UNTOUCHED_SKIN_WEIGHTS, ENABLE, 1, 30,
     true, false, true, LOW, LOW},
    {"Low", eDeviceClass::AndroidSlowLargeDevice, LOW, 800, UNTOUCHED_ANTI_ALIASING, UNTOUCHED_SKIN_WEIGHTS, ENABLE, 1,
     30, true, false, true, LOW, LOW},
    {"Med", eDeviceClass::AndroidMediumDevice, MED, 800, 0, TWO, ENABLE, 1, 30, false, true, false, MIN, MIN},
    {"Med", eDeviceClass::AndroidMediumLargeDevice, MED, 800, 0, TWO, ENABLE, 1, 30, false, true, false, MIN, MIN},
    {"MedHigh", eDeviceClass::AndroidMediumHighDevice, MED, 800, 0, TWO, ENABLE, 1, 30, false, true, false, MED, MED},
    {"MedHigh", eDeviceClass::AndroidMediumHighLargeDevice, MED, 800, 0, TWO, ENABLE, 1, 30, false, true, false, MED,
     MED},
    {"High", eDeviceClass::AndroidFastDevice, HIGH, 1000, 0, UNTOUCHED_SKIN_WEIGHTS, FORCE, 0, 30, false, true, false,
     HIGH, HIGH},
    {"High", eDeviceClass::AndroidFastLargeDevice, HIGH, 1000, 0, UNTOUCHED_SKIN_WEIGHTS, FORCE, 0, 30, false, true,
     false, HIGH, HIGH},
    {"Ultra", eDeviceClass::AndroidUltraDevice, ULTRA, 1000, UNTOUCHED_ANTI_ALIASING, UNTOUCHED_SKIN_WEIGHTS, FORCE, 0,
     60, false, true, false, ULTRA, ULTRA},
    {"Ultra", eDeviceClass::None, ULTRA, 1000, UNTOUCHED_ANTI_ALIASING, UNTOUCHED_SKIN_WEIGHTS, FORCE, 0, 60, false,
     true, false, ULTRA, ULTRA},
    {"Ultra", eDeviceClass::MetroHigh, ULTRA, 1000, UNTOUCHED_ANTI_ALIASING, UNTOUCHED_SKIN_WEIGHTS, FORCE, 0, 60,
     false, true, false, ULTRA, ULTRA},
};

} // namespace

TEST_F(TqQualitySettingsTest, EachDeviceClassGetsItsPreset)
{
    for (const PresetCase& c : PRESET_CASES)
    {
        SCOPED_TRACE(std::string(c.name) + " for class " + std::to_string(static_cast<int>(c.deviceClass)));
        // SetUp runs once per test, not once per row, so the reset is repeated here. Without it
        // the anti-aliasing of 0 set by the High rows would still be there when the Ultra rows
        // expect the untouched 8.
        RestoreInitialTable();
        engine::QualitySettings::SetAntiAliasing(UNTOUCHED_ANTI_ALIASING);
        engine::QualitySettings::SetSkinWeights(UNTOUCHED_SKIN_WEIGHTS);
        PresetFor(c.deviceClass);

        // These levels have no exception in any preset without a bias, so a single expected value
        // covers them all.
        for (eQualityLevel level :
             {TqQualitySettings::deviceQuality, TqQualitySettings::fogQuality,
              TqQualitySettings::environmentShaderQuality, TqQualitySettings::environmentGeometryQuality,
              TqQualitySettings::pawnQuality, TqQualitySettings::memoryQuality, TqQualitySettings::effectsQuality,
              TqQualitySettings::vegitationQuality, TqQualitySettings::animatedPropQuality,
              TqQualitySettings::levelDrawDistanceQuality})
        {
            EXPECT_EQ(level, c.all);
        }
        EXPECT_EQ(TqQualitySettings::particleQuality, c.particle);
        EXPECT_EQ(TqQualitySettings::shadowQuality, c.shadow);
        EXPECT_EQ(TqQualitySettings::drawDistance, c.drawDistance);
        EXPECT_EQ(engine::QualitySettings::AntiAliasing(), c.antiAliasing);
        EXPECT_EQ(engine::QualitySettings::GetSkinWeights(), c.skinWeights);
        EXPECT_EQ(engine::QualitySettings::GetAnisotropicFiltering(), c.anisotropic);
        EXPECT_EQ(engine::QualitySettings::MasterTextureLimit(), c.textureLimit);
        EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), c.frameRate);
        EXPECT_EQ(TqQualitySettings::useLowResScene, c.lowResScene);
        EXPECT_EQ(TqQualitySettings::uiAnimationActive, c.uiAnimation);
        EXPECT_EQ(TqQualitySettings::delayAchievementReporting, c.delayAchievements);
        // No column for this one: all the presets leave the screen percentage at 1.
        EXPECT_EQ(TqQualitySettings::screenPercentage, 1.0f);
    }
}

TEST_F(TqQualitySettingsTest, UltraPresetLeavesTheLowResolutionFlagAsItWas)
{
    // The preset table starts with the flag at false and so cannot tell "not written" from "set to
    // false". Starting from true settles it.
    TqQualitySettings::useLowResScene = true;
    PresetFor(eDeviceClass::AndroidUltraDevice);
    EXPECT_TRUE(TqQualitySettings::useLowResScene);
}

TEST_F(TqQualitySettingsTest, FireTvLiteOnASlowClassGetsTheFireStickPreset)
{
    UseFireTvLite();
    // Without the device facts this class would get the Low preset, as its row in the table shows,
    // so the difference comes from the model and manufacturer.
    PresetFor(eDeviceClass::AndroidSlowLargeDevice);
    EXPECT_EQ(TqQualitySettings::deviceQuality, MIN);
    EXPECT_EQ(TqQualitySettings::environmentShaderQuality, MIN);
    EXPECT_EQ(TqQualitySettings::pawnQuality, MIN);
    EXPECT_EQ(TqQualitySettings::effectsQuality, MIN);
    // The preset is mixed: these four levels stay at Med, above the Low preset's level, while the
    // levels checked before them drop to Min.
    EXPECT_EQ(TqQualitySettings::levelDrawDistanceQuality, MED);
    EXPECT_EQ(TqQualitySettings::shadowQuality, MED);
    EXPECT_EQ(TqQualitySettings::particleQuality, MED);
    EXPECT_EQ(TqQualitySettings::fogQuality, MED);
    EXPECT_EQ(TqQualitySettings::drawDistance, 800.0f);
    // Several settings separate this preset from Low on the same class: anti-aliasing is switched
    // to 0 instead of being left alone, the texture limit is 0 instead of 1, and achievement
    // reporting is not delayed.
    EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 0);
    EXPECT_EQ(engine::QualitySettings::GetSkinWeights(), TWO);
    EXPECT_EQ(engine::QualitySettings::GetAnisotropicFiltering(), ENABLE);
    EXPECT_EQ(engine::QualitySettings::MasterTextureLimit(), 0);
    EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), 30);
    EXPECT_TRUE(TqQualitySettings::useLowResScene);
    EXPECT_FALSE(TqQualitySettings::uiAnimationActive);
    EXPECT_FALSE(TqQualitySettings::delayAchievementReporting);
}

TEST_F(TqQualitySettingsTest, FireTvLiteOnOtherClassesKeepsTheClassPreset)
{
    UseFireTvLite();
    // Same facts, other class: the special preset needs both the device model and a slow class.
    PresetFor(eDeviceClass::AndroidMediumDevice);
    EXPECT_EQ(TqQualitySettings::deviceQuality, MED);
}

// One row of the bias test: the inputs, then the four levels that a bias can lower. All the biases
// used are negative, because zero is covered by the preset table.
struct BiasCase
{
    eDeviceClass deviceClass;
    int bias;
    eQualityLevel environmentShader;
    eQualityLevel particle;
    eQualityLevel shadow;
    eQualityLevel vegitation;
};

TEST_F(TqQualitySettingsTest, FallingBiasGivesUpFeaturesInOrder)
{
    // The order of sacrifices depends on the class. Ultra gives up vegetation at -1, environment
    // shaders at -2 and shadows at -3, each falling to Med, then particles at -4 to Low and at -5
    // to Min. The fast class lowers only particles, to Low at -1 and Min at -2. The medium-high
    // class drops particles and shadows to Low at -1, then particles to Min at -2. The medium and
    // slow rows keep their preset levels even at -5.
    const BiasCase cases[] = {
        {eDeviceClass::AndroidMediumHighDevice, -1, MED, LOW, LOW, MED},
        {eDeviceClass::AndroidMediumHighDevice, -2, MED, MIN, LOW, MED},
        {eDeviceClass::AndroidMediumHighDevice, -4, MED, MIN, LOW, MED},
        {eDeviceClass::AndroidFastLargeDevice, -1, MED, LOW, HIGH, HIGH},
        {eDeviceClass::AndroidFastLargeDevice, -2, MED, MIN, HIGH, HIGH},
        {eDeviceClass::AndroidUltraDevice, -1, ULTRA, ULTRA, ULTRA, MED},
        {eDeviceClass::AndroidUltraDevice, -2, MED, ULTRA, ULTRA, MED},
        {eDeviceClass::AndroidUltraDevice, -3, MED, ULTRA, MED, MED},
        {eDeviceClass::AndroidUltraDevice, -4, MED, LOW, MED, MED},
        {eDeviceClass::AndroidUltraDevice, -5, MED, MIN, MED, MED},
        {eDeviceClass::AndroidMediumDevice, -5, MED, MIN, MIN, MED},
        {eDeviceClass::AndroidSlowDevice, -5, LOW, LOW, LOW, LOW},
    };
    for (const BiasCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.deviceClass)) + " at bias " + std::to_string(c.bias));
        // The table is not reset between rows, so each preset has to write all four levels itself.
        // The last row expects Low everywhere right after a row that left Med and Min behind.
        PresetFor(c.deviceClass, c.bias);
        EXPECT_EQ(TqQualitySettings::environmentShaderQuality, c.environmentShader);
        EXPECT_EQ(TqQualitySettings::particleQuality, c.particle);
        EXPECT_EQ(TqQualitySettings::shadowQuality, c.shadow);
        EXPECT_EQ(TqQualitySettings::vegitationQuality, c.vegitation);
    }
}

TEST_F(TqQualitySettingsTest, ShaderKeywordsEnableExactlyOneOfEachSet)
{
    PresetFor(eDeviceClass::AndroidUltraDevice);
    // The preset changes only the levels; this call turns them into keywords. The lists are
    // compared whole, so a keyword left on from an earlier level would fail the test.
    TqQualitySettings::ApplyShaderKeywords();
    EXPECT_EQ(engine::Shader::EnabledKeywords(),
              (std::vector<std::string>{"ENVIRONMENTQUALITY_ULTRA", "PAWNQUALITY_ULTRA"}));

    // At -2 the Ultra class lowers its environment shaders to Med but keeps its pawn level, so one
    // keyword is swapped and the other stays.
    PresetFor(eDeviceClass::AndroidUltraDevice, -2);
    TqQualitySettings::ApplyShaderKeywords();
    EXPECT_EQ(engine::Shader::EnabledKeywords(),
              (std::vector<std::string>{"ENVIRONMENTQUALITY_MED", "PAWNQUALITY_ULTRA"}));

    // Written straight to the field, with no preset, to show that the keywords are taken from the
    // current table and not from the device class.
    TqQualitySettings::pawnQuality = MIN;
    TqQualitySettings::ApplyShaderKeywords();
    EXPECT_EQ(engine::Shader::EnabledKeywords(),
              (std::vector<std::string>{"ENVIRONMENTQUALITY_MED", "PAWNQUALITY_MIN"}));
}

TEST_F(TqQualitySettingsTest, ApplyRaisesTheAppliedEventAfterTheKeywords)
{
    // The reset left this level at Low, so High makes it clear which keyword the listener has to
    // find.
    TqQualitySettings::environmentShaderQuality = HIGH;
    bool sawKeyword = false;
    int raised = 0;
    // Captures the locals by reference, which holds because the event is raised inside the apply
    // call below and TearDown clears the listener. The keyword is read inside the callback, since
    // a check after the call could not show the order of the two steps.
    TqQualitySettings::OnQualitySettingsApplied.Add([&]() {
        ++raised;
        sawKeyword = engine::Shader::IsKeywordEnabled("ENVIRONMENTQUALITY_HIGH");
    });
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(sawKeyword);
}

TEST_F(TqQualitySettingsTest, FirstLoadProfilesTheDeviceAndLogsItsClass)
{
    // Passing false still does the full work here because the reset cleared InitialLoadDone. The
    // load grades the device, sets the preset, marks itself done and logs the class name.
    TqQualitySettings::LoadQualitySettings(false);
    // A headless desktop reports no Android memory class, so the database grades it slow.
    EXPECT_EQ(DEVICE::DEVICE_CLASS, eDeviceClass::AndroidSlowDevice);
    EXPECT_TRUE(TqQualitySettings::InitialLoadDone);
    EXPECT_EQ(TqQualitySettings::deviceQuality, LOW);
    EXPECT_EQ(world.Logs().Count("LoadQualitySettings --->>> Loaded!AndroidSlowDevice"), 1);
}

TEST_F(TqQualitySettingsTest, LaterLoadsChangeNothingUnlessAskedToApply)
{
    TqQualitySettings::LoadQualitySettings(false);
    // New facts have no effect by themselves; the class is graded again only when a load does its
    // work. A memory class of 256 is enough for the Ultra class here.
    TqEtcetera::DeviceFacts ultra;
    ultra.isAndroid = true;
    ultra.memoryClass = 256;
    TqEtcetera::SetFacts(ultra);

    // The first load is done and nothing is asked for, so both the class and the levels keep their
    // old values despite the new facts.
    TqQualitySettings::LoadQualitySettings(false);
    EXPECT_EQ(DEVICE::DEVICE_CLASS, eDeviceClass::AndroidSlowDevice);
    EXPECT_EQ(TqQualitySettings::deviceQuality, LOW);

    // Passing true repeats the whole load, grading included, and not just the preset for the class
    // already known.
    TqQualitySettings::LoadQualitySettings(true);
    EXPECT_EQ(DEVICE::DEVICE_CLASS, eDeviceClass::AndroidUltraDevice);
    EXPECT_EQ(TqQualitySettings::deviceQuality, ULTRA);
}

TEST_F(TqQualitySettingsTest, ResetQualityBiasReloadsTheFullPreset)
{
    // Together these facts grade the device as a fast one, whose preset has particles at High.
    // That gives the bias something to lower and the reset something to restore.
    TqEtcetera::DeviceFacts fast;
    fast.isAndroid = true;
    fast.memoryClass = 192;
    fast.glVersion = 0x30000;
    fast.renderTargetCount = 4;
    fast.supportedRenderTargetCount = 4;
    TqEtcetera::SetFacts(fast);
    TqQualitySettings::LoadQualitySettings(false);
    // Changing the field alone does not touch the levels; the forced load after it applies the
    // bias.
    TqQualitySettings::qualityBias = -2;
    TqQualitySettings::LoadQualitySettings(true);
    // Asserted because the test means nothing unless the bias has first brought the particles
    // down, here from High to Min.
    ASSERT_EQ(TqQualitySettings::particleQuality, MIN);

    // Clears the bias and reloads by itself: no load call follows, yet the levels are back and the
    // matching keyword is on.
    TqQualitySettings::ResetQualityBias();
    EXPECT_EQ(TqQualitySettings::qualityBias, 0);
    EXPECT_EQ(TqQualitySettings::particleQuality, HIGH);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("ENVIRONMENTQUALITY_HIGH"));
}

TEST_F(TqQualitySettingsTest, PropertiesReadAndWriteTheFields)
{
    // The setters are checked against the static fields and the getters against the values just
    // set, so both are shown to share one store and not keep copies. No load or apply call is
    // needed for a value to be readable.
    TqQualitySettings::SetDrawDistance(640.0f);
    TqQualitySettings::SetEffectsQuality(HIGH);
    TqQualitySettings::SetUIAnimationActive(false);
    EXPECT_EQ(TqQualitySettings::drawDistance, 640.0f);
    EXPECT_EQ(TqQualitySettings::EffectsQuality(), HIGH);
    EXPECT_FALSE(TqQualitySettings::UIAnimationActive());
}
