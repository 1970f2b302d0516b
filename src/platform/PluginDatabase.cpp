#include "platform/PluginDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

ENGINE_REGISTER_CLASS(PluginDatabase);

namespace
{

engine::Ref<PluginDatabase>& LoadedInstance()
{
    static engine::Ref<PluginDatabase> instance;
    return instance;
}

} // namespace

const engine::ClassInfo& IAPDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<IAPDefinition>("IAPDefinition")
                                              .Field("productIdentifier", &IAPDefinition::productIdentifier)
                                              .Field("isConsumable", &IAPDefinition::isConsumable)
                                              .Field("isSubscription", &IAPDefinition::isSubscription)
                                              .Field("showInStore", &IAPDefinition::showInStore)
                                              .Field("androidKeyLite", &IAPDefinition::androidKeyLite)
                                              .Field("iOSKeyLite", &IAPDefinition::iOSKeyLite)
                                              .Build();
    return info;
}

const engine::ClassInfo& PluginDatabase::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<PluginDatabase, engine::Asset>("PluginDatabase")
                                              .Field("IAP_Products", &PluginDatabase::IAP_Products)
                                              .Build();
    return info;
}

PluginDatabase* PluginDatabase::Instance()
{
    engine::Ref<PluginDatabase>& instance = LoadedInstance();
    if (instance.Get() == nullptr && engine::Engine::HasInstance())
    {
        instance = engine::Resources::Load<PluginDatabase>(RESOURCE_PATH);
    }
    return instance.Get();
}

const IAPDefinition* PluginDatabase::GetProductDefinition(IAPKeys::ProductKeys aKey) const
{
    return GetProductDefinition(engine::EnumName(aKey));
}

const IAPDefinition* PluginDatabase::GetProductDefinition(std::string_view aKey) const
{
    for (const IAPDefinition& product : IAP_Products)
    {
        if (product.productIdentifier == aKey)
        {
            return &product;
        }
    }
    engine::Log::Error("Critical Error: There is a mismatch between identifier keys available and what's listed in "
                       "the plugin database.");
    return nullptr;
}
