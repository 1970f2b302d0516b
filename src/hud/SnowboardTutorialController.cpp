#include "hud/SnowboardTutorialController.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardTutorialController);

const engine::ClassInfo& SnowboardTutorialController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardTutorialController, engine::Component>("SnowboardTutorialController").Build();
    return info;
}

void SnowboardTutorialController::Awake()
{
    if (!instance.Get())
    {
        instance = this;
    }
}

void SnowboardTutorialController::OnDestroy()
{
    if (instance.Get() == this)
    {
        instance = nullptr;
    }
}

void SnowboardTutorialController::TaskFailed()
{
    ++failedTasks;
    engine::Log::Info("Tutorial task failed", this);
}
