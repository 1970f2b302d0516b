#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include <cstddef>
#include <functional>

// A grab: which hand holds the board and towards which stick direction. The pair names
// one of ten grabs; the rider stores it, the controller builds it from the trick stick.
struct SnowboardGrabTrick
{
    ENGINE_RECORD(SnowboardGrabTrick)

public:
    enum class eGrabHand
    {
        None = 0,
        Front = 1,
        Rear = 2,
    };

    enum class eGrabDirection
    {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
    };

    enum class eGrabType
    {
        None = 0,
        NoseGrab = 1,
        Melon = 2,
        Mute = 3,
        Seatbelt = 4,
        Method = 5,
        Stalefish = 6,
        Roastbeef = 7,
        Crail = 8,
        Tail = 9,
        Indy = 10,
    };

    SnowboardGrabTrick() = default;
    SnowboardGrabTrick(eGrabHand aHand, eGrabDirection aDirection);
    explicit SnowboardGrabTrick(eGrabType aGrabType);

    // None without a hand; any hand other than Front reads as Rear.
    eGrabType Type() const;
    // A value outside the grab table gives (None, None).
    void SetType(eGrabType aGrabType);

    friend bool operator==(const SnowboardGrabTrick&, const SnowboardGrabTrick&) = default;

    eGrabHand Hand = eGrabHand::None;
    eGrabDirection Direction = eGrabDirection::None;
};

ENGINE_ENUM(SnowboardGrabTrick::eGrabHand, "Tq_SnowboardGame.SnowboardGrabTrick+eGrabHand", None, Front, Rear)
ENGINE_ENUM(SnowboardGrabTrick::eGrabDirection, "Tq_SnowboardGame.SnowboardGrabTrick+eGrabDirection", None, Up, Down,
            Left, Right)
ENGINE_ENUM(SnowboardGrabTrick::eGrabType, "Tq_SnowboardGame.SnowboardGrabTrick+eGrabType", None, NoseGrab, Melon, Mute,
            Seatbelt, Method, Stalefish, Roastbeef, Crail, Tail, Indy)

template <>
struct std::hash<SnowboardGrabTrick>
{
    std::size_t operator()(const SnowboardGrabTrick& aTrick) const noexcept;
};
