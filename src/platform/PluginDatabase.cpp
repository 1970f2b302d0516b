/*
 * Describes the plugin configuration to the reflection system, loads it as one shared asset and
 * answers lookups on it. Each record's StaticClass lists its fields by name, and the template
 * helpers hold the lists that several platform records have in common. Instance loads the asset on
 * demand and may return null, so callers must check it. The hashtable methods repackage parts of
 * the records as string-keyed maps of std::any, whose readers must know the exact type behind each
 * key. Product lookups search the in-app purchase list by identifier.
 */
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

// A function-local static, built on first use, so it does not depend on the order in which global
// objects are initialized.
engine::Ref<PluginDatabase>& LoadedInstance()
{
    static engine::Ref<PluginDatabase> instance;
    return instance;
}

// Reduces a placement list to placement and ad ID. If a placement is listed twice, the last entry
// wins: "a" followed by "b" leaves "b". An empty list gives an empty map.
PluginDatabase::PlacementMap Placements(const std::vector<AdMobDefinition>& aList)
{
    PluginDatabase::PlacementMap placements;
    for (const AdMobDefinition& entry : aList)
    {
        placements[entry.placementID] = entry.adID;
    }
    return placements;
}

// The switches and sub-records of every platform record, in their declared order.
template <class Record>
engine::ClassBuilder<Record>& PlatformFields(engine::ClassBuilder<Record>& aBuilder)
{
    // The builder's type depends on Record, so the template keyword is needed for Field<bool> to
    // be parsed as a template call. A record passed here must have a member under each of these
    // names, or the instantiation does not compile.
    return aBuilder.template Field<bool>("inAppPurchasesEnabled", &Record::inAppPurchasesEnabled)
        .template Field<bool>("facebookEnabled", &Record::facebookEnabled)
        .template Field<bool>("twitterEnabled", &Record::twitterEnabled)
        .template Field<bool>("cloudEnabled", &Record::cloudEnabled)
        .template Field<bool>("mailEnabled", &Record::mailEnabled)
        .template Field<bool>("analyticsEnabled", &Record::analyticsEnabled)
        .template Field<FacebookDefinition>("facebook", &Record::facebook)
        .template Field<TwitterDefinition>("twitter", &Record::twitter)
        .template Field<AnalyticsDefinition>("analytics", &Record::analytics)
        .template Field<bool>("recordingEnabled", &Record::recordingEnabled)
        .template Field<bool>("screenResizeEnabled", &Record::screenResizeEnabled)
        .template Field<bool>("overscanEnabled", &Record::overscanEnabled)
        .template Field<std::string>("oneSignalKey", &Record::oneSignalKey)
        .template Field<std::string>("oneSignalKeyLite", &Record::oneSignalKeyLite);
}

// The ad networks of an Android store's record, after the platform's fields.
template <class Record>
engine::ClassBuilder<Record>& AndroidFields(engine::ClassBuilder<Record>& aBuilder)
{
    using Placements = std::vector<AdMobDefinition>;
    // PlatformFields returns the builder it was given, so this chain continues on the same object.
    // The Amazon and Google Play records use this list; a field added here has to exist in both.
    return PlatformFields(aBuilder)
        .template Field<bool>("dolbyEnabled", &Record::dolbyEnabled)
        .template Field<bool>("admobEnabled", &Record::admobEnabled)
        .template Field<bool>("fyberEnabled", &Record::fyberEnabled)
        .template Field<bool>("moPubEnabled", &Record::moPubEnabled)
        .template Field<bool>("amazonAdEnabled", &Record::amazonAdEnabled)
        .template Field<bool>("ironSourceEnabled", &Record::ironSourceEnabled)
        .template Field<Placements>("adMobPlacementIDs", &Record::adMobPlacementIDs)
        .template Field<Placements>("adMobFullPlacementIDs", &Record::adMobFullPlacementIDs)
        .template Field<Placements>("moPubPlacementIDs", &Record::moPubPlacementIDs)
        .template Field<Placements>("moPubFullPlacementIDs", &Record::moPubFullPlacementIDs)
        .template Field<Placements>("ironSourcePlacementNames", &Record::ironSourcePlacementNames)
        .template Field<std::string>("ironSourceID", &Record::ironSourceID)
        .template Field<std::string>("adMobID", &Record::adMobID)
        .template Field<std::string>("appLovinSdkKey", &Record::appLovinSdkKey)
        .template Field<std::string>("fyberLiteAppID", &Record::fyberLiteAppID)
        .template Field<std::string>("fyberProAppID", &Record::fyberProAppID)
        .template Field<std::string>("fyberLiteToken", &Record::fyberLiteToken)
        .template Field<std::string>("fyberProToken", &Record::fyberProToken)
        .template Field<std::string>("mediationLiteURL", &Record::mediationLiteURL)
        .template Field<std::string>("mediationProURL", &Record::mediationProURL)
        .template Field<int>("defaultReward", &Record::defaultReward)
        .template Field<AdColonyDefinition>("AdColonySetupFull", &Record::AdColonySetupFull)
        .template Field<AdColonyDefinition>("AdColonySetupLite", &Record::AdColonySetupLite);
}

