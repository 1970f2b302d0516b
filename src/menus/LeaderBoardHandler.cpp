/*
 * Runs the leaderboard screen: it shows one board at a time, from the device's own scores or from
 * the server, and lets the player step through boards by arrow, swipe or controller. Start builds
 * the list of boards, picks the opening one and hands over to SyncLB, which sets the mode and
 * loads the rows. From then on currentIndex and currentState decide what is shown, and the tabs,
 * arrows and swipes change them and reload. Online rows arrive later through a callback, which
 * drops replies that no longer match the last request or the mode.
 */
#include "menus/LeaderBoardHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/Tween.h"
#include "engine/web/WebRequest.h"

#include "content/KEYS.h"
#include "content/SCORE.h"
#include "content/ServerManager.h"
#include "content/SnowboardCheat.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLocalLeaderboard.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/Encription.h"
#include "framework/TqGameResults.h"
#include "framework/TqWorldInfo.h"
#include "menus/MenuSettings.h"
#include "menus/OnlineBoardReply.h"
#include "platform/TqApplication.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "ui/PopUpController.h"
#include "ui/UIButtonExtentionMulti.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(LeaderBoardHandler);

using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;
using TqPlugin::TqGameNetwork;

namespace
{
constexpr const char* INVALID_INDEX = "INVALID LEADERBOARD INDEX";
constexpr const char* ERROR_RULE = "------------------";
constexpr const char* MISSING = "MISSING";
// The order here is the order in which the tracks follow one another on the arrows, since
// RefreshLeaderboardList walks the modes from first to last.
constexpr eSnowboardGameMode BOARD_MODES[] = {eSnowboardGameMode::Freestyle, eSnowboardGameMode::BigAir,
                                              eSnowboardGameMode::Halfpipe, eSnowboardGameMode::Boardercross};
} // namespace

const engine::ClassInfo& LeaderBoardHandler::StaticClass()
{
    using H = LeaderBoardHandler;
    // Buttons, navigation entries, Invoke and SendMessage refer to these methods by string, so a
    // renamed method needs its name changed here and at each place that uses it.
    static const engine::ClassInfo info = engine::ClassBuilder<H, MenuScreen>("LeaderBoardHandler")
                                              .Method("OnBack", &H::OnBack)
                                              .Method("OnContinue", &H::OnContinue)
                                              .Method("OnPrevStage", &H::OnPrevStage)
                                              .Method("OnNextStage", &H::OnNextStage)
                                              .Method("OnGameCenter", &H::OnGameCenter)
                                              .Method("OnOnline", &H::OnOnline)
                                              .Method("OnLocal", &H::OnLocal)
                                              .Method("OnBuyPts", &H::OnBuyPts)
                                              .Method("UnlockUI", &H::UnlockUI)
                                              .Method("PopulateFakeLeaderboards", &H::PopulateFakeLeaderboards)
                                              .Build();
    return info;
}

// Returns a reference into the menu helper singleton, so what is written to LastIndex outlasts
// this screen and is there when it opens again.
LeaderBoardHandlerHelper& LeaderBoardHandler::CachedHelper()
{
    return SnowboardMenuHelper::Instance().leaderBoardHandlerHelper;
}

// Game state and template name are set ahead of the base call, so whatever runs in it already
// finds this screen's values.
void LeaderBoardHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    templateName = PREFIX;
    UIController::Awake();
}

// Fills two parallel lists, ids for local scores and level lookup, keys for server requests; one
// index must mean the same board in both. Career comes first, then the tracks, then best combo.
// With two Freestyle tracks and one BigAir track, career is 0, the tracks are 1 to 3 and combo is
// 4. Without a database only career and combo remain.
void LeaderBoardHandler::RefreshLeaderboardList()
{
    m_arLeaderboardIdList = {LEADERBOARD_NAME_CAREER};
    m_arLeaderboardKeyList = {LEADERBOARD_NAME_CAREER};
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (eSnowboardGameMode mode : BOARD_MODES)
        {
            for (int order = 0; order < database->GetModeLevelCount(mode); ++order)
            {
                // An order slot without a definition is skipped in both lists at once, which keeps
                // them aligned.
                if (const SnowboardLevelDefinition* track = database->GetOrderedLevelDefinition(order, mode))
                {
                    m_arLeaderboardIdList.push_back(track->ID());
                    m_arLeaderboardKeyList.push_back(track->LocalizationKey());
                }
            }
        }
    }
    m_arLeaderboardIdList.emplace_back(LEADERBOARD_NAME_BEST_COMBO);
    m_arLeaderboardKeyList.emplace_back(LEADERBOARD_NAME_BEST_COMBO);
}

