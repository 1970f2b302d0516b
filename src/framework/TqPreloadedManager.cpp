/*
 * Warms up marked objects during a live run by making copies of them. The marker's Awake looks up
 * the world and its active game and passes its scene object to the manager. The manager gets a far
 * copy from its base class, strips it and gives it back to the base class to keep.
 */
#include "framework/TqPreloadedManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "framework/TqGame.h"
#include "framework/TqParticleSystemHandler.h"
#include "framework/TqWorldInfo.h"

#include <limits>

ENGINE_REGISTER_CLASS(TqPreloadedManager);
ENGINE_REGISTER_CLASS(TqPreloadedObject);

namespace
{

// Leaves headroom below the largest float: about 3.4e38 / 100 gives 3.4e36 on each axis, so adding
// an offset does not overflow.
constexpr float FAR_DIVISOR = 100.0f;

// The game classes a copy loses live in higher folders, so they are named here.
constexpr const char* HIDER_CLASS = "Hider";
constexpr const char* AUTO_SHAKE_CLASS = "AutoShake";
constexpr const char* TEXT_CONTROLLER_CLASS = "TqTextController";

template <class T>
void RemoveOne(engine::SceneObject& aObject)
{
    if (T* component = aObject.GetComponent<T>())
    {
        engine::DestroyImmediate(component);
    }
}

void RemoveOne(engine::SceneObject& aObject, const char* aClassName)
{
    // The lookup by name needs no header of the named class. An unregistered name gives null, and
    // the removal is skipped.
    const engine::ClassInfo* kind = engine::ClassRegistry::Find(aClassName);
    if (engine::Component* component = kind != nullptr ? aObject.GetComponentByClass(*kind) : nullptr)
    {
        engine::DestroyImmediate(component);
    }
}

// A copy must not show, shake or count anything while it is warmed up far away.
void StripCopy(engine::SceneObject& aCopy)
{
    RemoveOne(aCopy, HIDER_CLASS);
    RemoveOne(aCopy, AUTO_SHAKE_CLASS);
    RemoveOne<engine::KitButton>(aCopy);
    RemoveOne<engine::KitText>(aCopy);
    RemoveOne(aCopy, TEXT_CONTROLLER_CLASS);
    RemoveOne<engine::KitTextMesh>(aCopy);
    RemoveOne<Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler>(aCopy);
}

} // namespace

const engine::ClassInfo& TqPreloadedManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPreloadedManager, engine::Component>("TqPreloadedManager").Build();
    return info;
}

const engine::ClassInfo& TqPreloadedObject::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPreloadedObject, engine::Component>("TqPreloadedObject").Build();
    return info;
}

engine::Vector3 TqPreloadedManager::c_v3VeryFarPosition()
{
    const float far = std::numeric_limits<float>::max() / FAR_DIVISOR;
    return {far, far, far};
}

void TqPreloadedManager::AddPreloadedObject(engine::SceneObject& preloadedObject)
{
    // Without a copy there is nothing to strip or keep.
    if (engine::SceneObject* copy = MakeFarCopy(preloadedObject, c_v3VeryFarPosition()))
    {
        StripCopy(*copy);
        KeepCopy(*copy);
    }
}

void TqPreloadedObject::Awake()
{
    using Tq_GameplayFramework::TqGame;
    using Tq_GameplayFramework::TqWorldInfo;
    // Only in a live run, and never for the copy being made.
    const TqWorldInfo* world = engine::FindObjectOfType<TqWorldInfo>();
    const TqGame* game = world != nullptr ? world->ActiveGame() : nullptr;
    // This test comes before GetInstance, which would otherwise make a manager in a scene that
    // needs none.
    if (game == nullptr || game->IsReplay())
    {
        return;
    }
    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    // The copy carries the marker too, so its own Awake can arrive here while cloning; without
    // this test it would ask for another copy.
    if (!manager->IsCloning())
    {
        manager->AddPreloadedObject(GetSceneObject());
    }
}
