#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include <cstddef>
#include <functional>

// A grind: the trick stick's direction when the grind began and the side of the rail the
// rider is on. The pair names one of five grinds.
struct SnowboardGrindTrick
{
    ENGINE_RECORD(SnowboardGrindTrick)

public:
    enum class eGrindDirection
    {
        None = 0,
        Center = 1,
        Up = 2,
        Down = 3,
        Left = 4,
        Right = 5,
    };

    enum class eGrindSide
    {
        None = 0,
        Frontside = 1,
        Backside = 2,
    };

    enum class eGrindType
    {
        None = 0,
        NoseSlide = 1,
        BoardSlide = 2,
        LipSlide = 3,
        TailSlide = 4,
        FiftyFifty = 5,
    };

    SnowboardGrindTrick() = default;
    SnowboardGrindTrick(eGrindDirection aDirection, eGrindSide aSide);
    // The inverse of GrindType() for every type and side.
    SnowboardGrindTrick(eGrindType aType, eGrindSide aSide);

    eGrindType GrindType() const;
    // Whether the rider's body faces backwards on the slide.
    bool IsBackwards(bool aReversedStance) const;

    friend bool operator==(const SnowboardGrindTrick&, const SnowboardGrindTrick&) = default;

    eGrindDirection Direction = eGrindDirection::None;
    eGrindSide Side = eGrindSide::None;
};

ENGINE_ENUM(SnowboardGrindTrick::eGrindDirection, "Tq_SnowboardGame.SnowboardGrindTrick+eGrindDirection", None, Center,
            Up, Down, Left, Right)
ENGINE_ENUM(SnowboardGrindTrick::eGrindSide, "Tq_SnowboardGame.SnowboardGrindTrick+eGrindSide", None, Frontside,
            Backside)
ENGINE_ENUM(SnowboardGrindTrick::eGrindType, "Tq_SnowboardGame.SnowboardGrindTrick+eGrindType", None, NoseSlide,
            BoardSlide, LipSlide, TailSlide, FiftyFifty)

template <>
struct std::hash<SnowboardGrindTrick>
{
    std::size_t operator()(const SnowboardGrindTrick& aTrick) const noexcept;
};