// Searches only between the career and combo entries, so neither of those names can match as a
// track. The result is -1 when the id is not listed.
int LeaderBoardHandler::IndexOfTrack(const std::string& aTrackId) const
{
    for (int index = CareerIndex() + 1; index < BestComboIndex(); ++index)
    {
        if (m_arLeaderboardIdList[static_cast<std::size_t>(index)] == aTrackId)
        {
            return index;
        }
    }
    return -1;
}

bool LeaderBoardHandler::ValidIndex(int aIndex) const
{
    return aIndex >= 0 && aIndex < static_cast<int>(m_arLeaderboardIdList.size());
}

// Gives null for career, for best combo and when there is no database, so callers have to check
// before they use it.
const SnowboardLevelDefinition* LeaderBoardHandler::CurrentLevelDefinition() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database != nullptr && IsLevelIndex(currentIndex)
               ? database->GetLevelDefinition(m_arLeaderboardIdList[static_cast<std::size_t>(currentIndex)])
               : nullptr;
}

void LeaderBoardHandler::Start()
{
    MenuScreen::Start();
    buttonsGO = Child("BUTTONS");
    lbinfoGO = Child("LB_INFO");
    scoresGO = Child("SCORES");
    listGO = Child("TOP_LIST", scoresGO.Get());
    localBTN = Child("TOGGLE_LOCAL", buttonsGO.Get());
    onlineBTN = Child("TOGGLE_ONLINE", buttonsGO.Get());
    lbTitleText = Child("TEXT_LEVEL_TITLE", lbinfoGO.Get(), true);
    rankText = Child("TEXT_RANK", lbinfoGO.Get(), true);
    worldRankText = Child("RANK_TITLE_TEXT", lbinfoGO.Get(), true);
    lbTypeText = Child("TYPE_TITLE_TEXT", lbinfoGO.Get(), true);
    // The list has to exist before IndexOfTrack searches it and before the first board is shown.
    RefreshLeaderboardList();
    SnowboardPlayerProfile* profile = MainProfile();
    LeaderBoardHandlerHelper& helper = CachedHelper();
    // The scene the player came from picks the opening board: the track just played or chosen,
    // career from the main menu, and otherwise the board last looked at.
    const std::string& previous = SnowboardMenuHelper::Instance().KEY_PREV_SCENE;
    if (previous == "session_results" || previous == SnowboardConst::LEVEL_SELECTION)
    {
        std::string track = profile != nullptr ? profile->GetCurrentTrack() : std::string();
        const TqWorldInfo* world = TqWorldInfo::Instance();
        const auto* results = world != nullptr ? world->PreviousGameResults() : nullptr;
        // After a multiplayer game the level comes from the results, which replace the profile's
        // current track.
        if (previous == "session_results" && results != nullptr && results->isMultiplayerGame)
        {
            track = results->levelID;
        }
        currentIndex = IndexOfTrack(track);
        helper.LastIndex = currentIndex;
    }
    else if (previous == SnowboardConst::MAIN_MENU)
    {
        currentIndex = CareerIndex();
    }
    else
    {
        currentIndex = helper.LastIndex;
    }
    // The Config calls record the resting positions of the title and the two panels. They must run
    // before SyncLB shifts the title and LeaderboardSlideIn moves the panels, or the moved places
    // would be stored as home.
    ConfigProfileHeader();
    ConfigButtons();
    ConfigLBInfo();
    ConfigScores();
    // Scales the swipe rectangle by the screen ratios, x and width by one, y and height by the
    // other. With a WIDTH_RATIO of 2, an x of 100 becomes 200.
    swipeArea = {SWIPE_AREA.x * SnowboardConst::WIDTH_RATIO, SWIPE_AREA.y * SnowboardConst::HEIGHT_RATIO,
                 SWIPE_AREA.width * SnowboardConst::WIDTH_RATIO, SWIPE_AREA.height * SnowboardConst::HEIGHT_RATIO};
    // Without a profile the screen opens on the local board, which needs no request.
    const bool online = profile != nullptr && profile->GetLeaderboardState() == ToggleValue::ON;
    engine::Log::Info(std::string("leaderboardState: ") + (online ? "ON" : "OFF"), this);
    SyncLB(online ? LBState::Online : LBState::Local);
    // SyncLB only switches the opposite tab off, so the chosen tab has to be switched on here.
    SetToggle(onlineBTN.Get(), online ? TOGGLE_ON : TOGGLE_OFF);
    SetToggle(localBTN.Get(), online ? TOGGLE_OFF : TOGGLE_ON);
    LeaderboardSlideIn();
    if (TqInput_Old::AnyActiveController())
    {
        // Focus is placed after a delay, and only when a controller is active, so touch players
        // see no highlighted button from this call.
        Invoke("FindNextNav", FIRST_FOCUS_DELAY);
    }
    FitForTV({"BUTTONS/TOGGLE_LOCAL", "BUTTONS/TOGGLE_ONLINE", "BUTTONS/BTN_GAME_CENTER"}, {"BUTTONS/BTN_GAME_CENTER"});
}

