/*
 * Holds the game's plugin settings as plain value records and answers questions about them through
 * a single asset class. PluginDatabase owns one record per platform, yet its platform answers come
 * either from GooglePlay or from fixed return values, so editing another platform's record changes
 * none of them. Records grow by inheritance: common switches first, then a family of stores, then
 * one store. Where a record has an accessor for a setting stored in Lite and Full or Pro forms,
 * the accessor returns the Lite one. Callers begin at Instance(), test the pointer, then use the
 * const accessors; many of these return references into the asset, which must not outlive it.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "platform/IAPKeys.h"
#include "platform/ePlacementId.h"

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Root of the configuration records.
class BasePluginDefinition
{
public:
    // Virtual so that a derived record can be destroyed through a pointer to this base.
    virtual ~BasePluginDefinition() = default;

    // A member-wise copy: sub-records and lists are copied as values.
    template <class T>
    static T Clone(const T& aRecord)
    {
        // T is the static type of the argument. Passing a GooglePlayDefinition through a
        // PlatformDefinition reference copies only the PlatformDefinition part and drops the
        // Android and Google Play fields, so call this with the concrete type.
        return aRecord;
    }
    // Records are never told apart by their properties; nothing calls it.
    template <class T>
    static bool EqualByProperties(const T& /*aFirst*/, const T& /*aSecond*/)
    {
        return true;
    }
};

// One store product: the name of its key and its store ids.
class IAPDefinition : public BasePluginDefinition
{
    // The two flags below are independent and both start false, so a product can be neither
    // consumable nor a subscription.
    ENGINE_RECORD(IAPDefinition)

public:
    const std::string& ProductIdentifier() const { return productIdentifier; }
    bool IsConsumable() const { return isConsumable; }
    bool IsSubscription() const { return isSubscription; }
    // This is a text and not a bool, so a caller has to interpret its content.
    const std::string& ShowInStore() const { return showInStore; }
    // Every comparison, purchase and price look-up uses the Google Play id.
    const std::string& AndroidKey() const { return androidKeyLite; }
    // Same field as AndroidKey(), so the two can't disagree. With androidKeyLite "coins_a" and
    // iOSKeyLite "coins_b", ProductKey() gives "coins_a" and only iOSKey() gives "coins_b". If
    // androidKeyLite is empty the product key is empty too; there is no fall-back to the iOS id.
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
    // One type serves the AdMob, MoPub and ironSource lists alike, so an entry doesn't say which
    // network it belongs to; only the list holding it does.
    ENGINE_RECORD(AdMobDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    std::string adID;
};

// A placement of the kind every ad network shares; no list holds it.
class AdDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(AdDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    std::string adID;
};

// Carries a placement and a size but no ad id: the AdDuplex ids are single fields of the Windows
// records, shared by the whole platform.
class AdDuplexDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(AdDuplexDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    int width = 0;
    int height = 0;
};

// Unlike the text ids of the other networks, the ad space here is a number, and 0 is its value
// until one is set.
class SmaatoDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(SmaatoDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    int width = 0;
    int height = 0;
    int adSpaceID = 0;
};

// A Windows ad unit of the given size.
class PubCenterDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(PubCenterDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    int width = 0;
    int height = 0;
    std::string adUnitID;
    // Kept beside the real unit id in the same entry, so both belong to the same placement and
    // size.
    std::string testUnitID;
};

// Has no id of its own; the Vungle app id sits once on the Windows record, and an entry only says
// whether its placement is incentivized.
class VungleDefinition : public BasePluginDefinition
{
    ENGINE_RECORD(VungleDefinition)

public:
    TqMediation::ePlacementId placementID = TqMediation::ePlacementId::None;
    bool incentivized = false;
};

// Stands outside the BasePluginDefinition hierarchy, so it can't be passed where a base record is
// expected. Clone still accepts it, because that template puts no constraint on its type.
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
    // Both accessors read the Lite pair, so key and secret always come from the same set. Changing
    // only one of them would mix credentials.
    const std::string& ConsumerKey() const { return ConsumerKeyLite; }
    const std::string& ConsumerSecret() const { return ConsumerSecretLite; }

    std::string ConsumerKeyFull;
    std::string ConsumerKeyLite;
    std::string ConsumerSecretFull;
    std::string ConsumerSecretLite;
};

// The Google Play record inherits one of these, but PluginDatabase::FacebookEnabled() answers
// false whatever is stored here.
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
    ENGINE_RECORD(PushNotificationDefinition)

public:
    const std::string& AppName() const { return AppNameLite; }
    // Virtual because PluginDatabase::PushNotification() hands out a reference to this base type.
    // It returns by value since the base has no sender field to refer to; a plain record, such as
    // the iOS one, therefore gives an empty text.
    virtual std::string SenderID() const { return {}; }

    std::string AppNameFull;
    std::string AppNameLite;
};

