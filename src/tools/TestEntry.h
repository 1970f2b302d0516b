#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The entry scene of the service test harness: it hands over to the harness's list.
class TestEntry : public engine::Component
{
    ENGINE_CLASS(TestEntry)

public:
    void Start() override;
};