void LeaderBoardHandler::ConfigButtons()
{
    engine::SceneObject* buttons = buttonsGO.Get();
    Bind(buttons, "BTN_BACK", "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    Bind(buttons, "BTN_CONTINUE", "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    Bind(buttons, "BTN_LEFT_ARROW", "OnPrevStage", ARROW_TOUCH);
    Bind(buttons, "BTN_RIGHT_ARROW", "OnNextStage", ARROW_TOUCH);
    Bind(buttons, "BTN_GAME_CENTER", "OnGameCenter");
    Bind(buttons, "TOGGLE_ONLINE", "OnOnline");
    Bind(buttons, "TOGGLE_LOCAL", "OnLocal");
    Bind(buttons, "BTN_BUY_PTS", "OnBuyPts", WIDE_TOUCH);
    // The Amazon variant of the button is hidden in every case; only BTN_GAME_CENTER gets a
    // handler.
    Utils::TrySetChildActive(buttons, "BTN_GAME_CENTER_AMAZON", false, true);
    // A swipe over the list turns the track as the arrows do; the layout names the methods.
    engine::SceneObject* swipe = Child("SWIPE_AREA", scoresGO.Get());
    if (auto* detector = swipe != nullptr ? swipe->GetComponent<UIButtonGestureDetection>() : nullptr)
    {
        detector->scriptTocall = this;
    }
    if (!CachedHelper().LeaderboardHasContinueBtn)
    {
        Utils::TrySetChildActive(buttons, "BTN_CONTINUE", false, true);
    }
    // Each AddNav call lists the neighbours in the order left, right, up, down, then the method to
    // call. BTN_BACK, for example, has BTN_BUY_PTS to its right and BTN_LEFT_ARROW above.
    // OnChangeNavigation overrides the way up from the two arrows.
    const auto c = [this, buttons](const char* aName) { return Child(aName, buttons, true); };
    AddNav(c("BTN_BACK"), {}, {c("BTN_BUY_PTS")}, {c("BTN_LEFT_ARROW")}, {}, "OnBack");
    AddNav(c("BTN_CONTINUE"), {c("BTN_BUY_PTS")}, {}, {c("BTN_RIGHT_ARROW")}, {}, "OnContinue");
    AddNav(c("BTN_LEFT_ARROW"), {}, {c("BTN_RIGHT_ARROW")}, {}, {c("BTN_BACK")}, "OnPrevStage");
    AddNav(c("BTN_RIGHT_ARROW"), {c("BTN_LEFT_ARROW")}, {}, {c("TOGGLE_ONLINE")}, {c("BTN_BUY_PTS")}, "OnNextStage");
    AddNav(c("BTN_GAME_CENTER"), {c("TOGGLE_ONLINE"), c("TOGGLE_LOCAL")}, {}, {}, {c("BTN_RIGHT_ARROW")},
           "OnGameCenter");
    AddNav(c("TOGGLE_ONLINE"), {c("TOGGLE_LOCAL")}, {c("BTN_GAME_CENTER")}, {}, {c("BTN_RIGHT_ARROW")}, "OnOnline");
    AddNav(c("TOGGLE_LOCAL"), {}, {c("TOGGLE_ONLINE"), c("BTN_GAME_CENTER")}, {}, {c("BTN_RIGHT_ARROW")}, "OnLocal");
    AddNav(c("BTN_BUY_PTS"), {c("BTN_BACK")}, {c("BTN_CONTINUE")}, {c("BTN_RIGHT_ARROW")}, {}, "OnBuyPts");
}

void LeaderBoardHandler::ConfigLBInfo()
{
    // The label is emptied so that no layout text shows before SyncWithIndex writes the real
    // title.
    SetLabel(lbTitleText.Get(), "");
    if (lbTitleText)
    {
        // This is the online position of the title; SyncLB derives the local one from it.
        titlePos = lbTitleText->GetTransform().GetLocalPosition();
    }
    SetRank("0");
    SetHidden(worldRankText.Get(), true);
    if (lbinfoGO)
    {
        lbinfoGOdefaultPos = lbinfoGO->GetTransform().GetLocalPosition();
    }
}

void LeaderBoardHandler::ConfigScores()
{
    // Row objects are named "1" up to MAX_ROWS, so the loop counts from 1 and the number doubles
    // as the child's name.
    for (int row = 1; row <= MAX_ROWS; ++row)
    {
        SetHidden(Child(std::to_string(row), listGO.Get(), true), true);
    }
    if (scoresGO)
    {
        scoresGOdefaultPos = scoresGO->GetTransform().GetLocalPosition();
    }
}

void LeaderBoardHandler::SetRank(const std::string& aRank)
{
    SetLabel(rankText.Get(), aRank);
}

// Puts both panels at the start height while keeping their own x and z, then springs them back to
// the positions stored by ConfigLBInfo and ConfigScores. A panel missing from the layout is passed
// over and the other still moves.
void LeaderBoardHandler::LeaderboardSlideIn()
{
    for (auto [panel, home] :
         {std::pair{lbinfoGO.Get(), lbinfoGOdefaultPos}, std::pair{scoresGO.Get(), scoresGOdefaultPos}})
    {
        if (panel == nullptr)
        {
            continue;
        }
        engine::Vector3 start = home;
        start.y = SLIDE_START_HEIGHT;
        panel->GetTransform().SetLocalPosition(start);
        engine::Tween::MoveTo(*panel, home, SIMULATION_TIME, engine::EaseType::Spring);
    }
}

// Switches the whole screen to one mode: rank labels, type label, the opposite tab, title
// position, and last the rows. It does not compare with the current mode, so calling it again
// reloads the board; OnOnline and OnLocal make that check themselves.
void LeaderBoardHandler::SyncLB(LBState state)
{
    if (state == LBState::Local)
    {
        SetHidden(rankText.Get(), true);
        SetHidden(worldRankText.Get(), true);
        SetLabel(lbTypeText.Get(), Text("leaderboards_type_local"));
        SetToggle(onlineBTN.Get(), TOGGLE_OFF);
        if (lbTitleText)
        {
            // Computed from the stored titlePos and not from the present position, so repeated
            // switches do not push the title further each time.
            lbTitleText->GetTransform().SetLocalPosition(titlePos - engine::Vector3{LOCAL_TITLE_SHIFT, 0.0f, 0.0f});
        }
        currentState = state;
        ShowLocalLB();
        return;
    }
    SetHidden(rankText.Get(), false);
    SetHidden(worldRankText.Get(), false);
    SetLabel(lbTypeText.Get(), Text("leaderboards_type_online"));
    SetToggle(localBTN.Get(), TOGGLE_OFF);
    if (lbTitleText)
    {
        lbTitleText->GetTransform().SetLocalPosition(titlePos);
    }
    // The mode is set before the request goes out, because OnServerReply discards any reply that
    // arrives while the mode is not Online.
    currentState = state;
    ShowOnlineLB();
}

// Clears the old rows and sets the title first, so the list stays empty until the reply comes and
// no rows of the former board stand under the new title.
void LeaderBoardHandler::ShowOnlineLB()
{
    SyncWithIndex();
    PullServerData();
}

// Pressing the tab that is already active sends no new request. Both toggles are still rewritten
// from currentState, so they agree with the board on display.
void LeaderBoardHandler::OnOnline()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
    if (currentState != LBState::Online)
    {
        SyncLB(LBState::Online);
    }
    SetToggle(onlineBTN.Get(), currentState == LBState::Online ? TOGGLE_ON : TOGGLE_OFF);
    SetToggle(localBTN.Get(), currentState == LBState::Local ? TOGGLE_ON : TOGGLE_OFF);
}

