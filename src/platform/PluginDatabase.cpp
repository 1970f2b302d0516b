#include "platform/PluginDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(PluginDatabase);

namespace
{

engine::Ref<PluginDatabase>& LoadedInstance()
{
    static engine::Ref<PluginDatabase> instance;
    return instance;
}

PluginDatabase::PlacementMap Placements(const std::vector<AdMobDefinition>& aList)
{
    PluginDatabase::PlacementMap placements;
    for (const AdMobDefinition& entry : aList)
    {
        placements[entry.placementID] = entry.adID;
    }
    return placements;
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

const engine::ClassInfo& AdMobDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AdMobDefinition>("AdMobDefinition")
                                              .Field("placementID", &AdMobDefinition::placementID)
                                              .Field("adID", &AdMobDefinition::adID)
                                              .Build();
    return info;
}

const engine::ClassInfo& AdColonyDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AdColonyDefinition>("AdColonyDefinition")
                                              .Field("ApplicationId", &AdColonyDefinition::ApplicationId)
                                              .Field("RewardVideoID", &AdColonyDefinition::RewardVideoID)
                                              .Field("InterstitialID", &AdColonyDefinition::InterstitialID)
                                              .Build();
    return info;
}

const engine::ClassInfo& TwitterDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TwitterDefinition>("TwitterDefinition")
                                              .Field("ConsumerKeyFull", &TwitterDefinition::ConsumerKeyFull)
                                              .Field("ConsumerKeyLite", &TwitterDefinition::ConsumerKeyLite)
                                              .Field("ConsumerSecretFull", &TwitterDefinition::ConsumerSecretFull)
                                              .Field("ConsumerSecretLite", &TwitterDefinition::ConsumerSecretLite)
                                              .Build();
    return info;
}

const engine::ClassInfo& FacebookDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FacebookDefinition>("FacebookDefinition")
                                              .Field("AppIDFull", &FacebookDefinition::AppIDFull)
                                              .Field("AppIDLite", &FacebookDefinition::AppIDLite)
                                              .Build();
    return info;
}

const engine::ClassInfo& AnalyticsDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AnalyticsDefinition>("AnalyticsDefinition")
                                              .Field("KeyFull", &AnalyticsDefinition::KeyFull)
                                              .Field("KeyLite", &AnalyticsDefinition::KeyLite)
                                              .Build();
    return info;
}

const engine::ClassInfo& PushNotificationAndroidDefinition::StaticClass()
{
    using Record = PushNotificationAndroidDefinition;
    static const engine::ClassInfo info = engine::ClassBuilder<Record>("PushNotificationAndroidDefinition")
                                              .Field<std::string>("AppNameFull", &Record::AppNameFull)
                                              .Field<std::string>("AppNameLite", &Record::AppNameLite)
                                              .Field("SenderIdFull", &Record::SenderIdFull)
                                              .Field("SenderIdLite", &Record::SenderIdLite)
                                              .Build();
    return info;
}

const engine::ClassInfo& GooglePlayDefinition::StaticClass()
{
    using Record = GooglePlayDefinition;
    using Placements = std::vector<AdMobDefinition>;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Record>("GooglePlayDefinition")
            .Field<bool>("inAppPurchasesEnabled", &Record::inAppPurchasesEnabled)
            .Field<bool>("facebookEnabled", &Record::facebookEnabled)
            .Field<bool>("twitterEnabled", &Record::twitterEnabled)
            .Field<bool>("cloudEnabled", &Record::cloudEnabled)
            .Field<bool>("mailEnabled", &Record::mailEnabled)
            .Field<bool>("analyticsEnabled", &Record::analyticsEnabled)
            .Field<FacebookDefinition>("facebook", &Record::facebook)
            .Field<TwitterDefinition>("twitter", &Record::twitter)
            .Field<AnalyticsDefinition>("analytics", &Record::analytics)
            .Field<bool>("recordingEnabled", &Record::recordingEnabled)
            .Field<bool>("screenResizeEnabled", &Record::screenResizeEnabled)
            .Field<bool>("overscanEnabled", &Record::overscanEnabled)
            .Field<std::string>("oneSignalKey", &Record::oneSignalKey)
            .Field<std::string>("oneSignalKeyLite", &Record::oneSignalKeyLite)
            .Field<bool>("dolbyEnabled", &Record::dolbyEnabled)
            .Field<bool>("admobEnabled", &Record::admobEnabled)
            .Field<bool>("fyberEnabled", &Record::fyberEnabled)
            .Field<bool>("moPubEnabled", &Record::moPubEnabled)
            .Field<bool>("amazonAdEnabled", &Record::amazonAdEnabled)
            .Field<bool>("ironSourceEnabled", &Record::ironSourceEnabled)
            .Field<Placements>("adMobPlacementIDs", &Record::adMobPlacementIDs)
            .Field<Placements>("adMobFullPlacementIDs", &Record::adMobFullPlacementIDs)
            .Field<Placements>("moPubPlacementIDs", &Record::moPubPlacementIDs)
            .Field<Placements>("moPubFullPlacementIDs", &Record::moPubFullPlacementIDs)
            .Field<Placements>("ironSourcePlacementNames", &Record::ironSourcePlacementNames)
            .Field<std::string>("ironSourceID", &Record::ironSourceID)
            .Field<std::string>("adMobID", &Record::adMobID)
            .Field<std::string>("appLovinSdkKey", &Record::appLovinSdkKey)
            .Field<std::string>("fyberLiteAppID", &Record::fyberLiteAppID)
            .Field<std::string>("fyberProAppID", &Record::fyberProAppID)
            .Field<std::string>("fyberLiteToken", &Record::fyberLiteToken)
            .Field<std::string>("fyberProToken", &Record::fyberProToken)
            .Field<std::string>("mediationLiteURL", &Record::mediationLiteURL)
            .Field<std::string>("mediationProURL", &Record::mediationProURL)
            .Field<int>("defaultReward", &Record::defaultReward)
            .Field<AdColonyDefinition>("AdColonySetupFull", &Record::AdColonySetupFull)
            .Field<AdColonyDefinition>("AdColonySetupLite", &Record::AdColonySetupLite)
            .Field("pushNotificationEnabled", &Record::pushNotificationEnabled)
            .Field("gameNetworkEnabled", &Record::gameNetworkEnabled)
            .Field("bestComboLeaderboardId", &Record::bestComboLeaderboardId)
            .Field("careerLeaderboardId", &Record::careerLeaderboardId)
            .Field("pushNotification", &Record::pushNotification)
            .Build();
    return info;
}