class PushNotificationAndroidDefinition : public PushNotificationDefinition
{
    ENGINE_RECORD(PushNotificationAndroidDefinition)

public:
    // Reached through the base reference as well, so callers of PluginDatabase::PushNotification()
    // get this id without knowing the Android type. The signature must stay the same as the
    // base's, including the return by value; the override keyword turns a mismatch into a compile
    // error.
    std::string SenderID() const override { return SenderIdLite; }

    std::string SenderIdFull;
    std::string SenderIdLite;
};

// The switches every platform record has.
class PlatformDefinition : public BasePluginDefinition
{
public:
    // Each switch starts false, so a platform feature is off until its record turns it on.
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
    // No accessor chooses between this key and the Lite one, so code that reads them must pick the
    // field itself.
    std::string oneSignalKey;
    std::string oneSignalKeyLite;
};

// An Android store's record: the ad networks start switched on.
class AndroidDefinition : public PlatformDefinition
{
public:
    // These accessors fix the choice of the Lite values in one place. The Pro and Full fields
    // further down are reachable only by naming them directly.
    const std::string& MediationURL() const { return mediationLiteURL; }
    const std::string& FyberAppID() const { return fyberLiteAppID; }
    const std::string& FyberToken() const { return fyberLiteToken; }
    const AdColonyDefinition& AdColonySetup() const { return AdColonySetupLite; }

    bool dolbyEnabled = false;
    // These networks start true, unlike the switches in PlatformDefinition. To turn one off, the
    // record has to be given an explicit false; amazonAdEnabled is the exception and starts off.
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
    // Zero until set, and PluginDatabase::DefaultReward() passes that zero on unchanged.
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
    // Declared with the Android type, not the base, so that the override of SenderID() is the one
    // that runs. Storing it as a PushNotificationDefinition would slice off the sender ids.
    PushNotificationAndroidDefinition pushNotification;
};

// The records of the other platforms follow. The game is the Google Play build and never
// reads them; they keep the asset's shape whole.

class AmazonDefinition : public AndroidDefinition
{
    ENGINE_RECORD(AmazonDefinition)

public:
    // Builds a new one-entry map on every call. The "app_key" entry is present even when
    // amazonAppKey is empty, so test the text and not just whether the key exists.
    std::map<std::string, std::string> AmazonHashtable() const { return {{"app_key", amazonAppKey}}; }

    bool gameNetworkEnabled = false;
    std::string amazonAppKey;
};

class iOSDefinition : public PlatformDefinition
{
    ENGINE_RECORD(iOSDefinition)

public:
    // Device models, for the reward blacklist.
    enum class Blacklist : std::int32_t
    {
        iPhone,
        iPhone3G,
        iPhone3GS,
        iPodTouch1Gen,
        iPodTouch2Gen,
        iPodTouch3Gen,
        iPad1Gen,
        iPhone4,
        iPodTouch4Gen,
        iPad2Gen,
        iPhone4S,
        iPad3Gen,
        iPhone5,
        iPodTouch5Gen,
        iPadMini1Gen,
        iPad4Gen,
        iPhone5C,
        iPhone5S,
        iPad5Gen,
        iPadMini2Gen,
        iPhone6,
        iPhone6Plus,
        iPadMini3Gen,
        iPadAir2,
        iPhoneUnknown,
        iPadUnknown,
        iPodTouchUnknown,
        // Not a model but the count of those above it: values start at 0 for iPhone, reach 26 for
        // iPodTouchUnknown, and qty is 27. It must stay last for that to hold, and inserting a
        // model earlier renumbers all that follow it.
        qty,
    };

    const std::string& MediationURL() const { return mediationLiteURL; }
    const std::string& FyberAppID() const { return fyberLiteAppID; }
    const std::string& FyberToken() const { return fyberLiteToken; }
    const std::string& ConversionReportLabelID() const { return conversionReportLabelID_Lite; }

    std::string iTunesAppID;
    std::string iTunesAppIDLite;
    bool localNotificationEnabled = false;
    bool pushNotificationEnabled = false;
    bool gameNetworkEnabled = false;
    // The plain base type, so SenderID() is empty here while AppName() still returns AppNameLite.
    PushNotificationDefinition pushNotification;
    bool admobEnabled = true;
    bool fyberEnabled = true;
    bool moPubEnabled = true;
    std::vector<AdMobDefinition> adMobPlacementIDs;
    bool ironSourceEnabled = true;
    std::vector<AdMobDefinition> adMobFullPlacementIDs;
    std::vector<AdMobDefinition> moPubPlacementIDs;
    std::vector<AdMobDefinition> moPubFullPlacementIDs;
    std::vector<AdMobDefinition> ironSourcePlacementNames;
    std::vector<AdMobDefinition> ironSourceFullPlacementNames;
    std::string ironSourceID;
    std::string ironSourceFullID;
    std::string ironSourceUserID;
    std::string adMobID;
    std::string appLovinSdkKey;
    std::string fyberLiteAppID;
    std::string fyberProAppID;
    std::string fyberLiteToken;
    std::string fyberProToken;
    std::string conversionReportID;
    std::string conversionReportLabelID_Lite;
    std::string conversionReportLabelID_Full;
    std::string mediationLiteURL;
    std::string mediationProURL;
    int defaultReward = 0;
    std::vector<Blacklist> RewardBlacklist;
};

