#include "platform/TqPlugins.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "platform/TqAnalytics.h"
#include "platform/TqDailyReward.h"
#include "platform/TqRecorder.h"

ENGINE_REGISTER_CLASS(TqPlugins);

const engine::ClassInfo& TqPlugins::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqPlugins, engine::Component>("TqPlugins")
                                              .NonSerialized("m_analytics", &TqPlugins::m_analytics)
                                              .NonSerialized("m_dailyReward", &TqPlugins::m_dailyReward)
                                              .NonSerialized("m_recorder", &TqPlugins::m_recorder)
                                              .Build();
    return info;
}

void TqPlugins::Awake()
{
    instance = this;
    // No platform analytics service exists in this build, so the base plugin serves.
    engine::SceneObject* analytics = engine::SceneObject::Create("TqAnalytics");
    analytics->GetTransform().SetParent(&GetTransform());
    m_analytics = analytics->AddComponent<TqAnalytics>();
    engine::SceneObject* dailyReward = engine::SceneObject::Create("TqDailyReward");
    dailyReward->GetTransform().SetParent(&GetTransform());
    m_dailyReward = dailyReward->AddComponent<TqDailyReward>();
    engine::SceneObject* recorder = engine::SceneObject::Create("TqRecorder");
    recorder->GetTransform().SetParent(&GetTransform());
    m_recorder = recorder->AddComponent<TqRecorder>();
}
