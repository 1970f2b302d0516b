#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Server and analytics vocabulary. Analytics events are sent by the name of their
// LocalyticsEventTags member, character for character, with a text-to-text parameter map.
class KEYS
{
public:
    enum class LocalyticsEventTags : std::int32_t
    {
        MainMenu_ButtonClicked = 0,
        MainMenu_FavoriteGameMode = 1,
        CharacterSelection_ButtonClicked = 2,
        CharacterSelection_ItemPurchased = 3,
        CharacterSelection_GoToShopWhenOutOfMoney = 4,
        CharacterSelection_FavoriteRiders = 5,
        CharacterSelection_FavoriteBoards = 6,
        CharacterSelection_FavoriteOutfits = 7,
        TrackSelection_ButtonClicked = 8,
        TrackSelection_TrackPurchased = 9,
        TrackSelection_GotToShopWhenOutOfMoney = 10,
        TrackSelection_GoToTutorial = 11,
        Tracks_UserSelections = 12,
        Tracks_FavouriteTrack = 13,
        Multiplayer_WaitTimeout = 14,
        Multiplayer_ConnectionSuccessful = 15,
        Multiplayer_OpponentDisconnected = 16,
        Game_TimeRunOut = 17,
        Game_KOVELLettersPickedUp = 18,
        Game_ObjectivesCompletedPk = 19,
        Game_AchievementsCompleted = 20,
        SessionResult_ShareScore = 21,
        Options_AllData = 22,
        Options_ProfileReset = 23,
        Options_RestorePurchases = 24,
        Options_MiscFeaturesClicked = 25,
        Shop_EXPPurchased_NEW = 26,
        Shop_ItemPurchased_NEW = 27,
        Shop_FirstTimeEXPBundlePurchased = 28,
        Shop_SessionsBeforeFirstPurchase = 29,
        Extras_ArtistLinkClicked = 30,
        CongratsScreenReached = 31,
        DeviceClassGroup = 34,
        GetExpClicked = 35,
        RewardVideo = 36,
        SessionConnection = 37,
        BigHeadMode = 38,
        DailyReward = 39,
    };

    using LocalyticsParameters = std::map<std::string, std::string>;

    static std::string EventName(LocalyticsEventTags aTag);
    // The two names under which the user-selection event is sent at a run's start.
    static std::string UserSelectionsEventName(const std::string& aTrackName);
    static std::string UserSelectionsAllTracksEventName();
    // The fixed parameter names an event carries; empty for events not sent and for the
    // two whose parameter is named after the track (letters and objectives).
    static const std::vector<std::string>& ParameterNames(LocalyticsEventTags aTag);

    // Leaderboard server constants and addresses; the host and the constants come from
    // ServerSettings, the paths are the server's own.
    static std::string SERVER_HASH_KEY();
    static std::string Tq_MD5_KEY();
    static std::string CONTENT_UPDATE_CHECK_1();
    static std::string SCORE_URL_LIVE();
    static std::string EMAIL_URL_LIVE();
    static std::string VERSION_URL();
    static std::string UUID_COUNT_URL();
    static std::string PACKAGE_NAME();
    static std::string BASE64_PUBLIC_KEY();
};

ENGINE_ENUM(KEYS::LocalyticsEventTags, "KEYS.LocalyticsEventTags", MainMenu_ButtonClicked, MainMenu_FavoriteGameMode,
            CharacterSelection_ButtonClicked, CharacterSelection_ItemPurchased,
            CharacterSelection_GoToShopWhenOutOfMoney, CharacterSelection_FavoriteRiders,
            CharacterSelection_FavoriteBoards, CharacterSelection_FavoriteOutfits, TrackSelection_ButtonClicked,
            TrackSelection_TrackPurchased, TrackSelection_GotToShopWhenOutOfMoney, TrackSelection_GoToTutorial,
            Tracks_UserSelections, Tracks_FavouriteTrack, Multiplayer_WaitTimeout, Multiplayer_ConnectionSuccessful,
            Multiplayer_OpponentDisconnected, Game_TimeRunOut, Game_KOVELLettersPickedUp, Game_ObjectivesCompletedPk,
            Game_AchievementsCompleted, SessionResult_ShareScore, Options_AllData, Options_ProfileReset,
            Options_RestorePurchases, Options_MiscFeaturesClicked, Shop_EXPPurchased_NEW, Shop_ItemPurchased_NEW,
            Shop_FirstTimeEXPBundlePurchased, Shop_SessionsBeforeFirstPurchase, Extras_ArtistLinkClicked,
            CongratsScreenReached, DeviceClassGroup, GetExpClicked, RewardVideo, SessionConnection, BigHeadMode,
            DailyReward)
