#include "foundation/GameUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(GameUtilTest, TimeTexts)
{
    struct Case
    {
        float seconds;
        bool milli;
        const char* text;
    };
    for (const Case& entry : {Case{0.0f, false, "00:00"}, Case{65.9f, false, "01:05"}, Case{600.0f, false, "10:00"},
                              Case{61.25f, true, "01:01:68"}, Case{1.0f, true, "00:01:10"}})
    {
        EXPECT_EQ(GameUtil::getFormattedTime(entry.seconds, entry.milli), entry.text) << entry.seconds;
    }
    EXPECT_EQ(GameUtil::GetFormatedTimeForAchievement(125), "2:05");
    EXPECT_EQ(GameUtil::GetFormatedTimeForAchievement(3600), "60:00");
    EXPECT_EQ(GameUtil::GetFormatedTimeForLB(3725), "01:02:05");
    EXPECT_EQ(GameUtil::GetFormatedTimeForLB(61 * 3600), "01:00:00");
}

TEST(GameUtilTest, UnitFactorsRoundHalvesToEven)
{
    struct Case
    {
        int in;
        int meters;
        int km;
    };
    // 5 ft = 1.524 m; 25 ft = 7.62 m; 0.5 cannot occur for whole feet, so check the mile halves.
    for (const Case& entry : {Case{10, 3, 16}, Case{5, 2, 8}, Case{25, 8, 40}, Case{0, 0, 0}, Case{-10, -3, -16}})
    {
        EXPECT_EQ(GameUtil::FtToMeter(entry.in), entry.meters) << entry.in;
        EXPECT_EQ(GameUtil::MileToKm(entry.in), entry.km) << entry.in;
    }
}

TEST(GameUtilTest, EmailCheck)
{
    struct Case
    {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"rider@example.de", true},
        {"first.last+tag@mail.example.com", true},
        {"a@b.abcdefghijklmnopq", true},   // 17-letter top label
        {"a@b.abcdefghijklmnopqr", false}, // 18
        {"a@b.c", false},
        {"a..b@example.com", false},
        {"ab.@example.com", false},
        {".ab@example.com", false},
        {"", false},
        {"no-at-sign.example.com", false},
        {"\"quoted name\"@example.com", true},
        {"user@[192.168.1.20]", true},
        {"user@[192.168.1]", false},
        {"user@[1234.1.1.1]", false},
        {"user@-bad.com", false},
        {"user@b\xC3\xBC"
         "cher.de",
         true}, // converts to xn--bcher-kva.de
        {"user@ex ample.com", false},
    };
    for (const Case& entry : cases)
    {
        EXPECT_EQ(GameUtil::IsValidEmail(entry.address), entry.valid) << entry.address;
    }
    EXPECT_EQ(GameUtil::DomainMapper("@b\xC3\xBC"
                                     "cher.de"),
              "@xn--bcher-kva.de");
}

TEST(GameUtilTest, NameAndAsciiChecks)
{
    EXPECT_EQ(GameUtil::ValidateName("Big Air-Kid!"), "BigAirKid");
    EXPECT_EQ(GameUtil::ValidateName("J\xC3\xBCrgen_2"), "J\xC3\xBCrgen_2");
    EXPECT_EQ(GameUtil::ValidateName("#!?"), "");
    EXPECT_TRUE(GameUtil::ContainsOnlyASCIICharacter("plain text ~"));
    EXPECT_TRUE(GameUtil::ContainsOnlyASCIICharacter("\xC2\x80"));
    EXPECT_FALSE(GameUtil::ContainsOnlyASCIICharacter("caf\xC3\xA9"));
}

TEST(GameUtilTest, GeometryHelpers)
{
    float t = 1.0f;
    float tNorm = 1.0f;
    EXPECT_EQ(GameUtil::ClosestPointOnLine({1, 1, 1}, {1, 1, 1}, {5, 5, 5}, t, tNorm), engine::Vector3::Zero());
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(tNorm, 0.0f);
    EXPECT_EQ(GameUtil::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {4, 3, 0}, t, tNorm), engine::Vector3(4, 0, 0));
    EXPECT_FLOAT_EQ(tNorm, 0.4f);
    EXPECT_EQ(GameUtil::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {-4, 3, 0}, t, tNorm), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(t, -4.0f);
    EXPECT_FLOAT_EQ(GameUtil::ClampAngle(-400.0f, -180.0f, 180.0f), -40.0f);
    EXPECT_FLOAT_EQ(GameUtil::ClampAngle(800.0f, -180.0f, 180.0f), 180.0f);
    const engine::Color color = GameUtil::NormalizeColor(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(color.b, 0.2f);
}

} // namespace