void LeaderBoardHandler::OnLocal()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
    if (currentState != LBState::Local)
    {
        SyncLB(LBState::Local);
    }
    SetToggle(onlineBTN.Get(), currentState == LBState::Online ? TOGGLE_ON : TOGGLE_OFF);
    SetToggle(localBTN.Get(), currentState == LBState::Local ? TOGGLE_ON : TOGGLE_OFF);
}

// Returns an empty title both for a track without a definition and for an index outside the list;
// only the latter is logged as an error.
std::string LeaderBoardHandler::GetTitle() const
{
    if (IsLevelIndex(currentIndex))
    {
        const SnowboardLevelDefinition* track = CurrentLevelDefinition();
        return track != nullptr ? track->LeaderboardName() : std::string();
    }
    if (currentIndex == BestComboIndex())
    {
        return Text("popup_best_combo_title");
    }
    if (currentIndex == CareerIndex())
    {
        return Text("popup_career_total_title");
    }
    engine::Log::Error(std::string(INVALID_INDEX) + std::to_string(currentIndex), this);
    return {};
}

// Prepares the panel for the board at currentIndex and hides every row. FillRows only reveals the
// rows it fills, so this must run first: after a list of ten, a list of three would otherwise
// leave rows 4 to 10 standing.
void LeaderBoardHandler::SyncWithIndex()
{
    SetLabel(lbTitleText.Get(), GetTitle());
    for (int row = 1; row <= MAX_ROWS; ++row)
    {
        SetHidden(Child(std::to_string(row), listGO.Get(), true), true);
    }
    const bool career = currentIndex == CareerIndex();
    engine::SceneObject* panel = Child("PANEL_SCORE", scoresGO.Get(), true);
    // The career total belongs to no single rider, so its board drops the character column and
    // uses the unshifted score heading; the other boards do the reverse.
    SetHidden(Child("TEXT_CHAR_NAME", panel, true), career);
    SetHidden(Child("TEXT_HIGH_SCORES_SHIFT", panel, true), career);
    SetHidden(Child("TEXT_HIGH_SCORES", panel, true), !career);
}