// The fields the three Windows records share, after the platform's.
template <class Record>
engine::ClassBuilder<Record>& WindowsFields(engine::ClassBuilder<Record>& aBuilder)
{
    // Changes here reach WSADefinition, WPADefinition and UAPDefinition alike. The same builder is
    // returned without being built, so the caller can append its own fields before calling Build.
    return PlatformFields(aBuilder)
        .template Field<std::vector<PubCenterDefinition>>("pubCenterPlacementIDs", &Record::pubCenterPlacementIDs)
        .template Field<std::vector<PubCenterDefinition>>("pubCenterPlacementIDsFull",
                                                          &Record::pubCenterPlacementIDsFull)
        .template Field<std::vector<VungleDefinition>>("vunglePlacementIDs", &Record::vunglePlacementIDs)
        .template Field<std::string>("adDuplexBannerID", &Record::adDuplexBannerID)
        .template Field<std::string>("adDuplexAppKey", &Record::adDuplexAppKey)
        .template Field<std::string>("pubCenterAppID", &Record::pubCenterAppID)
        .template Field<std::string>("pubCenterAppIDFull", &Record::pubCenterAppIDFull)
        .template Field<std::string>("vungleAppID", &Record::vungleAppID)
        .template Field<std::string>("vungleAppIDFull", &Record::vungleAppIDFull)
        .template Field<int>("defaultReward", &Record::defaultReward)
        .template Field<std::string>("mediationLiteURL", &Record::mediationLiteURL)
        .template Field<std::string>("mediationProURL", &Record::mediationProURL)
        .template Field<std::string>("overlayPrefabPath", &Record::overlayPrefabPath)
        .template Field<std::string>("oneDriveAppID", &Record::oneDriveAppID);
}

// Unlike Placements, this keeps a copy of the whole record, so sizes and flags stay available to
// the reader. The copies are independent of the list.
template <class Record>
std::map<TqMediation::ePlacementId, Record> ByPlacement(const std::vector<Record>& aList)
{
    std::map<TqMediation::ePlacementId, Record> table;
    for (const Record& entry : aList)
    {
        // operator[] first creates a default record and then overwrites it, so Record must be
        // default-constructible. A repeated placement ends up with its last entry.
        table[entry.placementID] = entry;
    }
    return table;
}

} // namespace

// The description is built on the first call and the same object is returned afterwards; C++ makes
// that initialization happen once even if threads race. Field names are separate strings, so
// renaming a member alone leaves its reflected name as it was. The other StaticClass methods work
// the same way.
const engine::ClassInfo& AdDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AdDefinition>("AdDefinition")
                                              .Field("placementID", &AdDefinition::placementID)
                                              .Field("adID", &AdDefinition::adID)
                                              .Build();
    return info;
}

