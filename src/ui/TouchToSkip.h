#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class SceneObject;
}

// Sends its message by name to its target object in every frame in which the screen is
// touched, the left mouse button goes down or a key is pressed.
class TouchToSkip : public engine::Component
{
    ENGINE_CLASS(TouchToSkip)

public:
    void Update() override;

    engine::Ref<engine::SceneObject> target;
    std::string message;
};
