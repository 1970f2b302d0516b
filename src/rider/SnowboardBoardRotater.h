#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class SceneObject;
} // namespace engine

// Spins a menu display object about the world up axis at a fixed rate.
class SnowboardBoardRotater : public engine::Component
{
    ENGINE_CLASS(SnowboardBoardRotater)

public:
    void Update() override;

    // Set with the scene.
    engine::Ref<engine::SceneObject> rotationNode;
    float rotationsPerMinute = 0.0f;
};
