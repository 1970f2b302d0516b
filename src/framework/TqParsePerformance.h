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

// The profiling hooks the rules object calls around a live run, and the world object and
// the rules object before leaving it. A component in the scene is the instance; without
// one every caller skips the hooks. Profiling itself does nothing in this build: every
// hook returns at once (virtual, so a test can watch the calls).
class TqParsePerformance : public engine::Component
{
    ENGINE_CLASS(TqParsePerformance)

public:
    using PerformanceCheckString = std::function<std::string()>;
    using PerformanceCheckFloat = std::function<float()>;
    using PerformanceCheckInt = std::function<int()>;

    void Awake() override;

    // The profiling component while one exists; never creates one.
    static TqParsePerformance* Instance() { return instance.Get(); }

    const std::string& VersionName() const { return m_versionName; }

    // aMinFpsTransform: the camera to capture at the lowest frame rate, or null.
    virtual void StartProfiling(const std::string& /*aPerformanceTitle*/, engine::Transform* /*aMinFpsTransform*/) {}
    virtual void StopProfiling() {}
    virtual void AddGenericPerformanceChecks() {}
    virtual void AddPerformanceCheck(const std::string& /*aName*/, const PerformanceCheckString& /*aCheck*/) {}
    virtual void AddPerformanceCheck(const std::string& /*aName*/, const PerformanceCheckFloat& /*aCheck*/) {}
    virtual void AddPerformanceCheck(const std::string& /*aName*/, const PerformanceCheckInt& /*aCheck*/) {}
    virtual void RemovePerformanceCheck(const std::string& /*aName*/) {}
    virtual void ClearPerformanceChecks() {}

    // Seconds between two checks, and between two saves of their figures.
    float m_performanceCheckTimeDelta = 10.0f;
    float m_performanceSaveTimeDelta = 0.1f;
    std::string m_versionName = "1";

private:
    static inline engine::Ref<TqParsePerformance> instance;
};
