/*
 * Checks colour arithmetic, comparison, interpolation, HSV conversion and the byte form Color32.
 * Float channels may go above 1; converting to bytes rounds and clamps them. EXPECT_EQ on whole
 * Color values uses the class's tolerant equality, while on a single float channel it is exact.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Color32;

TEST(Color, AScalarScalesAllFourChannels)
{
    Color c = Color(0.2f, 0.4f, 0.6f, 0.8f) * 0.5f;
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    EXPECT_FLOAT_EQ((2.0f * Color::White()).a, 2.0f);
    EXPECT_FLOAT_EQ((Color::White() / 4.0f).a, 0.25f);
    Color product = Color(0.5f, 1.0f, 0.0f, 0.5f) * Color(0.5f, 0.5f, 1.0f, 0.5f);
    EXPECT_EQ(product, Color(0.25f, 0.5f, 0.0f, 0.25f));
    // Alpha is added like the other channels and nothing is clamped: 1 + 1 = 2.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1.0f, 0.0f, 1.0f, 2.0f));
}

TEST(Color, EqualityLerpAndConstants)
{
    // A difference of about 1e-6 still counts as equal; 1e-4 does not.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color(0.5f, 0.5f, 0.500001f, 1.0f));
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) != Color(0.5f, 0.5f, 0.5001f, 1.0f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    // Lerp clamps the factor 2 to 1 and stops at white; LerpUnclamped goes on to 0 + 2 * 1 = 2.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color::White(), 2.0f), Color(2.0f, 2.0f, 2.0f, 2.0f));
    EXPECT_EQ(Color::Yellow(), Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f));
    EXPECT_EQ(Color::Grey(), Color::Gray());
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::Red().Grayscale(), 0.299f, 1e-6f);
}

TEST(Color, HsvRoundTrip)
{
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    Color::RGBToHSV(Color::Blue(), h, s, v);
    // Hue is a fraction of a full turn: blue lies at 240 of 360 degrees, which is 4/6.
    EXPECT_NEAR(h, 4.0f / 6.0f, 1e-6f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
    Color::RGBToHSV(Color(0.5f, 0.5f, 0.5f), h, s, v);
    // Grey has no hue of its own, so h is not checked.
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.5f);
    const Color colours[] = {{0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.3f}, {0.3f, 0.8f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    for (Color c : colours)
    {
        Color::RGBToHSV(c, h, s, v);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
        // HSV carries no alpha, so the way back gives an opaque colour.
        EXPECT_EQ(back.a, 1.0f);
    }
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false).r, 2.0f); // s == 0 is never clamped
}

TEST(Color, Color32ConversionsRoundHalfToEvenAndClamp)
{
    Color32 c = Color(0.5f, 2.0f, -1.0f, 0.2f);
    EXPECT_EQ(c.r, 128); // 127.5 -> 128
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 51);
    Color back = Color32(255, 51, 0, 128);
    EXPECT_EQ(back, Color(1.0f, 0.2f, 0.0f, 128.0f / 255.0f));
    // The byte Lerp drops the fraction, 127.5 -> 127, where the conversion from Color above gives
    // 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 0, 0), 3.0f), Color32(255, 10, 0, 0));
}