// Carries a size for the placement but no ad ID. The banner ID and app key are registered
// separately, in WindowsFields.
const engine::ClassInfo& AdDuplexDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AdDuplexDefinition>("AdDuplexDefinition")
                                              .Field("placementID", &AdDuplexDefinition::placementID)
                                              .Field("width", &AdDuplexDefinition::width)
                                              .Field("height", &AdDuplexDefinition::height)
                                              .Build();
    return info;
}

// The builder names no base class, so placement and size are registered here in full rather than
// taken over from a similar record.
const engine::ClassInfo& SmaatoDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SmaatoDefinition>("SmaatoDefinition")
                                              .Field("placementID", &SmaatoDefinition::placementID)
                                              .Field("width", &SmaatoDefinition::width)
                                              .Field("height", &SmaatoDefinition::height)
                                              .Field("adSpaceID", &SmaatoDefinition::adSpaceID)
                                              .Build();
    return info;
}

// The live and the test unit ID are both registered. ByPlacement copies the whole record, so a
// reader of PubCenterHashtable receives both and has to choose.
const engine::ClassInfo& PubCenterDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<PubCenterDefinition>("PubCenterDefinition")
                                              .Field("placementID", &PubCenterDefinition::placementID)
                                              .Field("width", &PubCenterDefinition::width)
                                              .Field("height", &PubCenterDefinition::height)
                                              .Field("adUnitID", &PubCenterDefinition::adUnitID)
                                              .Field("testUnitID", &PubCenterDefinition::testUnitID)
                                              .Build();
    return info;
}

// No ID is registered with the placement; the app ID belongs to the Windows record and travels
// beside this list in VungleHashtable.
const engine::ClassInfo& VungleDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<VungleDefinition>("VungleDefinition")
                                              .Field("placementID", &VungleDefinition::placementID)
                                              .Field("incentivized", &VungleDefinition::incentivized)
                                              .Build();
    return info;
}

// The app name exists once for the full and once for the lite edition.
// PushNotificationAndroidDefinition registers the same two names and adds the sender IDs.
const engine::ClassInfo& PushNotificationDefinition::StaticClass()
{
    using Record = PushNotificationDefinition;
    static const engine::ClassInfo info = engine::ClassBuilder<Record>("PushNotificationDefinition")
                                              .Field("AppNameFull", &Record::AppNameFull)
                                              .Field("AppNameLite", &Record::AppNameLite)
                                              .Build();
    return info;
}

const engine::ClassInfo& AmazonDefinition::StaticClass()
{
    static const engine::ClassInfo info = [] {
        // The builder is a named local because AndroidFields takes a non-const reference, to which
        // a temporary cannot bind. The lambda gives that local a scope, called at once to
        // initialize the static; Build must run inside it, before the builder is destroyed.
        engine::ClassBuilder<AmazonDefinition> builder("AmazonDefinition");
        return AndroidFields(builder)
            .Field("gameNetworkEnabled", &AmazonDefinition::gameNetworkEnabled)
            .Field("amazonAppKey", &AmazonDefinition::amazonAppKey)
            .Build();
    }();
    return info;
}

