#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The tutorial's task controller as the run rules call it: the scene's instance and the
// failure of the current task.
class SnowboardTutorialController : public engine::Component
{
    ENGINE_CLASS(SnowboardTutorialController)

public:
    void Awake() override;
    void OnDestroy() override;

    static SnowboardTutorialController* Instance() { return instance.Get(); }
    void TaskFailed();
    int FailedTasks() const { return failedTasks; }

private:
    static inline engine::Ref<SnowboardTutorialController> instance;
    int failedTasks = 0;
};