// Reads the rows at once from the device, with no callback. An invalid index logs an error and
// leaves the list empty.
void LeaderBoardHandler::ShowLocalLB()
{
    SyncWithIndex();
    std::vector<RecordTemplate> rows;
    if (IsLevelIndex(currentIndex))
    {
        rows = SnowboardLocalLeaderboard::GetLocalScore(m_arLeaderboardIdList[static_cast<std::size_t>(currentIndex)]);
    }
    else if (currentIndex == BestComboIndex())
    {
        rows = SnowboardLocalLeaderboard::GetLocalCombo();
    }
    else if (currentIndex == CareerIndex())
    {
        rows = SnowboardLocalLeaderboard::GetLocalCareer();
    }
    else
    {
        engine::Log::Error(std::string(INVALID_INDEX) + std::to_string(currentIndex), this);
    }
    PopulateLB(rows);
}

// Writes the rank along with the rows, so userRank must be set before the call. On the local board
// the rank label is hidden, and the value written there is not seen.
void LeaderBoardHandler::PopulateLB(const std::vector<RecordTemplate>& list)
{
    FillRows(list);
    SetRank(userRank);
}

// Shows at most MAX_ROWS records and leaves the rank alone, which lets OnServerReply use it for a
// partly read reply. Rows beyond the list are not touched.
void LeaderBoardHandler::FillRows(const std::vector<RecordTemplate>& list)
{
    const int count = std::min(static_cast<int>(list.size()), MAX_ROWS);
    engine::Log::Info("Length 0-> " + std::to_string(count), this);
    const bool career = currentIndex == CareerIndex();
    for (int r = 1; r <= count; ++r)
    {
        // Rows count from 1 and records from 0, so row "1" shows list[0].
        const RecordTemplate& record = list[static_cast<std::size_t>(r - 1)];
        engine::SceneObject* row = Child(std::to_string(r), listGO.Get(), true);
        if (row == nullptr)
        {
            continue;
        }
        SetHidden(row, false);
        SetLabel(row, "1_PLACE", std::to_string(r));
        SetLabel(row, "2_NAME", record.name);
        SetLabel(row, "4_DATE", record.date);
        if (career)
        {
            SetLabel(row, "3_HIGH_SCORE", Utils::FormatN0(record.score));
            for (const char* hidden : {"PTS_TEXT_SHIFT", "3_HIGH_SCORE_SHIFT", "5_CHAR_NAME"})
            {
                SetHidden(Child(hidden, row, true), true);
            }
            continue;
        }
        SetLabel(row, "3_HIGH_SCORE_SHIFT", Utils::FormatN0(record.score));
        SetHidden(Child("3_HIGH_SCORE", row, true), true);
        SetHidden(Child("PTS_TEXT", row, true), true);
        // A key without a text reads as the key itself here, so it shows nothing too.
        const bool known = !record.char_name.empty() && engine::Localization::Instance().HasKey(record.char_name);
        const std::string rider = known ? Text(record.char_name) : std::string();
        // A text containing the MISSING marker is treated as no translation, and the name is left
        // blank.
        SetLabel(row, "5_CHAR_NAME", rider.find(MISSING) == std::string::npos ? rider : std::string());
    }
}

