#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class SceneObject;
}

// Spawns a copy of a layout's sprite where it stands, as a child of its own object. No
// code calls it: a layout or a clip's event binds SpawnTemplate by name.
class MessageSpawner : public engine::Component
{
    ENGINE_CLASS(MessageSpawner)

public:
    // The copy takes this component's world position and rotation; none without a template.
    engine::SceneObject* SpawnTemplate();

    engine::Ref<engine::SceneObject> spriteToSpawn;
};
