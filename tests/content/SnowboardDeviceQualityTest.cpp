/*
 * Checks that shield effects depend on the reported device model, and that the remaining quality
 * switches return fixed values.
 */
#include "content/SnowboardDeviceQuality.h"

#include "platform/TqEtcetera.h"

#include <gtest/gtest.h>

TEST(SnowboardDeviceQuality, ShieldEffectsMatchTheWholeModelNameIgnoringCase)
{
    struct Case
    {
        const char* model;
        bool expected;
    };
    // The third name is the beginning of both accepted ones, so it fails only because the whole
    // name is compared.
    for (const Case& c : {Case{"nvidia shield android tv", true}, Case{"NVIDIA SHIELD Console", true},
                          Case{"NVIDIA SHIELD", false}, Case{"", false}})
    {
        SCOPED_TRACE(c.model);
        TqEtcetera::DeviceFacts facts;
        facts.deviceModel = c.model;
        TqEtcetera::SetFacts(facts);
        EXPECT_EQ(SnowboardDeviceQuality::HasShieldEffects(), c.expected);
    }
    // Device facts are process-wide, so the last model is cleared for later tests.
    TqEtcetera::SetFacts({});
}

TEST(SnowboardDeviceQuality, FixedSwitches)
{
    EXPECT_TRUE(SnowboardDeviceQuality::HasHUDBonusSlidingEffect());
    EXPECT_TRUE(SnowboardDeviceQuality::SupportsSnowTriplanarSparkle());
    EXPECT_EQ(SnowboardDeviceQuality::GetCurrentComboRefreshTime(), 0.0f);
}