void LeaderBoardHandler::OnPrevStage()
{
    Sound(UISound::CLICK_SOUND);
    const int count = static_cast<int>(m_arLeaderboardIdList.size());
    // Steps back with wrap-around. Adding count before the last modulo keeps the result from going
    // negative: with 6 boards, index 0 gives (0 + 6 - 1) % 6 = 5, the best combo. The count is
    // never zero after Start, as career and combo are in the list even without tracks.
    currentIndex = ((currentIndex % count) + count - 1) % count;
    // Stored on each step, so a later visit from another scene can reopen the same board.
    CachedHelper().LastIndex = currentIndex;
    engine::Log::Info("OnPrevStage: " + std::to_string(currentIndex), this);
    if (currentState == LBState::Online)
    {
        ShowOnlineLB();
    }
    else
    {
        ShowLocalLB();
    }
}

void LeaderBoardHandler::OnNextStage()
{
    Sound(UISound::CLICK_SOUND);
    const int count = static_cast<int>(m_arLeaderboardIdList.size());
    // Steps forward with the same wrap: with 6 boards, index 5 gives (5 + 6 + 1) % 6 = 0, back to
    // career.
    currentIndex = ((currentIndex % count) + count + 1) % count;
    CachedHelper().LastIndex = currentIndex;
    if (currentState == LBState::Online)
    {
        ShowOnlineLB();
    }
    else
    {
        ShowLocalLB();
    }
}

void LeaderBoardHandler::Update()
{
    if (engine::Input::TouchCount() < 1)
    {
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Counts as a swipe only when the first finger lifts inside the area and its last x movement
    // is greater than the threshold, in either direction; a movement equal to it is ignored.
    if (touch.phase == engine::TouchPhase::Ended && swipeArea.Contains(touch.position) &&
        std::abs(touch.deltaPosition.x) > static_cast<float>(SnowboardConst::LONG_SWIPE_DX))
    {
        // A finger moving right brings back the previous board, as if the list were dragged along
        // with it.
        SendMessage(touch.deltaPosition.x > 0.0f ? "OnPrevStage" : "OnNextStage");
    }
}

// Takes the callback off the previous request so that its reply does not reach this screen. It
// does nothing before the first request.
void LeaderBoardHandler::DetachLastJob()
{
    if (m_lastJob)
    {
        m_lastJob->RemoveCallBack();
    }
}

// Builds the record for the board at currentIndex and sends it, leaving the rows to OnServerReply.
// The rank is reset to "0" first, so that is what remains on each early return and after a failed
// reply.
void LeaderBoardHandler::PullServerData()
{
    SetRank("0");
    const SnowboardPlayerProfile* profile = MainProfile();
    const std::string name = profile != nullptr ? profile->GetPlayerName() : std::string();
    std::string record;
    if (currentIndex == CareerIndex())
    {
        record = SCORE::FormattedGetDataForCareer(name);
    }
    else if (currentIndex == BestComboIndex())
    {
        record = SCORE::FormattedGetDataForCombo(name);
    }
    else if (IsLevelIndex(currentIndex))
    {
        // The server is asked by localization key, while local scores are looked up by id, hence
        // the second list.
        const std::string& key = m_arLeaderboardKeyList[static_cast<std::size_t>(currentIndex)];
        engine::Log::Info("Current track Index: " + std::to_string(currentIndex) + " trackId: " + key, this);
        record = SCORE::FormattedGetDataForTrack(name, key);
    }
    else
    {
        engine::Log::Error(std::string(INVALID_INDEX) + std::to_string(currentIndex) + "; nothing requested", this);
        return;
    }
    if (TqApplication::internetReachability() == TqApplication::NetworkReachability::NotReachable)
    {
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowSmallInfoPopup(Text("popup_inapp_error_text"), Text("popup_warning_title"), nullptr,
                                      std::nullopt, false);
        }
        return;
    }
    ServerManager* server = ServerManager::INSTANCE();
    if (server == nullptr)
    {
        engine::Log::Warning("LeaderBoardHandler: no server manager; the online board stays empty", this);
        return;
    }
    // Only one request may answer at a time; the older one is cut off before the new one is
    // started.
    DetachLastJob();
    engine::Ref<LeaderBoardHandler> self(this);
    m_lastJob = server->UpdateLeaderBoard(
        record,
        [self](sServerResponse aResponse) {
            // The reply can come after the screen is gone, so the reference is tested before use
            // and the reply is dropped when it is null.
            if (LeaderBoardHandler* screen = self.Get())
            {
                // A response without a request is passed on as empty text with its own error, so
                // OnServerReply handles it like any failed reply.
                const engine::WebRequest* request = aResponse.m_requestedWWW;
                screen->OnServerReply(aResponse.m_jobId, request != nullptr ? std::string(request->Text()) : "",
                                      request != nullptr ? request->Error() : "no request", aResponse.m_responseTime);
            }
        },
        KEYS::SCORE_URL_LIVE(), Encription::COMMON_KEY(), Encription::COMMON_IV());
    // Kept so that OnServerReply can tell the latest request from earlier ones; 0 stands for no
    // job.
    m_lastJobId = m_lastJob != nullptr ? m_lastJob->JobId() : 0;
    // Input is released after this delay even when no reply comes. OnServerReply releases it as
    // well, so UnlockUI can run twice for one request.
    Invoke("UnlockUI", UNLOCK_DELAY);
}