// Lists its ad networks itself instead of using AndroidFields. The sets differ, for example in the
// full-edition ironSource placements, and so does the order: ironSourceEnabled stands between the
// two AdMob lists here but before both of them there. Sharing the helper would change the order of
// registration.
const engine::ClassInfo& iOSDefinition::StaticClass()
{
    using Record = iOSDefinition;
    using Placements = std::vector<AdMobDefinition>;
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<Record> builder("iOSDefinition");
        // The fields common to the platforms come first, and those particular to iOS follow on the
        // same builder.
        return PlatformFields(builder)
            .Field("iTunesAppID", &Record::iTunesAppID)
            .Field("iTunesAppIDLite", &Record::iTunesAppIDLite)
            .Field("localNotificationEnabled", &Record::localNotificationEnabled)
            .Field("pushNotificationEnabled", &Record::pushNotificationEnabled)
            .Field("gameNetworkEnabled", &Record::gameNetworkEnabled)
            .Field("pushNotification", &Record::pushNotification)
            .Field("admobEnabled", &Record::admobEnabled)
            .Field("fyberEnabled", &Record::fyberEnabled)
            .Field("moPubEnabled", &Record::moPubEnabled)
            .Field<Placements>("adMobPlacementIDs", &Record::adMobPlacementIDs)
            .Field("ironSourceEnabled", &Record::ironSourceEnabled)
            .Field<Placements>("adMobFullPlacementIDs", &Record::adMobFullPlacementIDs)
            .Field<Placements>("moPubPlacementIDs", &Record::moPubPlacementIDs)
            .Field<Placements>("moPubFullPlacementIDs", &Record::moPubFullPlacementIDs)
            .Field<Placements>("ironSourcePlacementNames", &Record::ironSourcePlacementNames)
            .Field<Placements>("ironSourceFullPlacementNames", &Record::ironSourceFullPlacementNames)
            .Field("ironSourceID", &Record::ironSourceID)
            .Field("ironSourceFullID", &Record::ironSourceFullID)
            .Field("ironSourceUserID", &Record::ironSourceUserID)
            .Field("adMobID", &Record::adMobID)
            .Field("appLovinSdkKey", &Record::appLovinSdkKey)
            .Field("fyberLiteAppID", &Record::fyberLiteAppID)
            .Field("fyberProAppID", &Record::fyberProAppID)
            .Field("fyberLiteToken", &Record::fyberLiteToken)
            .Field("fyberProToken", &Record::fyberProToken)
            .Field("conversionReportID", &Record::conversionReportID)
            .Field("conversionReportLabelID_Lite", &Record::conversionReportLabelID_Lite)
            .Field("conversionReportLabelID_Full", &Record::conversionReportLabelID_Full)
            .Field("mediationLiteURL", &Record::mediationLiteURL)
            .Field("mediationProURL", &Record::mediationProURL)
            .Field("defaultReward", &Record::defaultReward)
            .Field("RewardBlacklist", &Record::RewardBlacklist)
            .Build();
    }();
    return info;
}

// Takes the common platform fields and adds two of its own; no ad network fields are registered
// for this record.
const engine::ClassInfo& tvOSDefinition::StaticClass()
{
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<tvOSDefinition> builder("tvOSDefinition");
        return PlatformFields(builder)
            .Field("gameNetworkEnabled", &tvOSDefinition::gameNetworkEnabled)
            .Field("postProcessAssetsRoot", &tvOSDefinition::postProcessAssetsRoot)
            .Build();
    }();
    return info;
}

const engine::ClassInfo& WSADefinition::StaticClass()
{
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<WSADefinition> builder("WSADefinition");
        // Adds nothing to the shared Windows list, so a field needed by this record alone would be
        // appended before Build.
        return WindowsFields(builder).Build();
    }();
    return info;
}

// The shared Windows list plus the interstitial ID, which UAPDefinition registers under the same
// name.
const engine::ClassInfo& WPADefinition::StaticClass()
{
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<WPADefinition> builder("WPADefinition");
        return WindowsFields(builder)
            .template Field<std::string>("adDuplexInterstitialID", &WPADefinition::adDuplexInterstitialID)
            .Build();
    }();
    return info;
}

// Extends the Windows list with the interstitial ID and separate phone versions of the pubCenter
// placements and app IDs. PubCenterHashtable does not read the phone versions.
const engine::ClassInfo& UAPDefinition::StaticClass()
{
    using Record = UAPDefinition;
    using Units = std::vector<PubCenterDefinition>;
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<Record> builder("UAPDefinition");
        return WindowsFields(builder)
            .Field<std::string>("adDuplexInterstitialID", &Record::adDuplexInterstitialID)
            .Field<Units>("pubCenterPlacementPhoneIDs", &Record::pubCenterPlacementPhoneIDs)
            .Field<Units>("pubCenterPlacementPhoneIDsFull", &Record::pubCenterPlacementPhoneIDsFull)
            .Field("pubCenterAppIDPhone", &Record::pubCenterAppIDPhone)
            .Field("pubCenterAppIDPhoneFull", &Record::pubCenterAppIDPhoneFull)
            .Build();
    }();
    return info;
}

