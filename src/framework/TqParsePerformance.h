#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine
{
class Transform;
}

// The profiling component of the debug tools. The rules object starts it around a live
// run and the world object and the rules object stop it before leaving; profiling
// itself does nothing in this build.
class TqParsePerformance : public engine::Component
{
    ENGINE_CLASS(TqParsePerformance)

public:
    void Awake() override;

    // The profiling component while one exists; never creates one.
    static TqParsePerformance* Instance() { return instance.Get(); }

    void ClearPerformanceChecks() {}
    void AddGenericPerformanceChecks() {}
    void AddPerformanceCheck(const std::string& /*aName*/, const std::function<std::string()>& /*aCheck*/) {}
    void StartProfiling(const std::string& /*aPerformanceTitle*/, engine::Transform* /*aMinFpsTransform*/) {}
    void StopProfiling() {}

private:
    static inline engine::Ref<TqParsePerformance> instance;
};
