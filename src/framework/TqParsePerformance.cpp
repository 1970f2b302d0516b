/*
 * Registers the profiling component with its two intervals and version name as reflected fields,
 * and publishes it as the shared instance.
 */
#include "framework/TqParsePerformance.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqParsePerformance);

const engine::ClassInfo& TqParsePerformance::StaticClass()
{
    using Self = TqParsePerformance;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, engine::Component>("TqParsePerformance")
                                              .Field("m_performanceCheckTimeDelta", &Self::m_performanceCheckTimeDelta)
                                              .Field("m_performanceSaveTimeDelta", &Self::m_performanceSaveTimeDelta)
                                              .Field("m_versionName", &Self::m_versionName)
                                              .Build();
    return info;
}

void TqParsePerformance::Awake()
{
    // When several of these components wake, the last one replaces the others as the instance
    // callers get from Instance().
    instance = this;
}
