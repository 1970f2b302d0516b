#include "content/KEYS.h"

namespace
{

using Tag = KEYS::LocalyticsEventTags;
using Names = std::vector<std::string>;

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

std::string KEYS::EventName(LocalyticsEventTags aTag)
{
    return engine::EnumOf<LocalyticsEventTags>().NameOf(engine::EnumInfo::ToInt(aTag));
}

std::string KEYS::UserSelectionsEventName(const std::string& aTrackName)
{
    return EventName(LocalyticsEventTags::Tracks_UserSelections) + "_" + aTrackName;
}

std::string KEYS::UserSelectionsAllTracksEventName()
{
    return EventName(LocalyticsEventTags::Tracks_UserSelections) + "_AllTracks";
}

const std::vector<std::string>& KEYS::ParameterNames(LocalyticsEventTags aTag)
{
    static const Names none;
    const auto found = ParameterTable().find(aTag);
    return found != ParameterTable().end() ? found->second : none;
}
