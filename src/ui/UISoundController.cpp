#include "ui/UISoundController.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqWorldInfo.h"

namespace
{
constexpr const char* OBJECT_NAME = "UISoundController";
} // namespace

ENGINE_REGISTER_CLASS(UISoundController);

const engine::ClassInfo& UISoundController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UISoundController, engine::Component>("UISoundController").Build();
    return info;
}

void UISoundController::Awake()
{
    instance = this;
}

UISoundController* UISoundController::GetInstance()
{
    if (Tq_GameplayFramework::TqWorldInfo::ApplicationQuitting())
    {
        return nullptr;
    }
    if (!instance.Get())
    {
        engine::Log::Warning("UISoundController instance was null, are you missing global objects?");
        engine::SceneObject* holder = engine::SceneObject::Create(OBJECT_NAME);
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<UISoundController>();
    }
    return instance.Get();
}