// Repeats every enumerator in declaration order, qty included, so a change to the enum has to be
// made here as well. The text name joins the outer and the nested type with a plus sign, not the
// C++ double colon.
ENGINE_ENUM(iOSDefinition::Blacklist, "iOSDefinition+Blacklist", iPhone, iPhone3G, iPhone3GS, iPodTouch1Gen,
            iPodTouch2Gen, iPodTouch3Gen, iPad1Gen, iPhone4, iPodTouch4Gen, iPad2Gen, iPhone4S, iPad3Gen, iPhone5,
            iPodTouch5Gen, iPadMini1Gen, iPad4Gen, iPhone5C, iPhone5S, iPad5Gen, iPadMini2Gen, iPhone6, iPhone6Plus,
            iPadMini3Gen, iPadAir2, iPhoneUnknown, iPadUnknown, iPodTouchUnknown, qty)

class tvOSDefinition : public PlatformDefinition
{
    // Derives straight from PlatformDefinition, so it has the common switches but no ad network
    // lists or ids.
    ENGINE_RECORD(tvOSDefinition)

public:
    bool gameNetworkEnabled = false;
    std::string postProcessAssetsRoot;
};

// What the three Windows records share: the store's ad units and the Vungle videos.
class WindowsDefinition : public PlatformDefinition
{
public:
    // A Windows start-up table: "adDefinitions" maps each placement to its whole record.
    template <class Record>
    using AdTable = std::map<TqMediation::ePlacementId, Record>;

    const std::string& MediationURL() const { return mediationLiteURL; }
    // Both tables use std::any values, because text ids and whole placement maps sit side by side
    // in one map. They belong to the Windows records; the similarly named PluginDatabase calls
    // return no table and don't reach them.
    std::map<std::string, std::any> PubCenterHashtable() const;
    std::map<std::string, std::any> VungleHashtable() const;

    std::vector<PubCenterDefinition> pubCenterPlacementIDs;
    std::vector<PubCenterDefinition> pubCenterPlacementIDsFull;
    std::vector<VungleDefinition> vunglePlacementIDs;
    std::string adDuplexBannerID;
    std::string adDuplexAppKey;
    std::string pubCenterAppID;
    std::string pubCenterAppIDFull;
    std::string vungleAppID;
    std::string vungleAppIDFull;
    int defaultReward = 0;
    std::string mediationLiteURL;
    std::string mediationProURL;
    std::string overlayPrefabPath = "Prefabs/ScreenOverlay_1280";
    std::string oneDriveAppID = "0000000048192A7C";
};

// Adds no fields; the separate type only gives this platform its own record.
class WSADefinition : public WindowsDefinition
{
    ENGINE_RECORD(WSADefinition)
};

class WPADefinition : public WindowsDefinition
{
    ENGINE_RECORD(WPADefinition)

public:
    std::string adDuplexInterstitialID;
};

// Builds on WPADefinition, so it also has adDuplexInterstitialID. The phone lists and ids below
// stand beside the inherited pubCenter fields and don't replace them.
class UAPDefinition : public WPADefinition
{
    ENGINE_RECORD(UAPDefinition)

public:
    std::vector<PubCenterDefinition> pubCenterPlacementPhoneIDs;
    std::vector<PubCenterDefinition> pubCenterPlacementPhoneIDsFull;
    std::string pubCenterAppIDPhone;
    std::string pubCenterAppIDPhoneFull;
};

// The plugin configuration asset (Resources/PluginDatabase/PluginDatabase.json): the store
// catalogue, a few service settings and the Google Play record, which every
// platform-dependent answer reads (the game is the Google Play build).
class PluginDatabase : public engine::Asset
{
    ENGINE_CLASS(PluginDatabase)

public:
    // Written without the Resources folder and without the .json extension.
    static constexpr std::string_view RESOURCE_PATH = "PluginDatabase/PluginDatabase";
    // A start-up table: text keys to a text or a placement map.
    using Hashtable = std::map<std::string, std::any>;
    using PlacementMap = std::map<TqMediation::ePlacementId, std::string>;

