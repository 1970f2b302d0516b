/*
 * Checks how a grind's direction and side map to its named type, and how type and side map back to
 * a direction. A table of all eighteen direction and side pairs drives both the type test and the
 * stance test, so a changed rule has to be changed in one row. The construction tests go the other
 * way, first against hand-picked rows and then as a round trip over every type and side. Tricks
 * are plain values here, so no fixture or world is needed.
 */
#include "rider/SnowboardGrindTrick.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using eGrindDirection = SnowboardGrindTrick::eGrindDirection;
using eGrindSide = SnowboardGrindTrick::eGrindSide;
using eGrindType = SnowboardGrindTrick::eGrindType;

// Together with the type list this gives the 3 * 6 = 18 pairs of the round trip. A new enumerator
// has to be added by hand, or that test passes without covering it.
constexpr eGrindSide ALL_SIDES[] = {eGrindSide::None, eGrindSide::Frontside, eGrindSide::Backside};
constexpr eGrindType ALL_TYPES[] = {eGrindType::None,     eGrindType::NoseSlide, eGrindType::BoardSlide,
                                    eGrindType::LipSlide, eGrindType::TailSlide, eGrindType::FiftyFifty};

// One row of the table: the input pair and what is expected of it. Side matters to the type for
// Left and Right alone, where Frontside and Backside swap LipSlide and BoardSlide, and None reads
// like Frontside.
struct GrindCase
{
    eGrindDirection direction;
    eGrindSide side;
    eGrindType type;
    // IsBackwards in regular, then in reversed stance.
    bool backwards;
    // The opposite of the regular value for Left and Right, and false like it for the other
    // directions. Right with no side behaves like Left here, unlike Right with a side.
    bool backwardsReversed;
};

// Every direction on every side.
constexpr GrindCase GRINDS[] = {
    {eGrindDirection::None, eGrindSide::None, eGrindType::None, false, false},
    {eGrindDirection::None, eGrindSide::Frontside, eGrindType::None, false, false},
    {eGrindDirection::None, eGrindSide::Backside, eGrindType::None, false, false},
    {eGrindDirection::Center, eGrindSide::None, eGrindType::FiftyFifty, false, false},
    {eGrindDirection::Center, eGrindSide::Frontside, eGrindType::FiftyFifty, false, false},
    {eGrindDirection::Center, eGrindSide::Backside, eGrindType::FiftyFifty, false, false},
    {eGrindDirection::Up, eGrindSide::None, eGrindType::NoseSlide, false, false},
    {eGrindDirection::Up, eGrindSide::Frontside, eGrindType::NoseSlide, false, false},
    {eGrindDirection::Up, eGrindSide::Backside, eGrindType::NoseSlide, false, false},
    {eGrindDirection::Down, eGrindSide::None, eGrindType::TailSlide, false, false},
    {eGrindDirection::Down, eGrindSide::Frontside, eGrindType::TailSlide, false, false},
    {eGrindDirection::Down, eGrindSide::Backside, eGrindType::TailSlide, false, false},
    {eGrindDirection::Left, eGrindSide::None, eGrindType::LipSlide, true, false},
    {eGrindDirection::Left, eGrindSide::Frontside, eGrindType::LipSlide, true, false},
    {eGrindDirection::Left, eGrindSide::Backside, eGrindType::BoardSlide, true, false},
    {eGrindDirection::Right, eGrindSide::None, eGrindType::BoardSlide, true, false},
    {eGrindDirection::Right, eGrindSide::Frontside, eGrindType::BoardSlide, false, true},
    {eGrindDirection::Right, eGrindSide::Backside, eGrindType::LipSlide, false, true},
};

// Labels a row by direction and side, so a failure inside the loop can be traced to its row.
std::string Describe(const GrindCase& aCase)
{
    return engine::EnumOf<eGrindDirection>().NameOf(static_cast<int>(aCase.direction)) + "/" +
           engine::EnumOf<eGrindSide>().NameOf(static_cast<int>(aCase.side));
}
} // namespace

TEST(SnowboardGrindTrick, DirectionAndSideReadAsTheirGrind)
{
    for (const GrindCase& grind : GRINDS)
    {
        // For example, Left on Frontside must read as LipSlide, and Left on Backside as
        // BoardSlide.
        EXPECT_EQ(SnowboardGrindTrick(grind.direction, grind.side).GrindType(), grind.type) << Describe(grind);
    }
}

TEST(SnowboardGrindTrick, GrindTypeAndSideGiveTheDirectionOfThatGrind)
{
    struct TypeCase
    {
        eGrindType type;
        eGrindSide side;
        eGrindDirection direction;
    };
    // BoardSlide and LipSlide mirror each other: the side that sends one Left sends the other
    // Right. The value 17 matches no listed type and must end up with no direction, just as None
    // does.
    constexpr TypeCase CASES[] = {
        {eGrindType::NoseSlide, eGrindSide::Frontside, eGrindDirection::Up},
        {eGrindType::TailSlide, eGrindSide::Backside, eGrindDirection::Down},
        {eGrindType::FiftyFifty, eGrindSide::None, eGrindDirection::Center},
        {eGrindType::BoardSlide, eGrindSide::Backside, eGrindDirection::Left},
        {eGrindType::BoardSlide, eGrindSide::Frontside, eGrindDirection::Right},
        {eGrindType::BoardSlide, eGrindSide::None, eGrindDirection::Right},
        {eGrindType::LipSlide, eGrindSide::Backside, eGrindDirection::Right},
        {eGrindType::LipSlide, eGrindSide::Frontside, eGrindDirection::Left},
        {eGrindType::LipSlide, eGrindSide::None, eGrindDirection::Left},
        {eGrindType::None, eGrindSide::Backside, eGrindDirection::None},
        {static_cast<eGrindType>(17), eGrindSide::Frontside, eGrindDirection::None},
    };
    for (const TypeCase& grind : CASES)
    {
        // Both tricks get the same side, so a mismatch points to the direction derived from the
        // type.
        EXPECT_EQ(SnowboardGrindTrick(grind.type, grind.side), SnowboardGrindTrick(grind.direction, grind.side));
    }
}

TEST(SnowboardGrindTrick, TypeConstructionInvertsGrindTypeOnEverySide)
{
    for (eGrindType type : ALL_TYPES)
    {
        for (eGrindSide side : ALL_SIDES)
        {
            // The round trip can work because on each side the six directions read as six
            // different types. BoardSlide on Backside becomes Left, and Left on Backside reads as
            // BoardSlide again.
            SnowboardGrindTrick grind(type, side);
            EXPECT_EQ(grind.GrindType(), type);
            // The side is kept as given, even for types whose direction does not depend on it.
            EXPECT_EQ(grind.Side, side);
        }
    }
}

TEST(SnowboardGrindTrick, IsBackwardsFollowsDirectionSideAndStance)
{
    for (const GrindCase& grind : GRINDS)
    {
        SnowboardGrindTrick trick(grind.direction, grind.side);
        // Stance is an argument and not part of the trick, so one trick answers for both stances.
        EXPECT_EQ(trick.IsBackwards(false), grind.backwards) << Describe(grind);
        EXPECT_EQ(trick.IsBackwards(true), grind.backwardsReversed) << Describe(grind);
    }
}
