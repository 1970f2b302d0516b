#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"

#include "content/RecordTemplate.h"
#include "menus/MenuScreen.h"
#include "menus/PadUpdateBinding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ServerJob;
class SnowboardLevelDefinition;
struct LeaderBoardHandlerHelper;

// The leaderboard screen ("leader_board"): one board at a time out of the ring career,
// every track of the four modes, best combo; in the local view from this device's
// records, in the online view from the leaderboard server.
class LeaderBoardHandler : public MenuScreen
{
    ENGINE_CLASS(LeaderBoardHandler)

public:
    enum class LBState
    {
        Online = 0,
        Local = 1,
        NotDefine = 2,
    };

    static constexpr const char* PREFIX = "LEADER_BOARD_";
    static constexpr const char* LEADERBOARD_NAME_CAREER = "CAREER";
    static constexpr const char* LEADERBOARD_NAME_BEST_COMBO = "BESTCOMBO";
    static constexpr int MAX_ROWS = 15;
    static constexpr float SIMULATION_TIME = 0.35f;
    static constexpr float SLIDE_START_HEIGHT = 20.0f;
    static constexpr float UNLOCK_DELAY = 3.0f;
    static constexpr float LOCAL_TITLE_SHIFT = 0.38f;
    static constexpr engine::Rect SWIPE_AREA = {32.0f, 44.0f, 413.0f, 233.0f};
    static constexpr engine::Vector3 ARROW_TOUCH = {2.5f, 2.0f, 1.0f};
    static constexpr engine::Vector3 WIDE_TOUCH = {2.0f, 2.0f, 1.0f};

    static inline LBState currentState = LBState::NotDefine;

    void Awake() override;
    void Start() override;
    void Update() override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnItemSelect(InputEvent& evt) override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;

    void OnBack() override;
    void OnContinue();
    void OnPrevStage();
    void OnNextStage();
    void OnGameCenter();
    void OnOnline();
    void OnLocal();
    void OnBuyPts();
    void UnlockUI();
    void PopulateFakeLeaderboards();

    void RefreshLeaderboardList();
    void SyncLB(LBState state);
    void SyncWithIndex();
    void ShowLocalLB();
    void PullServerData();
    // The server's answer to the request with that job id.
    void OnServerReply(std::int32_t aJobId, const std::string& aText, const std::string& aError, float aSeconds);
    void PopulateLB(const std::vector<RecordTemplate>& list);
    std::string GetTitle() const;
    std::string GetGCIds() const;
    // Whether the object is the tab of the view shown; neither is before a view is chosen.
    bool IsCurrentLeaderboardStateTab(const engine::SceneObject* tabGO) const;
    // The platform's own board needs no reset here.
    void ResetNativepopup() {}

    int CareerIndex() const { return 0; }
    int BestComboIndex() const { return static_cast<int>(m_arLeaderboardIdList.size()) - 1; }
    bool IsLevelIndex(int aIndex) const { return aIndex > CareerIndex() && aIndex < BestComboIndex(); }
    const SnowboardLevelDefinition* CurrentLevelDefinition() const;
    static LeaderBoardHandlerHelper& CachedHelper();

    std::vector<std::string> m_arLeaderboardIdList;
    std::vector<std::string> m_arLeaderboardKeyList;
    int currentIndex = 0;
    std::int32_t m_lastJobId = 0;
    std::string userRank = "0";

protected:
    bool IsTab(const engine::SceneObject* aObject) const override;
    bool IsCurrentTab(const engine::SceneObject* aObject) const override;

private:
    // The rows of the list shown, the rest hidden; the rank label is left as it is.
    void FillRows(const std::vector<RecordTemplate>& list);
    void ConfigButtons();
    void ConfigLBInfo();
    void ConfigScores();
    void LeaderboardSlideIn();
    void ShowOnlineLB();
    void SetRank(const std::string& aRank);
    void DetachLastJob();
    int IndexOfTrack(const std::string& aTrackId) const;
    bool ValidIndex(int aIndex) const;

    engine::Ref<engine::SceneObject> buttonsGO;
    engine::Ref<engine::SceneObject> lbinfoGO;
    engine::Ref<engine::SceneObject> scoresGO;
    engine::Ref<engine::SceneObject> listGO;
    engine::Ref<engine::SceneObject> localBTN;
    engine::Ref<engine::SceneObject> onlineBTN;
    engine::Ref<engine::SceneObject> lbTitleText;
    engine::Ref<engine::SceneObject> rankText;
    engine::Ref<engine::SceneObject> worldRankText;
    engine::Ref<engine::SceneObject> lbTypeText;
    engine::Vector3 titlePos{};
    engine::Vector3 lbinfoGOdefaultPos{};
    engine::Vector3 scoresGOdefaultPos{};
    engine::Rect swipeArea = SWIPE_AREA;
    std::shared_ptr<ServerJob> m_lastJob;
    PadUpdateBinding m_padUpdate;
};
ENGINE_ENUM(LeaderBoardHandler::LBState, "LeaderBoardHandler.LBState", Online, Local, NotDefine)
