#pragma once

#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"

namespace TqGameplay
{

// A place a camera manager may look from.
class TqCameraViewpoint : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraViewpoint)
};

} // namespace TqGameplay
