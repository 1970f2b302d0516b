/*
 * Converts between a grind's stored form, a stick direction with a rail side, and the grind type
 * it stands for. Only direction and side are kept; the type is worked out on request. The
 * constructor from a type and GrindType() must change together, because each spells out the same
 * mapping from its own end.
 */
#include "rider/SnowboardGrindTrick.h"

#include "engine/reflection/ClassBuilder.h"

namespace
{
using eGrindDirection = SnowboardGrindTrick::eGrindDirection;
using eGrindSide = SnowboardGrindTrick::eGrindSide;
using eGrindType = SnowboardGrindTrick::eGrindType;

// Room for the side's values in the hash's low bits.
constexpr int HASH_DIRECTION_SHIFT = 8;

// Board and lip slides swap stick sides with the rail side.
eGrindDirection SideSlideDirection(eGrindType aType, eGrindSide aSide)
{
    // Backside with a board slide, or another side with a lip slide, gives Left; the two mixed
    // cases give Right. A side of None counts as not backside, here and in GrindType(), so a board
    // slide without a side becomes Right and reads back as a board slide.
    bool backside = aSide == eGrindSide::Backside;
    bool boardSlide = aType == eGrindType::BoardSlide;
    return backside == boardSlide ? eGrindDirection::Left : eGrindDirection::Right;
}
} // namespace

const engine::ClassInfo& SnowboardGrindTrick::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardGrindTrick>("Tq_SnowboardGame.SnowboardGrindTrick")
            .Field("Direction", &SnowboardGrindTrick::Direction)
            .Field("Side", &SnowboardGrindTrick::Side)
            .Build();
    return info;
}

SnowboardGrindTrick::SnowboardGrindTrick(eGrindDirection aDirection, eGrindSide aSide)
    : Direction(aDirection)
    , Side(aSide)
{
}

// The side is stored as given even where the type alone fixes the direction, so two nose slides on
// different sides compare unequal.
SnowboardGrindTrick::SnowboardGrindTrick(eGrindType aType, eGrindSide aSide)
    : Side(aSide)
{
    switch (aType)
    {
        case eGrindType::NoseSlide:
            Direction = eGrindDirection::Up;
            break;
        case eGrindType::TailSlide:
            Direction = eGrindDirection::Down;
            break;
        case eGrindType::FiftyFifty:
            Direction = eGrindDirection::Center;
            break;
        case eGrindType::BoardSlide:
        case eGrindType::LipSlide:
            Direction = SideSlideDirection(aType, aSide);
            break;
        default:
            Direction = eGrindDirection::None;
            break;
    }
}

SnowboardGrindTrick::eGrindType SnowboardGrindTrick::GrindType() const
{
    bool backside = Side == eGrindSide::Backside;
    switch (Direction)
    {
        case eGrindDirection::Center:
            return eGrindType::FiftyFifty;
        case eGrindDirection::Up:
            return eGrindType::NoseSlide;
        case eGrindDirection::Down:
            return eGrindType::TailSlide;
        case eGrindDirection::Left:
            return backside ? eGrindType::BoardSlide : eGrindType::LipSlide;
        case eGrindDirection::Right:
            return backside ? eGrindType::LipSlide : eGrindType::BoardSlide;
        default:
            return eGrindType::None;
    }
}

// Only sideways slides can face backwards. Left depends on the stance alone, while Right gives the
// opposite answer once a side is known: in normal stance it is true for None and false for
// Frontside or Backside.
bool SnowboardGrindTrick::IsBackwards(bool aReversedStance) const
{
    switch (Direction)
    {
        case eGrindDirection::Left:
            return !aReversedStance;
        case eGrindDirection::Right:
            return Side == eGrindSide::None ? !aReversedStance : aReversedStance;
        default:
            return false;
    }
}

std::size_t std::hash<SnowboardGrindTrick>::operator()(const SnowboardGrindTrick& aTrick) const noexcept
{
    // Left with Backside hashes to (4 << 8) ^ 2 = 1026. Side values stay below 256, so they cannot
    // overlap the direction's bits.
    auto direction = static_cast<std::size_t>(aTrick.Direction);
    auto side = static_cast<std::size_t>(aTrick.Side);
    return (direction << HASH_DIRECTION_SHIFT) ^ side;
}