void LeaderBoardHandler::UnlockUI()
{
    if (engine::KitManager::Exists())
    {
        engine::KitManager::Instance().UnlockInput();
    }
}

// Goes through the reply in steps: release input, reject empty text, reject a stale reply, then
// parse. Input is released before any check, so a bad or outdated answer cannot keep it locked.
void LeaderBoardHandler::OnServerReply(std::int32_t aJobId, const std::string& aText, const std::string& aError,
                                       float aSeconds)
{
    UnlockUI();
    engine::Log::Info("Response time: " + std::to_string(aSeconds), this);
    if (aText.empty())
    {
        engine::Log::Warning("ERROR:\n" + std::string(ERROR_RULE) + "\n" + (aError.empty() ? "empty reply" : aError),
                             this);
        return;
    }
    engine::Log::Info(aText, this);
    // If job 7 is pending when the player moves on and job 8 is sent, an answer to 7 is ignored,
    // since its rows belong to another board. Switching to the local board has the same effect
    // through currentState.
    if (aJobId != m_lastJobId || currentState != LBState::Online)
    {
        engine::Log::Warning("Job id is different! ignoring the response. LastJod Id: " + std::to_string(m_lastJobId) +
                                 " Repsonsed Job Id: " + std::to_string(aJobId),
                             this);
        return;
    }
    const OnlineBoardReply reply = OnlineBoardReply::Parse(aText);
    if (!reply.ok)
    {
        // The rows read before the fault are still good to show; the rank keeps its "0".
        engine::Log::Warning(reply.isObject ? "Bad data: " + reply.failure : "Bad data and Hashtable is null!", this);
        FillRows(reply.rows);
        return;
    }
    // Set only after a complete parse and before PopulateLB, which copies it into the rank label.
    userRank = reply.rank;
    PopulateLB(reply.rows);
    engine::Log::Info("userRank->" + userRank, this);
}

// Picks the platform leaderboard id by the same three cases as GetTitle. It is empty when the
// settings or the track definition are absent, and an invalid index is logged too.
std::string LeaderBoardHandler::GetGCIds() const
{
    const MenuSettings* settings = MenuSettings::Instance();
    if (IsLevelIndex(currentIndex))
    {
        const SnowboardLevelDefinition* track = CurrentLevelDefinition();
        return track != nullptr ? track->LeaderboardGCId() : std::string();
    }
    if (currentIndex == BestComboIndex())
    {
        return settings != nullptr ? settings->bestComboLeaderboardId : std::string();
    }
    if (currentIndex == CareerIndex())
    {
        return settings != nullptr ? settings->careerLeaderboardId : std::string();
    }
    engine::Log::Error(std::string(INVALID_INDEX) + std::to_string(currentIndex), this);
    return {};
}

void LeaderBoardHandler::OnGameCenter()
{
    const std::string id = GetGCIds();
    engine::Log::Info("currentIndex: " + std::to_string(currentIndex) + " " + id, this);
    TqPlugins* plugins = TqPlugins::Instance();
    // Without plugins or a game network the press only writes the log line.
    if (TqGameNetwork* network = plugins != nullptr ? plugins->GameNetwork() : nullptr)
    {
        network->ShowLeaderboard(id);
    }
}

