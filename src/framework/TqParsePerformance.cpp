#include "framework/TqParsePerformance.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqParsePerformance);

const engine::ClassInfo& TqParsePerformance::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqParsePerformance, engine::Component>("TqParsePerformance").Build();
    return info;
}

void TqParsePerformance::Awake()
{
    instance = this;
}
