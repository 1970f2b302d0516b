/*
 * Keeps a loading overlay alive across scene loads by marking its object persistent on waking,
 * until a static call finds the overlays and destroys their objects.
 */
#include "menus/LoadingScreenHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_CLASS(LoadingScreenHandler);

const engine::ClassInfo& LoadingScreenHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<LoadingScreenHandler, engine::Component>("LoadingScreenHandler").Build();
    return info;
}

void LoadingScreenHandler::Awake()
{
    // Only an overlay without a parent is marked here; one placed under another object shares that
    // object's lifetime.
    if (GetTransform().GetParent() == nullptr)
    {
        engine::DontDestroyOnLoad(&GetSceneObject());
    }
}

void LoadingScreenHandler::ClearLoadingScreens()
{
    for (LoadingScreenHandler* overlay : engine::Engine::Instance().FindObjectsOfType<LoadingScreenHandler>(true))
    {
        engine::Destroy(&overlay->GetSceneObject());
    }
}