// "adDefinitions" holds a std::map from placement to PubCenterDefinition, and std::any_cast must
// name exactly that type. The values come from the lists and app ID without the Full suffix.
// Everything is copied, so later changes to the record do not show in a table already returned.
std::map<std::string, std::any> WindowsDefinition::PubCenterHashtable() const
{
    return {{"adDefinitions", ByPlacement(pubCenterPlacementIDs)}, {"appID", pubCenterAppID}};
}

// Uses the same two keys as PubCenterHashtable, but the map under "adDefinitions" holds
// VungleDefinition records here. Code that handles both tables must know which one it has before
// casting.
std::map<std::string, std::any> WindowsDefinition::VungleHashtable() const
{
    return {{"adDefinitions", ByPlacement(vunglePlacementIDs)}, {"appID", vungleAppID}};
}

// productIdentifier is the text GetProductDefinition compares with, so it has to match the product
// key exactly. The Lite keys are extra data that the lookup ignores.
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

// Despite its name, this record also serves the MoPub and ironSource lists, so a change to its
// fields affects all three networks. Placements reads both of them, and GetAllIDs reads adID.
const engine::ClassInfo& AdMobDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AdMobDefinition>("AdMobDefinition")
                                              .Field("placementID", &AdMobDefinition::placementID)
                                              .Field("adID", &AdMobDefinition::adID)
                                              .Build();
    return info;
}

// Not keyed by placement: the reward video and the interstitial each have a field of their own.
// AndroidFields registers the record twice, as the Full and the Lite setup.
const engine::ClassInfo& AdColonyDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AdColonyDefinition>("AdColonyDefinition")
                                              .Field("ApplicationId", &AdColonyDefinition::ApplicationId)
                                              .Field("RewardVideoID", &AdColonyDefinition::RewardVideoID)
                                              .Field("InterstitialID", &AdColonyDefinition::InterstitialID)
                                              .Build();
    return info;
}

// Key and secret form a pair for each edition, so the Full or the Lite values have to be read
// together.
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

// PlatformFields includes this record, so each platform carries its own pair of app IDs and a
// change to one platform leaves the others alone.
const engine::ClassInfo& FacebookDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FacebookDefinition>("FacebookDefinition")
                                              .Field("AppIDFull", &FacebookDefinition::AppIDFull)
                                              .Field("AppIDLite", &FacebookDefinition::AppIDLite)
                                              .Build();
    return info;
}

// Held for each platform in the same way, beside the analyticsEnabled switch, which is a separate
// field; filling in the keys does not turn it on.
const engine::ClassInfo& AnalyticsDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AnalyticsDefinition>("AnalyticsDefinition")
                                              .Field("KeyFull", &AnalyticsDefinition::KeyFull)
                                              .Field("KeyLite", &AnalyticsDefinition::KeyLite)
                                              .Build();
    return info;
}

// Has the two app names of PushNotificationDefinition and a sender ID for each edition.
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

// Adds push, game network and leaderboard fields to the shared Android list. The hashtable methods
// of PluginDatabase take their values from this record.
const engine::ClassInfo& GooglePlayDefinition::StaticClass()
{
    using Record = GooglePlayDefinition;
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<Record> builder("GooglePlayDefinition");
        return AndroidFields(builder)
            .Field("pushNotificationEnabled", &Record::pushNotificationEnabled)
            .Field("gameNetworkEnabled", &Record::gameNetworkEnabled)
            .Field("bestComboLeaderboardId", &Record::bestComboLeaderboardId)
            .Field("careerLeaderboardId", &Record::careerLeaderboardId)
            .Field("pushNotification", &Record::pushNotification)
            .Build();
    }();
    return info;
}