void LeaderBoardHandler::OnBack()
{
    DetachLastJob();
    // With no mode set, a reply that still arrives during the scene change fails the Online check
    // in OnServerReply and is dropped.
    currentState = LBState::NotDefine;
    Sound(UISound::BACK_SOUND);
    std::string target = CachedHelper().KEY_LEADERBOARD_LOADER;
    // Returning to the congrats screen would show it a second time, so the player is sent to the
    // scene that came before it.
    if (target == "congrats")
    {
        target = SnowboardMenuHelper::Instance().congratsHandlerHelper.PREV_SCENE;
    }
    if (target.empty())
    {
        // Nothing names where the screen was opened from; the main menu is where every
        // way into it starts.
        target = SnowboardConst::MAIN_MENU;
    }
    SwitchTo(target);
}

void LeaderBoardHandler::OnContinue()
{
    Sound(UISound::CONTINUE_SOUND);
    // Coming from the congrats screen, the button only plays its sound and the scene stays.
    if (SnowboardMenuHelper::Instance().KEY_PREV_SCENE != "congrats")
    {
        SwitchTo(SnowboardConst::LEVEL_SELECTION);
    }
}

void LeaderBoardHandler::OnBuyPts()
{
    Sound(UISound::CLICK_SOUND);
    SwitchTo(SnowboardConst::SKATE_SHOP);
}

// Fills the present board with made-up scores for the cheat registered in EnableImpl. It bypasses
// SyncWithIndex, so rows already shown beyond the new list stay as they are.
void LeaderBoardHandler::PopulateFakeLeaderboards()
{
    if (ValidIndex(currentIndex))
    {
        PopulateLB(
            SnowboardLocalLeaderboard::GetFakeScore(m_arLeaderboardIdList[static_cast<std::size_t>(currentIndex)]));
    }
}

void LeaderBoardHandler::EnableImpl()
{
    MenuScreen::EnableImpl();
    m_padUpdate.Bind(*this);
    // The cheat captures this screen, so DisableImpl has to remove it under the same name, or the
    // call could reach a screen that no longer exists.
    SnowboardCheat::AddCheat("PopulateFakeLeaderboards", [this] { PopulateFakeLeaderboards(); });
}

void LeaderBoardHandler::DisableImpl()
{
    MenuScreen::DisableImpl();
    // Unbinding is left out while the application quits; the cheat is removed in both cases.
    if (!TqWorldInfo::ApplicationQuitting())
    {
        m_padUpdate.Unbind();
    }
    SnowboardCheat::RemoveCheat("PopulateFakeLeaderboards");
}

// Selections made while the application is out of focus are ignored and do not reach the base
// class.
void LeaderBoardHandler::OnItemSelect(InputEvent& evt)
{
    if (IsApplicationFocused())
    {
        UIController::OnItemSelect(evt);
    }
}

// Handles one case itself, going up from an arrow, and leaves other moves to the neighbours set in
// ConfigButtons. Nothing moves when the application is out of focus or navigation is unavailable.
void LeaderBoardHandler::OnChangeNavigation(Navigation direction, InputEvent& evt)
{
    if (!IsApplicationFocused() || !CanUseCaurrentNav() || !CanBeActiveNav() || navButtonList.empty())
    {
        return;
    }
    const std::string handler = currentNav->CallBack();
    if (direction == Navigation::Up && (handler == "OnPrevStage" || handler == "OnNextStage"))
    {
        Highlight(currentNav, false);
        // Up leads to the tab of the board on display. From the right arrow on a local board that
        // is TOGGLE_LOCAL, although its AddNav entry names TOGGLE_ONLINE.
        engine::SceneObject* tab = currentState == LBState::Local ? localBTN.Get() : onlineBTN.Get();
        currentNav = GetNavigationObject(tab);
        Highlight(currentNav, true);
        return;
    }
    UIController::OnChangeNavigation(direction, evt);
}

bool LeaderBoardHandler::IsTab(const engine::SceneObject* aObject) const
{
    return aObject == localBTN.Get() || aObject == onlineBTN.Get();
}

bool LeaderBoardHandler::IsCurrentTab(const engine::SceneObject* aObject) const
{
    return IsCurrentLeaderboardStateTab(aObject);
}

// Neither tab counts as current while the mode is NotDefine, as it is after OnBack.
bool LeaderBoardHandler::IsCurrentLeaderboardStateTab(const engine::SceneObject* tabGO) const
{
    return (currentState == LBState::Online && tabGO == onlineBTN.Get()) ||
           (currentState == LBState::Local && tabGO == localBTN.Get());
}
