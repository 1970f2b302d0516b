/*
 * Fills a paged list of achievement rows and reacts to the buttons around it. Start finds the
 * pages, binds the buttons, sets up controller navigation and ends by syncing the page at
 * achievementPageIndex; the arrows change that index and sync again. A sync goes from the screen
 * to the page root and on to the row components beneath it, which read the achievement and the
 * current profile afresh. The other handlers leave for another screen or call the game network.
 */
#include "menus/AchievementHandler.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementInfoUpdater);
ENGINE_REGISTER_CLASS(AchievementHandler);

using Tq_SnowboardGame::LegacyInput::TqInput_Old;
using TqPlugin::TqGameNetwork;

namespace
{
constexpr engine::Vector3 WIDE_TOUCH = {2.0f, 2.0f, 1.0f};

// Does nothing when the child carries no KitText, so a row without that label is still filled in
// elsewhere.
void SetRowText(engine::SceneObject& aChild, const std::string& aText)
{
    if (auto* label = aChild.GetComponent<engine::KitText>())
    {
        label->SetText(aText);
    }
}
} // namespace

const engine::ClassInfo& SnowboardAchievementInfoUpdater::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementInfoUpdater, engine::Component>("SnowboardAchievementInfoUpdater")
            .Field("achievement", &SnowboardAchievementInfoUpdater::achievement)
            .Field("progressString", &SnowboardAchievementInfoUpdater::progressString)
            .Build();
    return info;
}

// Reads the achievement component and writes into the row's direct children, matched by exact
// name; children with other names are left as they are. Without a profile the row still shows,
// marked open and with no progress.
void SnowboardAchievementInfoUpdater::SyncWithAchievement()
{
    engine::SceneObject* source = achievement.Get();
    auto* entry = source != nullptr ? source->GetComponent<Tq_GameplayFramework::TqAchievement>() : nullptr;
    if (entry == nullptr || !entry->IsAvailable())
    {
        // Both cases hide the row, but just the missing component is logged; an achievement that
        // is merely unavailable disappears silently.
        if (entry == nullptr)
        {
            engine::Log::Warning("Achievement row " + GetSceneObject().GetName() + " shows no achievement", this);
        }
        GetSceneObject().SetActive(false);
        return;
    }
    SnowboardPlayerProfile* profile = MenuScreen::MainProfile();
    const bool unlocked = profile != nullptr && entry->IsUnlocked(profile);
    const engine::Transform& row = GetSceneObject().GetTransform();
    for (std::size_t index = 0; index < row.GetChildCount(); ++index)
    {
        engine::SceneObject& object = row.GetChild(index)->GetSceneObject();
        if (object.GetName() == "MARK")
        {
            if (auto* mark = object.GetComponent<engine::KitToggle>())
            {
                mark->SetToggleState(unlocked ? MARK_COMPLETED : MARK_OPEN);
            }
        }
        else if (object.GetName() == "REWARD")
        {
            SetRowText(object,
                       std::to_string(entry->EXPValue()) + " " + MenuScreen::Text("global_achievements_exp_text"));
        }
        else if (object.GetName() == "TEXT")
        {
            const std::string description = entry->GetDescription(false);
            // Progress is added for a locked achievement when there is a profile to measure it
            // against. The two strings are joined with nothing between them, so any space has to
            // come from the progress string itself.
            SetRowText(object, unlocked || profile == nullptr
                                   ? description
                                   : description + entry->GetAchievementProgressString(profile));
        }
    }
}

// The names registered here are the ones Start passes to Bind and AddNav as text, so a renamed
// handler needs both places changed together.
const engine::ClassInfo& AchievementHandler::StaticClass()
{
    using H = AchievementHandler;
    static const engine::ClassInfo info = engine::ClassBuilder<H, MenuScreen>("AchievementHandler")
                                              .Method("OnBack", &H::OnBack)
                                              .Method("OnLeftArrow", &H::OnLeftArrow)
                                              .Method("OnRightArrow", &H::OnRightArrow)
                                              .Method("OnGameCenter", &H::OnGameCenter)
                                              .Method("OnBuyPts", &H::OnBuyPts)
                                              .Build();
    return info;
}

void AchievementHandler::Awake()
{
    // Set ahead of the base Awake so that the prefix is already in place while the base runs.
    templateName = PREFIX;
    UIController::Awake();
}