// The root of the asset: product lists and service keys that do not depend on a platform, then one
// record for each platform. All platform records are registered together, whichever platform is
// running, and choosing between them is left to the reader.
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
                                              .Field("Amazon", &PluginDatabase::Amazon)
                                              .Field("iOS", &PluginDatabase::iOS)
                                              .Field("tvOS", &PluginDatabase::tvOS)
                                              .Field("WSA", &PluginDatabase::WSA)
                                              .Field("WPA", &PluginDatabase::WPA)
                                              .Field("UAP", &PluginDatabase::UAP)
                                              .Build();
    return info;
}

// Returns the shared database, loading it when none is held, or null when it cannot be had.
PluginDatabase* PluginDatabase::Instance()
{
    engine::Ref<PluginDatabase>& instance = LoadedInstance();
    // Without an engine instance the load is skipped and null is returned with no message, so a
    // call made too early does not use up the single error report. While nothing is held, each
    // call tries the load again.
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
        // Three failed calls in a row log one error. A successful load clears the flag, so if the
        // asset is lost later and cannot be loaded again, that is reported once more.
        reported = instance.Get() == nullptr;
    }
    return instance.Get();
}

// "ids" holds a PlacementMap and "admobid" a string. The Google Play record is the source whatever
// the platform, and the list without Full in its name is the one used.
PluginDatabase::Hashtable PluginDatabase::AdMobDataHashtable() const
{
    return {{"ids", Placements(GooglePlay.adMobPlacementIDs)}, {"admobid", GooglePlay.adMobID}};
}

// Both values are plain strings from the Lite fields; this table has no "ids" entry.
PluginDatabase::Hashtable PluginDatabase::FyberDataHashtable() const
{
    return {{"app_id", GooglePlay.fyberLiteAppID}, {"token", GooglePlay.fyberLiteToken}};
}

// Holds the placements alone, with no app-wide ID beside them, so a reader must not expect a
// second key as in the AdMob table.
PluginDatabase::Hashtable PluginDatabase::MoPubDataHashtable() const
{
    return {{"ids", Placements(GooglePlay.moPubPlacementIDs)}};
}

// The list is called names, but its entries are AdMobDefinition records, so the adID of each one
// is what ends up in the map under "ids".
PluginDatabase::Hashtable PluginDatabase::IronSourceDataHashtable() const
{
    return {{"ids", Placements(GooglePlay.ironSourcePlacementNames)}, {"ironsourceid", GooglePlay.ironSourceID}};
}

// Collects the distinct ad IDs of a list. An empty list gives nullopt rather than an empty vector,
// so a result that has a value holds at least one ID.
std::optional<std::vector<std::string>> PluginDatabase::GetAllIDs(const std::vector<AdMobDefinition>& aList)
{
    if (aList.empty())
    {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const AdMobDefinition& entry : aList)
    {
        // Keeps the first occurrence and its position: x, y, x gives x, y. The linear search costs
        // quadratic time in the number of distinct IDs, which matters only for long lists.
        if (std::find(ids.begin(), ids.end(), entry.adID) == ids.end())
        {
            ids.push_back(entry.adID);
        }
    }
    return ids;
}

const IAPDefinition* PluginDatabase::GetProductDefinition(IAPKeys::ProductKeys aKey) const
{
    // The enumerator's name is the search text, so renaming a product key breaks the match unless
    // the productIdentifier in the asset changes with it.
    return GetProductDefinition(engine::EnumName(aKey));
}

const IAPDefinition* PluginDatabase::GetProductDefinition(std::string_view aKey) const
{
    // Searches IAP_Products and not referenceProducts. The comparison is exact, including case,
    // and with duplicate identifiers the first one wins.
    for (const IAPDefinition& product : IAP_Products)
    {
        if (product.productIdentifier == aKey)
        {
            // Points into the vector, so it stays valid only while the database lives and
            // IAP_Products is not changed. Callers should not keep it for long.
            return &product;
        }
    }
    // Logged on every miss, unlike the load error in Instance, so a caller that repeats a failing
    // lookup repeats the message. The null result must be checked.
    engine::Log::Error("Critical Error: There is a mismatch between identifier keys available and what's listed in "
                       "the plugin database.");
    return nullptr;
}
