#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>

// The volumes of a boardercross course. Each reacts once per scene, to the first player's
// rider in a live run before that player's finish.

// A time gate: crossing it adds its bonus to the player's time allowance (the start gate
// only shows the race display).
class BoardercrossTimegateController : public engine::Component
{
    ENGINE_CLASS(BoardercrossTimegateController)

public:
    using TimegateEventHandler = engine::Event<int, double>;
    // The gate's number and the seconds left before its bonus.
    static inline TimegateEventHandler OnGateCrossed;

    void OnTriggerEnter(engine::Collider& aOther) override;

    double TimeBonus = 10.0;
    bool IsInitialTimeGate = false;
    std::int32_t TimeGateNumber = 0;
    bool GateCrossed = false;
};

// A missed-flag volume: entering it costs points at the end of the run.
class BoardercrossFlagController : public engine::Component
{
    ENGINE_CLASS(BoardercrossFlagController)

public:
    // Set once any flag of the scene has been missed.
    static inline bool OutOfBoundsFlag = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    bool FlagCrossed = false;
};

// A position marker: the last one crossed is the player's place on the course.
class BoardercrossPositionController : public engine::Component
{
    ENGINE_CLASS(BoardercrossPositionController)

public:
    void OnTriggerEnter(engine::Collider& aOther) override;

    std::int32_t PositionNumber = 0;
    bool PositionCrossed = false;
};
