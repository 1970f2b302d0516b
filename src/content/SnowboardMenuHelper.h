#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

// The per-screen records the menu state carries between menu scenes. Their screens own
// their meaning; the menu state only creates and holds them.
struct CharacterRoomHandlerHelper
{
    // Room states are the character room's own (0 rider selection .. 3 board selection).
    int LastLockerRoomState = 0;
    std::string LockerRoomPreviewCharacterID;
    std::string LastBoardID;
    float lastSpeedAddOn = 0.0f;
    float lastOllieAddOn = 0.0f;
    float lastBalanceAddon = 0.0f;
    float lastSpinAddOn = 0.0f;
    int LOCKER_ROOM_STATE = 0;
    int LOCKER_PREVIEW_OUTFIT = 0;
    int PENDING_SPIN_TOTAL = 0;
    int PENDING_SPEED_TOTAL = 0;
    int PENDING_OLLIE_TOTAL = 0;
    int PENDING_BALANCE_TOTAL = 0;
};

struct TrackSelectionHandlerHelper
{
    // The newly unlocked track of the mode in SnowboardConst::GAME_MODE; any other mode
    // logs a warning and uses the freestyle entry.
    const std::string& NEW_UNLOCKED_TRACK() const;
    void SetNEW_UNLOCKED_TRACK(std::string aTrackId);

    bool HasSelection = false;
    bool SESSION_HAS_NEW_TRACK = false;
    std::string lastTrackIds[4];
    std::string unlockedTrackIds[4];

private:
    static int ModeIndex();
};

struct SessionResultHandlerHelper
{
    bool didUploadSessionVideo = false;
};

struct LeaderBoardHandlerHelper
{
    std::string KEY_LEADERBOARD_LOADER;
    bool LeaderboardHasContinueBtn = false;
    int LastIndex = 0;
};

struct ExtrasMenuHandlerHelper
{
    int SKATEBOARD_ROOM_STATE = 0;
};

struct CongratsHandlerHelper
{
    std::string PREV_SCENE;
    std::string NEXT_SCENE;
};

// The in-memory menu state that lasts from one menu scene to the next: the scene
// history and one record per screen. Nothing of it is stored.
class SnowboardMenuHelper : public engine::Component
{
    ENGINE_CLASS(SnowboardMenuHelper)

public:
    // Made on first use on its own persistent object.
    static SnowboardMenuHelper& Instance();

    void Awake() override;

    float TotalRecordingTime() const;

    std::string KEY_PREV_SCENE;
    std::string KEY_CURRENT_SCENE;
    float RecordingStartTime = 0.0f;
    float RecordingStopTime = 0.0f;
    CharacterRoomHandlerHelper characterRoomHandlerHelper;
    TrackSelectionHandlerHelper trackSelectionHandlerHelper;
    SessionResultHandlerHelper sessionResultHandlerHelper;
    LeaderBoardHandlerHelper leaderBoardHandlerHelper;
    ExtrasMenuHandlerHelper extrasMenuHandlerHelper;
    CongratsHandlerHelper congratsHandlerHelper;

private:
    static inline engine::Ref<SnowboardMenuHelper> s_instance;
};
