#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "platform/IAPKeys.h"
#include "platform/ePlacementId.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Root of the configuration records.
class BasePluginDefinition
{
public:
    virtual ~BasePluginDefinition() = default;
};

// One store product: the name of its key and its store ids.
class IAPDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(IAPDefinition)

public:
    const std::string& ProductIdentifier() const { return productIdentifier; }
    bool IsConsumable() const { return isConsumable; }
    bool IsSubscription() const { return isSubscription; }
    const std::string& ShowInStore() const { return showInStore; }
    // Every comparison, purchase and price look-up uses the Google Play id.
    const std::string& AndroidKey() const { return androidKeyLite; }
    const std::string& ProductKey() const { return androidKeyLite; }
    const std::string& iOSKey() const { return iOSKeyLite; }

    std::string productIdentifier;
    bool isConsumable = false;
    bool isSubscription = false;
    std::string showInStore;
    std::string androidKeyLite;
    std::string iOSKeyLite;
};

// An ad network placement: the entry of every placement list.
class AdMobDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(AdMobDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    std::string adID;
};

class AdColonyDefinition
{
    ENGINE_RECORD(AdColonyDefinition)

public:
    std::string ApplicationId;
    std::string RewardVideoID;
    std::string InterstitialID;
};

// Credentials of the sharing service; the shipped asset leaves them empty.
class TwitterDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(TwitterDefinition)

public:
    const std::string& ConsumerKey() const { return ConsumerKeyLite; }
    const std::string& ConsumerSecret() const { return ConsumerSecretLite; }

    std::string ConsumerKeyFull;
    std::string ConsumerKeyLite;
    std::string ConsumerSecretFull;
    std::string ConsumerSecretLite;
};

class FacebookDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(FacebookDefinition)

public:
    const std::string& AppID() const { return AppIDLite; }

    std::string AppIDFull;
    std::string AppIDLite;
};

class AnalyticsDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(AnalyticsDefinition)

public:
    const std::string& Key() const { return KeyLite; }

    std::string KeyFull;
    std::string KeyLite;
};

class PushNotificationDefinition : public BasePluginDefinition
{
public:
    const std::string& AppName() const { return AppNameLite; }
    virtual std::string SenderID() const { return {}; }

    std::string AppNameFull;
    std::string AppNameLite;
};

class PushNotificationAndroidDefinition : public PushNotificationDefinition
{
    ENGINE_RECORD(PushNotificationAndroidDefinition)

public:
    std::string SenderID() const override { return SenderIdLite; }

    std::string SenderIdFull;
    std::string SenderIdLite;
};

// The switches every platform record has.
class PlatformDefinition : public BasePluginDefinition
{
public:
    bool inAppPurchasesEnabled = false;
    bool facebookEnabled = false;
    bool twitterEnabled = false;
    bool cloudEnabled = false;
    bool mailEnabled = false;
    bool analyticsEnabled = false;
    FacebookDefinition facebook;
    TwitterDefinition twitter;
    AnalyticsDefinition analytics;
    bool recordingEnabled = false;
    bool screenResizeEnabled = false;
    bool overscanEnabled = false;
    std::string oneSignalKey;
    std::string oneSignalKeyLite;
};

// An Android store's record: the ad networks start switched on.
class AndroidDefinition : public PlatformDefinition
{
public:
    const std::string& MediationURL() const { return mediationLiteURL; }
    const std::string& FyberAppID() const { return fyberLiteAppID; }
    const std::string& FyberToken() const { return fyberLiteToken; }
    const AdColonyDefinition& AdColonySetup() const { return AdColonySetupLite; }

    bool dolbyEnabled = false;
    bool admobEnabled = true;
    bool fyberEnabled = true;
    bool moPubEnabled = true;
    bool amazonAdEnabled = false;
    bool ironSourceEnabled = true;
    std::vector<AdMobDefinition> adMobPlacementIDs;
    std::vector<AdMobDefinition> adMobFullPlacementIDs;
    std::vector<AdMobDefinition> moPubPlacementIDs;
    std::vector<AdMobDefinition> moPubFullPlacementIDs;
    std::vector<AdMobDefinition> ironSourcePlacementNames;
    std::string ironSourceID;
    std::string adMobID;
    std::string appLovinSdkKey;
    std::string fyberLiteAppID;
    std::string fyberProAppID;
    std::string fyberLiteToken;
    std::string fyberProToken;
    std::string mediationLiteURL;
    std::string mediationProURL;
    int defaultReward = 0;
    AdColonyDefinition AdColonySetupFull;
    AdColonyDefinition AdColonySetupLite;
};

// The record the game reads.
class GooglePlayDefinition : public AndroidDefinition
{
    ENGINE_RECORD(GooglePlayDefinition)

public:
    bool pushNotificationEnabled = false;
    bool gameNetworkEnabled = false;
    // The game service's boards for a run's best combo and the career total.
    std::string bestComboLeaderboardId;
    std::string careerLeaderboardId;
    PushNotificationAndroidDefinition pushNotification;
};

