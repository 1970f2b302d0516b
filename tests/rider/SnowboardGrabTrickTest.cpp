/*
 * Checks that a hand and a stick direction read as a named grab, and that a grab type gives back
 * the same hand and direction. One table of cases drives both ways, so a pair that maps
 * differently in one of them is caught. Values outside the enums are made by casts to pin down the
 * fallbacks, and equality is tested together with the hash.
 */
#include "rider/SnowboardGrabTrick.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace
{
using eGrabHand = SnowboardGrabTrick::eGrabHand;
using eGrabDirection = SnowboardGrabTrick::eGrabDirection;
using eGrabType = SnowboardGrabTrick::eGrabType;

struct GrabCase
{
    eGrabHand hand;
    eGrabDirection direction;
    eGrabType type;
};

// Every named grab with the hand and stick direction that make it.
constexpr GrabCase GRABS[] = {
    {eGrabHand::Front, eGrabDirection::None, eGrabType::Method},
    {eGrabHand::Front, eGrabDirection::Up, eGrabType::NoseGrab},
    {eGrabHand::Front, eGrabDirection::Down, eGrabType::Seatbelt},
    {eGrabHand::Front, eGrabDirection::Left, eGrabType::Melon},
    {eGrabHand::Front, eGrabDirection::Right, eGrabType::Mute},
    {eGrabHand::Rear, eGrabDirection::None, eGrabType::Indy},
    {eGrabHand::Rear, eGrabDirection::Up, eGrabType::Stalefish},
    {eGrabHand::Rear, eGrabDirection::Down, eGrabType::Tail},
    {eGrabHand::Rear, eGrabDirection::Left, eGrabType::Roastbeef},
    {eGrabHand::Rear, eGrabDirection::Right, eGrabType::Crail},
};

constexpr eGrabDirection ALL_DIRECTIONS[] = {eGrabDirection::None, eGrabDirection::Up, eGrabDirection::Down,
                                             eGrabDirection::Left, eGrabDirection::Right};
} // namespace

TEST(SnowboardGrabTrick, HandAndDirectionReadAsTheirGrab)
{
    for (const GrabCase& grab : GRABS)
    {
        EXPECT_EQ(SnowboardGrabTrick(grab.hand, grab.direction).Type(), grab.type)
            << engine::EnumOf<eGrabType>().NameOf(static_cast<int>(grab.type));
    }
}

TEST(SnowboardGrabTrick, GrabTypeSetsItsHandAndDirection)
{
    for (const GrabCase& grab : GRABS)
    {
        // Starts from a nose grab, so SetType has to overwrite what was there; for a rear grab
        // such as Tail both fields must change.
        SnowboardGrabTrick written(eGrabHand::Front, eGrabDirection::Up);
        written.SetType(grab.type);
        EXPECT_EQ(written, SnowboardGrabTrick(grab.hand, grab.direction));
        EXPECT_EQ(SnowboardGrabTrick(grab.type), SnowboardGrabTrick(grab.hand, grab.direction));
    }
}

TEST(SnowboardGrabTrick, NoHandReadsNoneWhateverTheDirection)
{
    for (eGrabDirection direction : ALL_DIRECTIONS)
    {
        EXPECT_EQ(SnowboardGrabTrick(eGrabHand::None, direction).Type(), eGrabType::None);
    }
}

TEST(SnowboardGrabTrick, UnknownHandReadsAsRear)
{
    // Seven is no listed hand. With the left direction the result must be Roastbeef, the rear
    // grab, and not Melon, which the front hand would give.
    auto unknownHand = static_cast<eGrabHand>(7);
    EXPECT_EQ(SnowboardGrabTrick(unknownHand, eGrabDirection::Left).Type(), eGrabType::Roastbeef);
}

TEST(SnowboardGrabTrick, DirectionOutsideTheTableReadsNone)
{
    // The hand is valid here, so the result None can only come from the direction.
    EXPECT_EQ(SnowboardGrabTrick(eGrabHand::Front, static_cast<eGrabDirection>(9)).Type(), eGrabType::None);
}

TEST(SnowboardGrabTrick, NoneOrUnknownTypeClearsHandAndDirection)
{
    const SnowboardGrabTrick cleared(eGrabHand::None, eGrabDirection::None);
    for (eGrabType type : {eGrabType::None, static_cast<eGrabType>(42)})
    {
        // Begins as a Tail grab, with both fields set, so a field that was not cleared makes the
        // comparison fail.
        SnowboardGrabTrick written(eGrabHand::Rear, eGrabDirection::Down);
        written.SetType(type);
        EXPECT_EQ(written, cleared);
    }
}

TEST(SnowboardGrabTrick, EqualityComparesBothFieldsAndAgreesWithTheHash)
{
    const SnowboardGrabTrick melon(eGrabHand::Front, eGrabDirection::Left);
    EXPECT_EQ(melon, SnowboardGrabTrick(eGrabType::Melon));
    // This pair differs only in the hand and the next only in the direction, so ignoring either
    // field would be noticed.
    EXPECT_NE(melon, SnowboardGrabTrick(eGrabHand::Rear, eGrabDirection::Left));
    EXPECT_NE(melon, SnowboardGrabTrick(eGrabHand::Front, eGrabDirection::Right));

    std::unordered_set<SnowboardGrabTrick> grabs;
    for (const GrabCase& grab : GRABS)
    {
        grabs.insert(SnowboardGrabTrick(grab.hand, grab.direction));
        // Inserts the same grab again, built from its type. Equal grabs must share a hash to fall
        // together, so twenty inserts leave ten entries.
        grabs.insert(SnowboardGrabTrick(grab.type));
    }
    EXPECT_EQ(grabs.size(), std::size(GRABS));
}
