#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The profiling component of the debug tools. The world object and the rules object
// stop it before leaving a run; profiling itself does nothing in this build.
class TqParsePerformance : public engine::Component
{
    ENGINE_CLASS(TqParsePerformance)

public:
    void Awake() override;

    // The profiling component while one exists; never creates one.
    static TqParsePerformance* Instance() { return instance.Get(); }

    void StopProfiling() {}

private:
    static inline engine::Ref<TqParsePerformance> instance;
};
