#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// Turns its object about its own vertical axis at 10 degrees per second.
class testSpin : public engine::Component
{
    ENGINE_CLASS(testSpin)

public:
    static constexpr float DEGREES_PER_SECOND = 10.0f;

    void Update() override;
};