// The plugin configuration asset (Resources/PluginDatabase/PluginDatabase.json): the store
// catalogue, a few service settings and the Google Play record, which every
// platform-dependent answer reads (the game is the Google Play build).
class PluginDatabase : public engine::Asset
{
    ENGINE_CLASS(PluginDatabase)

public:
    static constexpr std::string_view RESOURCE_PATH = "PluginDatabase/PluginDatabase";
    // A start-up table: text keys to a text or a placement map.
    using Hashtable = std::map<std::string, std::any>;
    using PlacementMap = std::map<TqMediation::ePlacementId, std::string>;

    // Loaded on first use; null, with one line, while the resource is missing or malformed.
    static PluginDatabase* Instance();

    const PlatformDefinition& CurrentPlatformDefinition() const { return GooglePlay; }
    bool IAPEnabled() const { return GooglePlay.inAppPurchasesEnabled; }
    bool TwitterEnabled() const { return GooglePlay.twitterEnabled; }
    bool MailEnabled() const { return GooglePlay.mailEnabled; }
    bool AnalyticsEnabled() const { return GooglePlay.analyticsEnabled; }
    bool ScreenResizeEnabled() const { return GooglePlay.screenResizeEnabled; }
    bool OverscanEnabled() const { return GooglePlay.overscanEnabled; }
    bool RecordingEneabled() const { return GooglePlay.recordingEnabled; }
    bool CloudEnabled() const { return GooglePlay.cloudEnabled; }
    bool DolbyEnabled() const { return GooglePlay.dolbyEnabled; }
    bool AdmobEnabled() const { return GooglePlay.admobEnabled; }
    bool FyberEnabled() const { return GooglePlay.fyberEnabled; }
    bool MoPubEnabled() const { return GooglePlay.moPubEnabled; }
    bool IronSourceEnabled() const { return GooglePlay.ironSourceEnabled; }
    bool GameNetworkEnabled() const { return GooglePlay.gameNetworkEnabled; }
    bool PushNotificationEnabled() const { return GooglePlay.pushNotificationEnabled; }
    bool FacebookEnabled() const { return false; }
    bool LocalNotificationEnabled() const { return false; }
    bool AmazonAdEnabled() const { return false; }
    bool IsRewardSupported() const { return true; }
    int DefaultReward() const { return GooglePlay.defaultReward; }
    const std::string& EngineCrashPUID() const { return engineCrashPUID; }
    const std::string& EngineCrashPUID_Lite() const { return engineCrashPUIDLite; }
    const std::string& OstrelConfigName() const { return OstrelConfig; }
    const TwitterDefinition& Twitter() const { return GooglePlay.twitter; }
    const AnalyticsDefinition& Analytics() const { return GooglePlay.analytics; }
    const PushNotificationDefinition& PushNotification() const { return GooglePlay.pushNotification; }
    Hashtable AdMobDataHashtable() const;
    Hashtable FyberDataHashtable() const;
    Hashtable MoPubDataHashtable() const;
    Hashtable IronSourceDataHashtable() const;
    const std::vector<AdMobDefinition>& MoPubAdDefinitions() const { return GooglePlay.moPubPlacementIDs; }
    std::optional<std::vector<std::string>> MoPubAdIDs() const { return GetAllIDs(GooglePlay.moPubPlacementIDs); }
    std::optional<std::vector<std::string>> IronSourceAdDefinitions() const
    {
        return GetAllIDs(GooglePlay.ironSourcePlacementNames);
    }
    const std::string& IronSourceID() const { return GooglePlay.ironSourceID; }
    std::string ConversionReportID() const { return {}; }
    std::string ConversionReportLabelID() const { return {}; }
    const AdColonyDefinition& GetAdColonySetup() const { return GooglePlay.AdColonySetupLite; }

    // The distinct ad ids in first-occurrence order; none for an empty list.
    static std::optional<std::vector<std::string>> GetAllIDs(const std::vector<AdMobDefinition>& aList);

    const std::vector<IAPDefinition>& IAPProducts() const { return IAP_Products; }
    // The first product whose identifier is the key's name, or null with an error line.
    const IAPDefinition* GetProductDefinition(IAPKeys::ProductKeys aKey) const;
    const IAPDefinition* GetProductDefinition(std::string_view aKey) const;

    std::vector<IAPDefinition> referenceProducts;
    std::vector<IAPDefinition> IAP_Products;
    std::string engineCrashPUID;
    std::string engineCrashPUIDLite;
    std::string VideoClientIdFull;
    std::string VideoClientIdLite;
    std::string VideoClientSecretFull;
    std::string VideoClientSecretLite;
    std::string OstrelConfig;
    std::string BackendSecretKey;
    std::string BackendAppId;
    std::string BackendVersion = "0.0.0";
    GooglePlayDefinition GooglePlay;
};