const engine::ClassInfo& PluginDatabase::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<PluginDatabase, engine::Asset>("PluginDatabase")
                                              .Field("referenceProducts", &PluginDatabase::referenceProducts)
                                              .Field("IAP_Products", &PluginDatabase::IAP_Products)
                                              .Field("engineCrashPUID", &PluginDatabase::engineCrashPUID)
                                              .Field("engineCrashPUIDLite", &PluginDatabase::engineCrashPUIDLite)
                                              .Field("VideoClientIdFull", &PluginDatabase::VideoClientIdFull)
                                              .Field("VideoClientIdLite", &PluginDatabase::VideoClientIdLite)
                                              .Field("VideoClientSecretFull", &PluginDatabase::VideoClientSecretFull)
                                              .Field("VideoClientSecretLite", &PluginDatabase::VideoClientSecretLite)
                                              .Field("OstrelConfig", &PluginDatabase::OstrelConfig)
                                              .Field("BackendSecretKey", &PluginDatabase::BackendSecretKey)
                                              .Field("BackendAppId", &PluginDatabase::BackendAppId)
                                              .Field("BackendVersion", &PluginDatabase::BackendVersion)
                                              .Field("GooglePlay", &PluginDatabase::GooglePlay)
                                              .Build();
    return info;
}

PluginDatabase* PluginDatabase::Instance()
{
    engine::Ref<PluginDatabase>& instance = LoadedInstance();
    if (instance.Get() == nullptr && engine::Engine::HasInstance())
    {
        instance = engine::Resources::Load<PluginDatabase>(RESOURCE_PATH);
        // Every caller asks again; the problem is told once until the asset is there.
        static bool reported = false;
        if (instance.Get() == nullptr && !reported)
        {
            engine::Log::Error("The plugin configuration Resources/" + std::string(RESOURCE_PATH) +
                               ".json could not be loaded; every service answers as unsupported");
        }
        reported = instance.Get() == nullptr;
    }
    return instance.Get();
}

PluginDatabase::Hashtable PluginDatabase::AdMobDataHashtable() const
{
    return {{"ids", Placements(GooglePlay.adMobPlacementIDs)}, {"admobid", GooglePlay.adMobID}};
}

PluginDatabase::Hashtable PluginDatabase::FyberDataHashtable() const
{
    return {{"app_id", GooglePlay.fyberLiteAppID}, {"token", GooglePlay.fyberLiteToken}};
}

PluginDatabase::Hashtable PluginDatabase::MoPubDataHashtable() const
{
    return {{"ids", Placements(GooglePlay.moPubPlacementIDs)}};
}

PluginDatabase::Hashtable PluginDatabase::IronSourceDataHashtable() const
{
    return {{"ids", Placements(GooglePlay.ironSourcePlacementNames)}, {"ironsourceid", GooglePlay.ironSourceID}};
}

std::optional<std::vector<std::string>> PluginDatabase::GetAllIDs(const std::vector<AdMobDefinition>& aList)
{
    if (aList.empty())
    {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const AdMobDefinition& entry : aList)
    {
        if (std::find(ids.begin(), ids.end(), entry.adID) == ids.end())
        {
            ids.push_back(entry.adID);
        }
    }
    return ids;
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
