#pragma once

#include "engine/reflection/Reflected.h"

#include "framework/TqController.h"

// The controller the rules object's AI template names; it adds nothing to its base.
class SnowboardAIController : public Tq_GameplayFramework::TqController
{
    ENGINE_CLASS(SnowboardAIController)
};
