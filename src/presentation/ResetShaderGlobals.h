#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// Sets the lighting shader globals that a level info would set to neutral values, for
// scenes without one.
class ResetShaderGlobals : public engine::Component
{
    ENGINE_CLASS(ResetShaderGlobals)

public:
    void OnEnable() override;
};
