#pragma once

#include "engine/reflection/Reflected.h"

#include "rider/SnowboardController.h"

// The controller the rules object's network template names; it adds nothing to its base.
class SnowboardNetworkController : public SnowboardController
{
    ENGINE_CLASS(SnowboardNetworkController)
};
