#pragma once

#include "engine/scene/Component.h"

// A rider's shadow as the run's rules see it: replays and multiplayer runs take it
// away. The shadow lives above the rules and derives from this.
class SnowboardRiderShadow : public engine::Component
{
public:
    virtual void DestroyShadow() = 0;
};
