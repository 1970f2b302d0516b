/*
 * Pins the random generator to exact outputs, so that a seed keeps giving one sequence, and checks
 * the ranges and shapes drawn from it. Draws advance a state of four words that can be saved,
 * restored or set by hand, which the tests use to replay a sequence or to force a chosen next
 * word.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;
using engine::RandomState;

TEST(Random, AFixedSeedGivesAFixedSequence)
{
    // xorshift128 seeded s0 = 42, s(n+1) = s(n) * 1812433253 + 1: these words on every platform.
    Random random(42);
    EXPECT_EQ(random.NextUInt(), 0xf3001c1bu);
    EXPECT_EQ(random.NextUInt(), 0xae3578fau);
    EXPECT_EQ(random.NextUInt(), 0x6556926bu);

    Random a(42);
    // Range(0, 100) is the raw word modulo the span: 0xf3001c1b is 4076870683, which gives 83.
    const int expected[] = {83, 62, 95, 47, 94, 32};
    for (int value : expected)
    {
        EXPECT_EQ(a.Range(0, 100), value);
    }

    Random b(7);
    Random c(7);
    Random d(8);
    std::vector<float> fromB;
    std::vector<float> fromC;
    std::vector<float> fromD;
    for (int i = 0; i < 16; ++i)
    {
        fromB.push_back(b.Value());
        fromC.push_back(c.Value());
        fromD.push_back(d.Value());
    }
    EXPECT_EQ(fromB, fromC);
    EXPECT_NE(fromB, fromD);
}

TEST(Random, StateSavesAndRestoresTheSequence)
{
    Random random(123);
    random.Range(0, 10);
    RandomState saved = random.State();
    int first = random.Range(0, 1000000);
    float second = random.Value();
    random.SetState(saved);
    EXPECT_EQ(random.Range(0, 1000000), first);
    EXPECT_EQ(random.Value(), second);
    random.InitState(123);
    // The same draw has to follow the reseeding, because saved was taken after one Range call.
    random.Range(0, 10);
    EXPECT_EQ(random.State(), saved);
}

TEST(Random, IntRangeExcludesMaxAndFloatRangeIncludesIt)
{
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i)
    {
        int value = random.Range(-2, 2);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 2);
        seen.insert(value);
        float f = random.Range(0.5f, 2.0f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 2.0f);
        float unit = random.Value();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_GE(random.Range(0, 2147483647), 0);
    // This span is 4294967295, which does not fit an int. The lower end is written as a
    // subtraction because 2147483648 is not an int literal.
    int wide = random.Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);

    // Both float ends are reachable: the raw words 0 and 0x7FFFFF give exactly max and min.
    EXPECT_EQ(Random::ToUnitFloat(0x7FFFFFu), 1.0f);
    EXPECT_EQ(Random::ToUnitFloat(0xFF800000u), 0.0f);
    random.SetState({0u, 1u, 1u, 0u}); // next word 0
    EXPECT_EQ(random.Range(2.0f, 5.0f), 5.0f);
    // With s0 at 0 the next word is s3 ^ (s3 >> 19), here 0x7FFFF0 ^ 0xF. Its unit value of 1
    // gives the minimum, as the float range runs from max down to min.
    random.SetState({0u, 1u, 1u, 0x7FFFF0u}); // next word 0x7FFFFF
    EXPECT_EQ(random.Range(2.0f, 5.0f), 2.0f);
}

TEST(Random, GeometricDrawsStayInTheirShapes)
{
    Random random(99);
    for (int i = 0; i < 200; ++i)
    {
        EXPECT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
        EXPECT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = random.RotationUniform();
        EXPECT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Random, TheGlobalInstanceReseeds)
{
    Random::InitGlobal(5);
    Random local(5);
    EXPECT_EQ(Random::Global().Range(0, 1000), local.Range(0, 1000));
    EXPECT_EQ(Random::Global().Value(), local.Value());
    // An int and a float bound must give a float draw; an int range from 0 to 1 could only return
    // 0.
    EXPECT_FLOAT_EQ(Random::Global().Range(0, 1.5f), local.Range(0.0f, 1.5f));
    // Leaves the shared generator on a fixed seed for tests that run later in the same process.
    Random::InitGlobal(0);
}
