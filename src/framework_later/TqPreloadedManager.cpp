#include "framework_later/TqPreloadedManager.h"

#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitTextMesh.h"

#include "foundation/TqWarmUpCopies.h"
#include "framework_later/TqGame.h"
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

TqPreloadedManager* TqPreloadedManager::GetInstance()
{
    if (TqPreloadedManager* found = engine::FindObjectOfType<TqPreloadedManager>())
    {
        return found;
    }
    return engine::SceneObject::Create("TqPreloadedManager")->AddComponent<TqPreloadedManager>();
}

void TqPreloadedManager::AddPreloadedObject(engine::SceneObject& preloadedObject)
{
    m_isCloning = true;
    engine::SceneObject* copy =
        engine::Instantiate(preloadedObject, c_v3VeryFarPosition, engine::Quaternion::Identity());
    m_isCloning = false;
    if (copy == nullptr)
    {
        return;
    }
    copy->SetName("preloaded_" + preloadedObject.GetName());
    copy->GetTransform().SetParent(&GetTransform());
    if (engine::KitTextMesh* text = copy->GetComponent<engine::KitTextMesh>())
    {
        engine::DestroyImmediate(text);
    }
    TqPattern::TqWarmUpCopies::DestroyChildren(*copy);
    m_arPreloadedObjects.emplace_back(copy);
}

void TqPreloadedManager::PreloadObjects()
{
    TqPattern::TqWarmUpCopies::PlayThenDestroyAll(m_arPreloadedObjects);
}

void TqPreloadedManager::Clean()
{
    TqPattern::TqWarmUpCopies::DestroyAll(m_arPreloadedObjects);
}

void TqPreloadedObject::Awake()
{
    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGame* game = world ? world->ActiveGame() : nullptr;
    if (!manager->IsCloning() && game && !game->IsReplay())
    {
        manager->AddPreloadedObject(GetSceneObject());
    }
}

} // namespace TqGameplay
