#include "platform/TqGameNetwork.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqGameNetwork);

const engine::ClassInfo& TqGameNetwork::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameNetwork, engine::Component>("TqGameNetwork").Build();
    return info;
}

void TqGameNetwork::ReportAchievements(const std::string& /*aID*/) {}
