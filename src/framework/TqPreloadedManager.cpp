#include "framework/TqPreloadedManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "foundation/TqWarmUpCopies.h"
#include "framework/TqGame.h"
#include "framework/TqParticleSystemHandler.h"
#include "framework/TqWorldInfo.h"

#include <limits>

ENGINE_REGISTER_CLASS(TqPreloadedManager);
ENGINE_REGISTER_CLASS(TqPreloadedObject);

namespace
{

constexpr const char* MANAGER_NAME = "TqPreloadedManager";
constexpr const char* COPY_PREFIX = "preloaded_";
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

TqPreloadedManager* TqPreloadedManager::GetInstance()
{
    if (TqPreloadedManager* found = engine::FindObjectOfType<TqPreloadedManager>())
    {
        return found;
    }
    return engine::SceneObject::Create(MANAGER_NAME)->AddComponent<TqPreloadedManager>();
}

void TqPreloadedManager::AddPreloadedObject(engine::SceneObject& preloadedObject)
{
    m_isCloning = true;
    engine::SceneObject* copy =
        engine::Instantiate(preloadedObject, c_v3VeryFarPosition(), engine::Quaternion::Identity());
    m_isCloning = false;
    if (copy == nullptr)
    {
        return;
    }
    copy->SetName(COPY_PREFIX + preloadedObject.GetName());
    copy->GetTransform().SetParent(&GetTransform());
    StripCopy(*copy);
    TqPattern::TqWarmUpCopies::DestroyChildren(*copy);
    m_arPreloadedObjects.emplace_back(copy);
}

void TqPreloadedManager::PreloadObjects()
{
    TqPattern::TqWarmUpCopies::PlayThenDestroyAll(m_arPreloadedObjects);
}

void TqPreloadedManager::PreloadObject(engine::SceneObject& preloadedObject)
{
    TqPattern::TqWarmUpCopies::PlayEveryClip(preloadedObject);
}

void TqPreloadedManager::Clean()
{
    TqPattern::TqWarmUpCopies::DestroyAll(m_arPreloadedObjects);
}

void TqPreloadedObject::Awake()
{
    using Tq_GameplayFramework::TqGame;
    using Tq_GameplayFramework::TqWorldInfo;
    // Only in a live run, and never for the copy being made.
    const TqWorldInfo* world = engine::FindObjectOfType<TqWorldInfo>();
    const TqGame* game = world != nullptr ? world->ActiveGame() : nullptr;
    if (game == nullptr || game->IsReplay())
    {
        return;
    }
    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    if (!manager->IsCloning())
    {
        manager->AddPreloadedObject(GetSceneObject());
    }
}
