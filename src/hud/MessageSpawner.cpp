/*
 * Copies the template sprite as a child of this component's transform and registers the class, so
 * that SpawnTemplate and its sprite can be reached by name.
 */
#include "hud/MessageSpawner.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_CLASS(MessageSpawner);

const engine::ClassInfo& MessageSpawner::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<MessageSpawner, engine::Component>("MessageSpawner")
                                              .Field("spriteToSpawn", &MessageSpawner::spriteToSpawn)
                                              .Method("SpawnTemplate", &MessageSpawner::SpawnTemplate)
                                              .Build();
    return info;
}

engine::SceneObject* MessageSpawner::SpawnTemplate()
{
    const engine::SceneObject* sprite = spriteToSpawn.Get();
    // An unset template is only a warning: the caller gets null and nothing is created.
    if (!sprite)
    {
        engine::Log::Warning("MessageSpawner: no sprite to spawn", this);
        return nullptr;
    }
    engine::Transform& own = GetTransform();
    // The own transform is passed as the parent too, so the copy starts at this place and is
    // attached to it.
    return engine::Instantiate(*sprite, own.GetPosition(), own.GetRotation(), &own);
}
