#include "platform/TqBuildInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"

ENGINE_REGISTER_CLASS(TqBuildInfo);

const engine::ClassInfo& TqBuildInfo::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqBuildInfo, engine::Asset>("TqBuildInfo")
                                              .Field("gameVersion", &TqBuildInfo::gameVersion)
                                              .Build();
    return info;
}

TqBuildInfo* TqBuildInfo::GetInfo()
{
    if (!instance)
    {
        instance = engine::Resources::Load<TqBuildInfo>(RESOURCE_NAME);
    }
    return instance.Get();
}
