/*
 * Puts a letter pickup where the spawner stands. Start calls SpawnPickup unless a network is
 * connected; that turns pickupType into a template path, loads the template and instantiates it at
 * the spawner's position and rotation. An unknown type or a missing template is logged and nothing
 * is placed.
 */
#include "rules/SnowboardPickupSpawner.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqWorldInfo.h"

#include <array>
#include <string>

namespace
{
// The order must match the enum values K = 1 to L = 5, as TemplateOf finds the entry by position.
constexpr std::array<std::string_view, 5> LETTER_TEMPLATES = {
    "Prefabs/SnowboardPickupK", "Prefabs/SnowboardPickupO", "Prefabs/SnowboardPickupV",
    "Prefabs/SnowboardPickupE", "Prefabs/SnowboardPickupL",
};
} // namespace

ENGINE_REGISTER_CLASS(SnowboardPickupSpawner);

const engine::ClassInfo& SnowboardPickupSpawner::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPickupSpawner, Tq_GameplayFramework::TqFrameworkBehaviour>(
            "SnowboardPickupSpawner")
            .Field("pickupType", &SnowboardPickupSpawner::pickupType)
            .Build();
    return info;
}

std::string_view SnowboardPickupSpawner::TemplateOf(eSnowboardPickupType aType)
{
    // The shift skips None: K gives slot 0, L gives 4, and None gives -1, which fails the range
    // check and yields an empty path.
    const int slot = static_cast<int>(aType) - 1;
    return slot >= 0 && slot < static_cast<int>(LETTER_TEMPLATES.size())
               ? LETTER_TEMPLATES[static_cast<std::size_t>(slot)]
               : std::string_view();
}

void SnowboardPickupSpawner::Start()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    // Without a world object the letter is placed as in an offline run.
    if (!world || !world->HasNetworkConnected())
    {
        SpawnPickup();
    }
}

void SnowboardPickupSpawner::SpawnPickup()
{
    const std::string_view path = TemplateOf(pickupType);
    if (path.empty())
    {
        engine::Log::Error("No prefab for letter of that type.", &GetSceneObject());
        return;
    }
    const engine::SceneObject* letter = engine::Resources::LoadTemplate(path);
    if (!letter)
    {
        engine::Log::Error("SnowboardPickupSpawner: no letter template at " + std::string(path) + "; none placed",
                           &GetSceneObject());
        return;
    }
    const engine::Transform& here = GetTransform();
    // The spawner keeps no reference to the new letter, so calling SpawnPickup again places a
    // second one on the same spot.
    engine::Instantiate(*letter, here.GetPosition(), here.GetRotation());
}
