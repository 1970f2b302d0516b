#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

// The guided tutorial as the run's rules start it and tell it of the finish line. The
// tutorial lives above the rules and derives from this; the rules create it by its
// registered class name.
class SnowboardRunTutorial : public Tq_GameplayFramework::TqFrameworkBehaviour
{
public:
    // The tutorial last woken, until it is destroyed.
    static SnowboardRunTutorial* Instance() { return instance.Get(); }

    virtual void TaskFailed() = 0;

protected:
    static inline engine::Ref<SnowboardRunTutorial> instance;
};
