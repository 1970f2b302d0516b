/*
 * Feeds made-up device facts to the profiler and checks which device class comes out. Most cases
 * start from one TV-box record, change the few fields under test and go through Profile, which
 * stores the facts, runs the profiling and reads the class back. Facts and class are static state
 * shared by the whole process, so the fixture puts both back after each test.
 */
#include "platform/DEVICE.h"

#include "platform/TqEtcetera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// An Android TV box the database grades AndroidMediumDevice: memory class 128, GLES2,
// 4 render targets.
TqEtcetera::DeviceFacts MediumTvBox()
{
    TqEtcetera::DeviceFacts facts;
    facts.isAndroid = true;
    facts.isGoogleTV = true;
    facts.memoryClass = 128;
    facts.renderTargetCount = 4;
    facts.supportedRenderTargetCount = 4;
    facts.processorCount = 4;
    facts.model = "Box";
    facts.manufacturer = "Maker";
    return facts;
}

class DEVICETest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Both values outlive the fixture. Left set, they would make ClassIsNoneUntilProfiled
        // depend on the order in which the tests run.
        TqEtcetera::SetFacts({});
        DEVICE::DEVICE_CLASS = eDeviceClass::None;
    }

    static eDeviceClass Profile(const TqEtcetera::DeviceFacts& aFacts)
    {
        // ProfileDevice takes no argument, so the facts have to be stored before it is called.
        TqEtcetera::SetFacts(aFacts);
        DEVICE::ProfileDevice();
        return DEVICE::DEVICE_CLASS;
    }

    test::TestWorld world;
};

} // namespace

TEST_F(DEVICETest, ClassIsNoneUntilProfiled)
{
    EXPECT_EQ(DEVICE::DEVICE_CLASS, eDeviceClass::None);
    EXPECT_EQ(DEVICE::DEVICE_DPI, eDeviceDPIClass::MediumDpi);
}

TEST_F(DEVICETest, TvBoxesWithMoreThanTwoCoresAreLiftedByRenderTargets)
{
    struct Case
    {
        int pluginTargets;
        int engineTargets;
        bool tablet;
        eDeviceClass expected;
    };
    // The rows 8/4 and 4/8 both expect Ultra, so the larger of the two counts decides, and 7/7
    // staying at Fast puts the threshold at 8. A tablet turns Fast into FastLarge but leaves Ultra
    // as it is.
    const Case cases[] = {
        {4, 4, false, eDeviceClass::AndroidFastDevice}, {4, 4, true, eDeviceClass::AndroidFastLargeDevice},
        {7, 7, false, eDeviceClass::AndroidFastDevice}, {8, 4, false, eDeviceClass::AndroidUltraDevice},
        {4, 8, true, eDeviceClass::AndroidUltraDevice},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.pluginTargets) + "/" + std::to_string(c.engineTargets));
        TqEtcetera::DeviceFacts facts = MediumTvBox();
        facts.renderTargetCount = c.pluginTargets;
        facts.supportedRenderTargetCount = c.engineTargets;
        facts.isTablet = c.tablet;
        EXPECT_EQ(Profile(facts), c.expected);
    }
}

TEST_F(DEVICETest, DatabaseClassStandsWithoutTheTvLift)
{
    TqEtcetera::DeviceFacts twoCores = MediumTvBox();
    twoCores.processorCount = 2;
    // Two cores also lower the database's class one step, as the GPU is not white-listed.
    EXPECT_EQ(Profile(twoCores), eDeviceClass::AndroidSlowDevice);

    TqEtcetera::DeviceFacts notTv = MediumTvBox();
    notTv.isGoogleTV = false;
    EXPECT_EQ(Profile(notTv), eDeviceClass::AndroidMediumDevice);
}

TEST_F(DEVICETest, AmazonTvDevicesAreLiftedToo)
{
    // With the Google TV flag off, only the model and manufacturer can mark this box as a TV.
    TqEtcetera::DeviceFacts fireTv = MediumTvBox();
    fireTv.isGoogleTV = false;
    fireTv.model = "AFTS";
    fireTv.manufacturer = "Amazon";
    EXPECT_EQ(Profile(fireTv), eDeviceClass::AndroidFastDevice);
}

TEST_F(DEVICETest, FireTvLiteIsPinnedToSlowLargeWhateverTheLift)
{
    // The names differ in letter case, so the match has to ignore it. Eight render targets would
    // lift an ordinary TV box to Ultra, which shows that the pin wins over the lift.
    for (const char* model : {"AFTM", "aftmm"})
    {
        SCOPED_TRACE(model);
        TqEtcetera::DeviceFacts lite = MediumTvBox();
        lite.model = model;
        lite.manufacturer = "AMAZON";
        lite.renderTargetCount = 8;
        EXPECT_EQ(Profile(lite), eDeviceClass::AndroidSlowLargeDevice);
    }
    // Two devices were profiled but one line is expected, because the second logs its model as
    // aftmm.
    EXPECT_EQ(world.Logs().Count("Model: AFTM Manu: AMAZON"), 1);
}

TEST_F(DEVICETest, FireTvLiteNeedsTheAmazonManufacturerAndAModel)
{
    TqEtcetera::DeviceFacts other = MediumTvBox();
    other.model = "AFTM";
    other.manufacturer = "Other";
    // The comma operator stores the facts first and then yields the answer of the query.
    EXPECT_FALSE((TqEtcetera::SetFacts(other), TqEtcetera::IsAmazonFireTVLite()));
    other.manufacturer.clear();
    EXPECT_FALSE((TqEtcetera::SetFacts(other), TqEtcetera::IsAmazonFireTVLite()));
    other.manufacturer = "amazon";
    // Model and manufacturer match now, so the false answer can come only from the query error.
    other.queryError = "bridge gone";
    EXPECT_FALSE((TqEtcetera::SetFacts(other), TqEtcetera::IsAmazonFireTVLite()));
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Unable to fetch amazon fire tv lite:bridge gone"), 1);
}

TEST_F(DEVICETest, HeadlessDesktopAnswersNoPlatformFacts)
{
    // isAndroid keeps its default here. The Amazon names and the tablet and large flags are filled
    // in to show that they go unanswered.
    TqEtcetera::DeviceFacts desktop;
    desktop.model = "AFTM";
    desktop.manufacturer = "Amazon";
    desktop.isTablet = true;
    desktop.isLargeDevice = true;
    EXPECT_EQ(Profile(desktop), eDeviceClass::AndroidSlowDevice);
    EXPECT_FALSE(DEVICE::IsTablet());
    EXPECT_FALSE(DEVICE::IsLarge());
    EXPECT_FALSE(TqEtcetera::IsAmazonTV());
}

TEST_F(DEVICETest, ProfilingLogsTheDeviceRecordAndItsClass)
{
    Profile(MediumTvBox());
    // The record names AndroidMediumDevice although this same box ends as AndroidFastDevice, so
    // the logged class is the one before the TV lift.
    EXPECT_EQ(world.Logs().Count("Name:\nMemClass:128\nDeviceType:8\nGPUName:Headless \nRenderTargetCount:4\n"
                                 "ShaderLevel:50\nClass=>AndroidMediumDevice"),
              1);
}
