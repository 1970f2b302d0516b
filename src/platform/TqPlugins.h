#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

class TqAnalytics;
class TqDailyReward;
class TqGameNetwork;

// The plugin registry: a persistent object whose creation step records it as the
// instance and creates the service plugins as its children. Callers test the instance
// and each plugin before use.
class TqPlugins : public engine::Component
{
    ENGINE_CLASS(TqPlugins)

public:
    void Awake() override;

    // Empty until the registry object has been created.
    static TqPlugins* Instance() { return instance.Get(); }

    engine::Ref<TqAnalytics> m_analytics;
    engine::Ref<TqDailyReward> m_dailyReward;
    engine::Ref<TqGameNetwork> m_gameNetwork;

private:
    static inline engine::Ref<TqPlugins> instance;
};
