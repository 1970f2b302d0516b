/*
 * Checks how a device class and a quality bias turn into quality levels, and how the adjuster
 * lowers that bias when frames are slow. Device class, platform and the settings table are static
 * and outlive a test, so the fixture clears the table before and after each one and resets the
 * other two afterwards. A bias of 0 gives the full preset, and negative values cut it down.
 */
#include "framework_later/TqQualitySettings.h"

#include "engine/render/QualitySettings.h"

#include "framework_later/TqDynamicQualityAdjuster.h"
#include "platform/DEVICE.h"
#include "platform/TqApplication.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using TqGameplay::eQualityLevel;
using TqGameplay::TqDynamicQualityAdjuster;
using TqGameplay::TqQualitySettings;

class TqGameplayQualityTest : public ::testing::Test
{
protected:
    void SetUp() override { TqQualitySettings::table = {}; }
    void TearDown() override
    {
        TqQualitySettings::table = {};
        DEVICE::DEVICE_CLASS = eDeviceClass::None;
        TqApplication::SetPlatform(m_platform);
    }

    static void Preset(eDeviceClass aClass, int aBias)
    {
        // Class and bias go in first, because the preset is worked out from both at the moment it
        // is set.
        DEVICE::DEVICE_CLASS = aClass;
        TqQualitySettings::SetQualityBias(aBias);
        TqQualitySettings::SetPresetAndroid();
    }

private:
    // Read while the fixture is constructed, before a test body can change the platform, so
    // TearDown puts back the earlier value.
    TqApplication::ePlatform m_platform = TqApplication::Platform();
};

TEST_F(TqGameplayQualityTest, MediumHighPresetGivesUpParticlesThenShadowsWithTheBias)
{
    struct Step
    {
        int bias;
        eQualityLevel particle;
        eQualityLevel shadow;
    };
    // At -1 particles and shadows both fall from Med to Low; at -2 particles go on to Min while
    // shadows stay at Low. Fog, draw distance and frame rate hold at all three.
    for (const Step step :
         {Step{0, eQualityLevel::Med, eQualityLevel::Med}, Step{-1, eQualityLevel::Low, eQualityLevel::Low},
          Step{-2, eQualityLevel::Min, eQualityLevel::Low}})
    {
        Preset(eDeviceClass::AndroidMediumHighDevice, step.bias);
        EXPECT_EQ(TqQualitySettings::ParticleQuality(), step.particle) << step.bias;
        EXPECT_EQ(TqQualitySettings::ShadowQuality(), step.shadow) << step.bias;
        EXPECT_EQ(TqQualitySettings::FogQuality(), eQualityLevel::Med);
        EXPECT_EQ(TqQualitySettings::DrawDistance(), 800.0f);
        EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), 30);
    }
}

TEST_F(TqGameplayQualityTest, UnlistedClassesGetUltraAndLeiaLoftKeepsTheTextureSettings)
{
    Preset(eDeviceClass::MacOSDevice, 0);
    EXPECT_EQ(TqQualitySettings::DeviceQuality(), eQualityLevel::Ultra);
    EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), 60);
    EXPECT_EQ(engine::QualitySettings::MasterTextureLimit(), 0);

    // Differs from the 0 seen above, so that a preset writing the limit again would show.
    engine::QualitySettings::SetMasterTextureLimit(1);
    TqApplication::SetPlatform(TqApplication::ePlatform::LeiaLoft);
    Preset(eDeviceClass::AndroidUltraDevice, -3);
    EXPECT_EQ(engine::QualitySettings::MasterTextureLimit(), 1);
    EXPECT_EQ(TqQualitySettings::DrawDistance(), 1000.0f);
    // At a bias of -3 the ultra class has lowered vegetation and shadows to Med but still has
    // particles at Ultra, unlike the medium-high class, which lowers particles from -1 on.
    EXPECT_EQ(TqQualitySettings::VegitationQuality(), eQualityLevel::Med);
    EXPECT_EQ(TqQualitySettings::ShadowQuality(), eQualityLevel::Med);
    EXPECT_EQ(TqQualitySettings::ParticleQuality(), eQualityLevel::Ultra);
}

TEST_F(TqGameplayQualityTest, AdjusterLowersTheBiasOneStepPerFiveSlowSamplesDownToMinusFour)
{
    test::TestWorld world;
    TqQualitySettings::LoadQualitySettings(false);
    TqDynamicQualityAdjuster* adjuster = TqDynamicQualityAdjuster::Instance();
    ASSERT_NE(adjuster, nullptr);
    const auto samples = [adjuster](int aCount, float aFps) {
        for (int i = 0; i < aCount; ++i)
        {
            // Thirty equal frame times give the sample a known rate: at 20 fps each is 0.05
            // seconds.
            adjuster->frameTimes.assign(30, 1.0f / aFps);
            adjuster->TakeSample();
        }
    };
    samples(3, 60.0f);
    samples(4, 20.0f);
    EXPECT_EQ(TqQualitySettings::QualityBias(), 0);
    samples(1, 20.0f);
    EXPECT_EQ(TqQualitySettings::QualityBias(), -1);
    // The samples are thrown away with the step, so the next step needs five new ones: 15 more
    // slow samples take the bias from -1 to -4.
    EXPECT_TRUE(adjuster->fpsSamples.empty());
    for (int expected = -2; expected >= -4; --expected)
    {
        samples(5, 20.0f);
        EXPECT_EQ(TqQualitySettings::QualityBias(), expected);
    }
    samples(8, 20.0f);
    EXPECT_EQ(TqQualitySettings::QualityBias(), -4);

    // A frame after a long pause is not a frame time.
    adjuster->frameTimes.clear();
    adjuster->AddFrame(adjuster->lastFrameRealtimeSinceStartup + 1.5f);
    EXPECT_TRUE(adjuster->frameTimes.empty());

    TqQualitySettings::ResetQualityBias();
    EXPECT_EQ(TqQualitySettings::QualityBias(), 0);
}

} // namespace