    // Loaded on first use; null, with one line, while the resource is missing or malformed.
    static PluginDatabase* Instance();

    // Refers to the same object the accessors below read, seen as its common base. Bind the result
    // to a reference: copying it into a PlatformDefinition loses the Android fields.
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
    // A fixed answer: facebookEnabled in the Google Play record has no effect on it. The same goes
    // for amazonAdEnabled and AmazonAdEnabled() below, so turning either feature on takes a code
    // change, not an asset change.
    bool FacebookEnabled() const { return false; }
    bool LocalNotificationEnabled() const { return false; }
    bool AmazonAdEnabled() const { return false; }
    // Also fixed; the iOS RewardBlacklist plays no part in it.
    bool IsRewardSupported() const { return true; }
    int DefaultReward() const { return GooglePlay.defaultReward; }
    // Returns the field without a suffix, and the Lite value has its own accessor, so here the
    // caller chooses, unlike the record accessors that settle on Lite.
    const std::string& EngineCrashPUID() const { return engineCrashPUID; }
    const std::string& EngineCrashPUID_Lite() const { return engineCrashPUIDLite; }
    const std::string& OstrelConfigName() const { return OstrelConfig; }
    const TwitterDefinition& Twitter() const { return GooglePlay.twitter; }
    const AnalyticsDefinition& Analytics() const { return GooglePlay.analytics; }
    const PushNotificationDefinition& PushNotification() const { return GooglePlay.pushNotification; }
    // Each value must be read with any_cast to exactly the type that was stored, Hashtable's text
    // or PlacementMap; asking for another type by value throws std::bad_any_cast. In a
    // PlacementMap a placement can occur only once, so two list entries with the same placementID
    // can't both appear.
    Hashtable AdMobDataHashtable() const;
    Hashtable FyberDataHashtable() const;
    Hashtable MoPubDataHashtable() const;
    Hashtable IronSourceDataHashtable() const;
    // The networks this build does not carry have no table.
    std::optional<Hashtable> AmazonDataHashtable() const { return std::nullopt; }
    // An empty optional differs from an empty table: callers must test it before dereferencing.
    std::optional<Hashtable> PubCenterDataHashtable() const { return std::nullopt; }
    std::optional<Hashtable> AdDuplexDataHashtable() const { return std::nullopt; }
    std::optional<Hashtable> VungleDataHashtable() const { return std::nullopt; }
    const std::vector<AdMobDefinition>& MoPubAdDefinitions() const { return GooglePlay.moPubPlacementIDs; }
    // Unlike MoPubAdDefinitions(), which refers to the live list with its placements, this yields
    // a separate list of ids only, and the placement of each id is lost.
    std::optional<std::vector<std::string>> MoPubAdIDs() const { return GetAllIDs(GooglePlay.moPubPlacementIDs); }
    std::optional<std::vector<std::string>> IronSourceAdDefinitions() const
    {
        return GetAllIDs(GooglePlay.ironSourcePlacementNames);
    }
    const std::string& IronSourceID() const { return GooglePlay.ironSourceID; }
    // The Google Play record has no conversion fields, hence an empty text by value. The iOS
    // fields of that kind are not consulted.
    std::string ConversionReportID() const { return {}; }
    std::string ConversionReportLabelID() const { return {}; }
    const AdColonyDefinition& GetAdColonySetup() const { return GooglePlay.AdColonySetupLite; }

    // The distinct ad ids in first-occurrence order; none for an empty list.
    static std::optional<std::vector<std::string>> GetAllIDs(const std::vector<AdMobDefinition>& aList);

    // Refers to the live vector, so adding or removing products can invalidate references and
    // iterators taken from it.
    const std::vector<IAPDefinition>& IAPProducts() const { return IAP_Products; }
    // The first product whose identifier is the key's name, or null with an error line.
    const IAPDefinition* GetProductDefinition(IAPKeys::ProductKeys aKey) const;
    // Takes the key as text for callers that hold no ProductKeys value. Check the result for null
    // before using it, as an unknown name is a normal outcome.
    const IAPDefinition* GetProductDefinition(std::string_view aKey) const;
    // The editor's maintenance of the asset; the running game has nothing to do.
    void OnEditorSave() {}
    void UpdateReferenceList() {}
    void RewriteKeys() {}

    // Separate from IAP_Products: a product placed only in this list is not part of what
    // IAPProducts() returns.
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
    // The one platform record that the accessors above read. All the records are held by value, so
    // they live and die with the asset, and their types must be fully defined before this class.
    GooglePlayDefinition GooglePlay;
    AmazonDefinition Amazon;
    iOSDefinition iOS;
    tvOSDefinition tvOS;
    WSADefinition WSA;
    WPADefinition WPA;
    UAPDefinition UAP;
};
