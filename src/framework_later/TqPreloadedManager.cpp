/*
 * Collects far-away copies of marked objects for the warm-up. A marked object's Awake looks up the
 * manager and, in a live run, hands over its own scene object; the manager copies it, strips the
 * parts it does not want and keeps the rest.
 */
#include "framework_later/TqPreloadedManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitTextMesh.h"

#include "framework_later/TqGame.h"
#include "framework_later/TqParticleSystemHandler.h"
#include "framework_later/TqWorldInfo.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqPreloadedManager);
ENGINE_REGISTER_CLASS(TqPreloadedObject);

const engine::ClassInfo& TqPreloadedManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPreloadedManager, engine::Component>("TqGameplay.TqPreloadedManager")
            .FullNameOnly()
            .Build();
    return info;
}

const engine::ClassInfo& TqPreloadedObject::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPreloadedObject, engine::Component>("TqGameplay.TqPreloadedObject")
            .FullNameOnly()
            .Build();
    return info;
}

void TqPreloadedManager::AddPreloadedObject(engine::SceneObject& preloadedObject)
{
    engine::SceneObject* copy = MakeFarCopy(preloadedObject, c_v3VeryFarPosition);
    // No copy was made, so there is nothing to strip or keep.
    if (copy == nullptr)
    {
        return;
    }
    if (engine::KitTextMesh* text = copy->GetComponent<engine::KitTextMesh>())
    {
        // Removed at once rather than at the end of the frame, so the component is already gone
        // when the copy is kept.
        engine::DestroyImmediate(text);
    }
    if (auto* particles = copy->GetComponent<AnimationComponent::TqParticleSystemHandler>())
    {
        engine::DestroyImmediate(particles);
    }
    KeepCopy(*copy);
}

void TqPreloadedObject::Awake()
{
    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGame* game = world ? world->ActiveGame() : nullptr;
    // Copying a marked object also copies its mark, so without the IsCloning test a copy could ask
    // to be copied in turn. With no world or no active game, nothing is handed over.
    if (!manager->IsCloning() && game && !game->IsReplay())
    {
        manager->AddPreloadedObject(GetSceneObject());
    }
}

} // namespace TqGameplay
