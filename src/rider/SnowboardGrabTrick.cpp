/*
 * Converts between a hand with a stick direction and the grab type they make, using a single table
 * for both ways. Hand and Direction are the stored state; the type is looked up on each call to
 * Type.
 */
#include "rider/SnowboardGrabTrick.h"

#include "engine/reflection/ClassBuilder.h"

#include <array>

namespace
{
using eGrabHand = SnowboardGrabTrick::eGrabHand;
using eGrabDirection = SnowboardGrabTrick::eGrabDirection;
using eGrabType = SnowboardGrabTrick::eGrabType;

struct GrabEntry
{
    eGrabDirection direction;
    eGrabType front;
    eGrabType rear;
};

// Each grab type stands in one place, so SetType can stop at the first match.
constexpr std::array<GrabEntry, 5> GRAB_TABLE = {{
    {eGrabDirection::None, eGrabType::Method, eGrabType::Indy},
    {eGrabDirection::Up, eGrabType::NoseGrab, eGrabType::Stalefish},
    {eGrabDirection::Down, eGrabType::Seatbelt, eGrabType::Tail},
    {eGrabDirection::Left, eGrabType::Melon, eGrabType::Roastbeef},
    {eGrabDirection::Right, eGrabType::Mute, eGrabType::Crail},
}};

// Room for the direction's values in the hash's low bits.
constexpr int HASH_HAND_SHIFT = 8;
} // namespace

const engine::ClassInfo& SnowboardGrabTrick::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardGrabTrick>("Tq_SnowboardGame.SnowboardGrabTrick")
            .Field("Hand", &SnowboardGrabTrick::Hand)
            .Field("Direction", &SnowboardGrabTrick::Direction)
            .Build();
    return info;
}

SnowboardGrabTrick::SnowboardGrabTrick(eGrabHand aHand, eGrabDirection aDirection)
    : Hand(aHand)
    , Direction(aDirection)
{
}

SnowboardGrabTrick::SnowboardGrabTrick(eGrabType aGrabType)
{
    SetType(aGrabType);
}

SnowboardGrabTrick::eGrabType SnowboardGrabTrick::Type() const
{
    // Tested first, since the lookup below takes a hand that is not Front as the rear one.
    if (Hand == eGrabHand::None)
    {
        return eGrabType::None;
    }
    for (const GrabEntry& entry : GRAB_TABLE)
    {
        if (entry.direction == Direction)
        {
            return Hand == eGrabHand::Front ? entry.front : entry.rear;
        }
    }
    return eGrabType::None;
}

void SnowboardGrabTrick::SetType(eGrabType aGrabType)
{
    // Tail, for example, is found in the Down row's rear column and gives Rear and Down. A type
    // that is not in the table, such as None, clears both.
    for (const GrabEntry& entry : GRAB_TABLE)
    {
        if (entry.front == aGrabType || entry.rear == aGrabType)
        {
            Hand = entry.front == aGrabType ? eGrabHand::Front : eGrabHand::Rear;
            Direction = entry.direction;
            return;
        }
    }
    Hand = eGrabHand::None;
    Direction = eGrabDirection::None;
}

std::size_t std::hash<SnowboardGrabTrick>::operator()(const SnowboardGrabTrick& aTrick) const noexcept
{
    auto hand = static_cast<std::size_t>(aTrick.Hand);
    auto direction = static_cast<std::size_t>(aTrick.Direction);
    // A hand valued 1 and a direction valued 2 give 256 ^ 2 = 258; different pairs stay apart
    // while direction values are below 256.
    return (hand << HASH_HAND_SHIFT) ^ direction;
}