void AchievementHandler::Start()
{
    MenuScreen::Start();
    engine::Log::Info(std::string("Profile? ") + (MainProfile() != nullptr ? MainProfile()->GetPlayerName() : "none"),
                      this);
    achievementListGO = Child("ACHIEVEMENTS_LIST");
    for (int page = 0; page < PAGE_COUNT; ++page)
    {
        // Layout names count from 1 and the array from 0: pages[0] holds PAGE_1 and pages[2] holds
        // PAGE_3.
        pages[page] = Child("PAGE_" + std::to_string(page + 1), achievementListGO.Get(), true);
    }
    if (achievementListGO)
    {
        // The resting place has to be read before AchievementListSlideIn moves the list. Read
        // afterwards, it would hold the raised start height, and the list would never come down.
        achievementGODefaultPos = achievementListGO->GetTransform().GetLocalPosition();
    }
    Bind(nullptr, "BUTTONS/BTN_BACK", "OnBack");
    Bind(nullptr, "BUTTONS/BTN_GAME_CENTER", "OnGameCenter", WIDE_TOUCH);
    Bind(nullptr, "BUTTONS/BTN_LEFT_ARROW", "OnLeftArrow", WIDE_TOUCH);
    Bind(nullptr, "BUTTONS/BTN_RIGHT_ARROW", "OnRightArrow", WIDE_TOUCH);
    Bind(nullptr, "BUTTONS/BTN_BUY_PTS", "OnBuyPts", WIDE_TOUCH);
    if (engine::SceneObject* amazon = Child("BUTTONS/BTN_GAME_CENTER_AMAZON", nullptr, true))
    {
        amazon->SetActive(false);
    }
    ConfigProfileHeader();
    engine::SceneObject* back = Child("BUTTONS/BTN_BACK");
    engine::SceneObject* buyPts = Child("BUTTONS/BTN_BUY_PTS");
    engine::SceneObject* gameCenter = Child("BUTTONS/BTN_GAME_CENTER");
    engine::SceneObject* left = Child("BUTTONS/BTN_LEFT_ARROW");
    engine::SceneObject* right = Child("BUTTONS/BTN_RIGHT_ARROW");
    AddNav(back, {}, {buyPts, right}, {left, gameCenter}, {}, "OnBack");
    AddNav(buyPts, {back}, {}, {right, gameCenter}, {}, "OnBuyPts");
    AddNav(gameCenter, {}, {}, {}, {right, buyPts}, "OnGameCenter");
    AddNav(left, {}, {right}, {gameCenter}, {back}, "OnLeftArrow");
    AddNav(right, {left}, {}, {gameCenter}, {buyPts, back}, "OnRightArrow");
    AchievementListSlideIn();
    if (TqInput_Old::AnyActiveController())
    {
        // Comes after the AddNav calls, so the search for a first focus has this screen's records
        // to work with.
        FindNextNav();
    }
    FitForTV({"BUTTONS/BTN_GAME_CENTER"}, {"BUTTONS/BTN_GAME_CENTER"});
    SyncAchievementPage();
}

// Needs achievementGODefaultPos from Start. The list keeps its resting x and z, jumps to y = 20
// and springs back to the resting y within 0.35 seconds.
void AchievementHandler::AchievementListSlideIn()
{
    engine::SceneObject* list = achievementListGO.Get();
    if (list == nullptr)
    {
        return;
    }
    engine::Vector3 start = achievementGODefaultPos;
    start.y = SLIDE_START_HEIGHT;
    list->GetTransform().SetLocalPosition(start);
    engine::Tween::MoveTo(*list, achievementGODefaultPos, SIMULATION_TIME, engine::EaseType::Spring);
}

// Switches on the page whose number equals achievementPageIndex and switches the others off. Call
// it after each change of the index, which has no effect on the screen by itself.
void AchievementHandler::SyncAchievementPage()
{
    for (int page = 0; page < PAGE_COUNT; ++page)
    {
        if (engine::SceneObject* root = pages[page].Get())
        {
            root->SetActive(page == achievementPageIndex);
            // Hidden pages are not filled; their rows are brought up to date when the player turns
            // to them. A chosen page under an inactive parent is skipped too.
            if (root->IsActiveInHierarchy())
            {
                SyncPageAchievements(root);
            }
        }
    }
}

void AchievementHandler::SyncPageAchievements(engine::SceneObject* aPageRoot)
{
    for (SnowboardAchievementInfoUpdater* row : aPageRoot->GetComponentsInChildren<SnowboardAchievementInfoUpdater>())
    {
        row->SyncWithAchievement();
    }
}

void AchievementHandler::OnLeftArrow()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
    // PAGE_COUNT is added first because % keeps the sign of a negative operand in C++: from page
    // 0, (0 + 3 - 1) % 3 gives 2, while (0 - 1) % 3 would give -1 and match no page.
    achievementPageIndex = (achievementPageIndex + PAGE_COUNT - 1) % PAGE_COUNT;
    SyncAchievementPage();
}

void AchievementHandler::OnRightArrow()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
    // Wraps from the last page to the first: (2 + 1) % 3 is 0.
    achievementPageIndex = (achievementPageIndex + 1) % PAGE_COUNT;
    SyncAchievementPage();
}

// Opens the service's own list for a signed-in player and otherwise just starts a login. The list
// does not follow from here once the login succeeds; the player presses the button again.
void AchievementHandler::OnGameCenter()
{
    Sound(UISound::CLICK_SOUND);
    TqPlugins* plugins = TqPlugins::Instance();
    TqGameNetwork* network = plugins != nullptr ? plugins->GameNetwork() : nullptr;
    if (network == nullptr)
    {
        return;
    }
    if (network->IsAuthenticated())
    {
        network->ShowAchievements();
        return;
    }
    TqGameNetwork::SetGameNetworkLoginState(TqGameNetwork::eGameNetworkLoginState::userLogin);
    network->Login();
}

void AchievementHandler::OnBuyPts()
{
    Sound(UISound::CLICK_SOUND);
    SwitchTo(SnowboardConst::SKATE_SHOP);
}

void AchievementHandler::OnBack()
{
    Sound(UISound::BACK_SOUND);
    SwitchTo(SnowboardConst::MAIN_MENU);
}

void AchievementHandler::OnControllerBack(InputEvent& evt)
{
    if (!evt.isDirty && IsApplicationFocused())
    {
        // Marked before OnBack so the event already counts as consumed while the screen is being
        // left. An event that arrives without focus stays unmarked for other listeners.
        evt.isDirty = true;
        OnBack();
    }
}

void AchievementHandler::OnChangeNavigation(Navigation direction, InputEvent& evt)
{
    if (IsApplicationFocused())
    {
        UIController::OnChangeNavigation(direction, evt);
    }
}
