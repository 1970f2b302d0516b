/*
 * Supplies the analytics event names with their parameter names, and the server addresses and keys
 * the game uses. The event half is fixed data: a tag gives its name through the enum's name table
 * and its parameters through a map built once. The server half reads the current ServerSettings at
 * each call, with a default-constructed set as the fallback, so its results follow the settings
 * and should not be cached by callers that need the latest.
 */
#include "content/KEYS.h"

#include "content/ServerSettings.h"

namespace
{

using Tag = KEYS::LocalyticsEventTags;
using Names = std::vector<std::string>;

// Built on the first call and kept until the program ends, so references to its rows stay valid.
// Parameter names cannot be derived from tags: BigHeadMode, for one, has "BIG_HEAD". A tag listed
// twice would silently keep one row.
const std::map<Tag, Names>& ParameterTable()
{
    static const std::map<Tag, Names> table = {
        {Tag::MainMenu_ButtonClicked, {"MainMenuButtonsClicked"}},
        {Tag::MainMenu_FavoriteGameMode, {"FavoriteGameMode"}},
        {Tag::CharacterSelection_ButtonClicked, {"CharacterSelectionButtonsClicked"}},
        {Tag::CharacterSelection_ItemPurchased, {"Character", "CharacterOutfit", "Board"}},
        {Tag::CharacterSelection_GoToShopWhenOutOfMoney, {"CharacterSelectionGoToShopWhenOutOfMoney"}},
        {Tag::CharacterSelection_FavoriteRiders, {"FavoriteRiders"}},
        {Tag::CharacterSelection_FavoriteBoards, {"FavoriteBoards"}},
        {Tag::CharacterSelection_FavoriteOutfits, {"FavoriteOutfits"}},
        {Tag::TrackSelection_ButtonClicked, {"TrackSelectionButtonsClicked"}},
        {Tag::TrackSelection_TrackPurchased, {"TrackSelectionTrackPurchased"}},
        {Tag::TrackSelection_GotToShopWhenOutOfMoney, {"TrackSelectionGoToShopWhenOutOfMoney"}},
        {Tag::TrackSelection_GoToTutorial, {"TrackSelectionGoToTutorial"}},
        {Tag::Tracks_UserSelections, {"CharacterUsed", "OutfitUsed", "BoardUsed"}},
        {Tag::Tracks_FavouriteTrack, {"FavouriteTrack"}},
        {Tag::Game_TimeRunOut, {"GameTimeRunOut"}},
        {Tag::Game_AchievementsCompleted, {"AchievementComplete"}},
        {Tag::SessionResult_ShareScore, {"SessionResultShareScore"}},
        {Tag::Options_AllData,
         {"SteeringModeUsed", "SensitivityUsed", "MusicVolumeUsed", "SFXVolumeUsed", "LanguageUsed"}},
        {Tag::Options_ProfileReset, {"ProfileReset"}},
        {Tag::Options_RestorePurchases, {"RestorePurchases"}},
        {Tag::Options_MiscFeaturesClicked, {"MiscFeaturesClicked"}},
        {Tag::Shop_EXPPurchased_NEW, {"EXPBundlePurchased"}},
        {Tag::Shop_ItemPurchased_NEW, {"ItemPurchased"}},
        {Tag::Shop_FirstTimeEXPBundlePurchased, {"FirstTimeEXPPurchase"}},
        {Tag::Shop_SessionsBeforeFirstPurchase, {"SessionsBeforePurchase"}},
        {Tag::Extras_ArtistLinkClicked, {"ArtistLinkClicked"}},
        {Tag::CongratsScreenReached, {"CongratsScreenReached"}},
        {Tag::DeviceClassGroup, {"DeviceClass"}},
        {Tag::GetExpClicked, {"GetExpBy"}},
        {Tag::RewardVideo, {"Offer"}},
        {Tag::SessionConnection, {"SessionConnection"}},
        {Tag::BigHeadMode, {"BIG_HEAD"}},
        {Tag::DailyReward, {"DailyRewardConsecutiveDays"}},
    };
    return table;
}

} // namespace

// The name comes from the enum itself, so renaming an enumerator also renames the event that is
// reported.
std::string KEYS::EventName(LocalyticsEventTags aTag)
{
    return engine::EnumOf<LocalyticsEventTags>().NameOf(engine::EnumInfo::ToInt(aTag));
}

// Gives each track its own event: "Level1" adds the ending "_Level1". An empty track name would
// leave a bare underscore at the end.
std::string KEYS::UserSelectionsEventName(const std::string& aTrackName)
{
    return EventName(LocalyticsEventTags::Tracks_UserSelections) + "_" + aTrackName;
}

// Shares the prefix of the per-track events, so no track may be called "AllTracks" or the two
// would merge.
std::string KEYS::UserSelectionsAllTracksEventName()
{
    return EventName(LocalyticsEventTags::Tracks_UserSelections) + "_AllTracks";
}

// A tag without a row yields a shared empty vector, not an error, so callers can loop over the
// result without a check.
const std::vector<std::string>& KEYS::ParameterNames(LocalyticsEventTags aTag)
{
    static const Names none;
    const auto found = ParameterTable().find(aTag);
    return found != ParameterTable().end() ? found->second : none;
}

namespace
{

// The paths start with a slash and carry no host, since Address puts the host from the settings
// directly in front.
constexpr const char* SCORE_PATH = "/quillonstudio/leaderboards/lb_zandrel2_live/viewscore.php";
constexpr const char* EMAIL_PATH = "/quillonstudio/leaderboards/lb_zandrel2_live/update_email.php";
constexpr const char* VERSION_PATH = "/quillonstudio/version_check_univ/velmorra2_versions.xml";
constexpr const char* UUID_COUNT_PATH = "/quillonstudio/uuid_count/index.php";

// The pointer is read afresh each time, and null means no settings are set yet. Getters copy what
// they need out of the reference at once.
const ServerSettings& Server()
{
    static const ServerSettings defaults;
    const ServerSettings* settings = ServerSettings::Current();
    return settings != nullptr ? *settings : defaults;
}

// Plain joining with nothing inserted: the scheme must bring its "://", and the host should have
// no trailing slash.
std::string Address(const char* aScheme, const char* aPath)
{
    return aScheme + Server().SERVER_HOST + aPath;
}

} // namespace

std::string KEYS::SERVER_HASH_KEY()
{
    return Server().SERVER_HASH_KEY;
}
std::string KEYS::Tq_MD5_KEY()
{
    return Server().Tq_MD5_KEY;
}
std::string KEYS::CONTENT_UPDATE_CHECK_1()
{
    return Server().CONTENT_UPDATE_CHECK_1;
}
std::string KEYS::SCORE_URL_LIVE()
{
    return Address("http://", SCORE_PATH);
}
std::string KEYS::EMAIL_URL_LIVE()
{
    return Address("http://", EMAIL_PATH);
}
std::string KEYS::VERSION_URL()
{
    return Address("https://", VERSION_PATH);
}
std::string KEYS::UUID_COUNT_URL()
{
    return Address("http://", UUID_COUNT_PATH);
}
std::string KEYS::PACKAGE_NAME()
{
    return Server().PACKAGE_NAME;
}
std::string KEYS::BASE64_PUBLIC_KEY()
{
    return Server().BASE64_PUBLIC_KEY;
}
