/*
 * Runs the how-to-play pages that come before the tutorial tasks. Start finds the player's
 * profile, settles whether the TV set of pages applies, wires the buttons and draws the first page
 * through SyncPage, which asks ChoosePage for the variant that fits the current input device. The
 * player leaves in one of two ways: OnBack restores the earlier game mode and loads the previous
 * scene, while OnContinue hands over to SnowboardTutorialController. Input events are bound while
 * the object is enabled and released when it is disabled.
 */
#include "hud/TutorialHandler.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGame.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardTutorialController.h"
#include "input/TqInput_Old.h"
#include "platform/TqDeviceDatabase.h"
#include "platform/TqEtcetera.h"
#include "rules/TqMultiplayerCrashWorkaround.h"
#include "ui/PopUpController.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <any>

using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

ENGINE_REGISTER_CLASS(TutorialHandler);

namespace
{
// Added to a page's number to name its variants, so the third page may exist as 3, 3_GAMEPAD and
// 3_GENERIC.
constexpr const char* GAMEPAD_SUFFIX = "_GAMEPAD";
constexpr const char* GENERIC_SUFFIX = "_GENERIC";

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}
} // namespace

const engine::ClassInfo& TutorialHandler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TutorialHandler, UIController>("TutorialHandler")
                                              .Field("pageCount", &TutorialHandler::pageCount)
                                              .Field("titlesKey", &TutorialHandler::titlesKey)
                                              .Method("OnLeft", &TutorialHandler::OnLeft)
                                              .Method("OnRight", &TutorialHandler::OnRight)
                                              .Method("OnBack", &TutorialHandler::OnBack)
                                              .Method("OnContinue", &TutorialHandler::OnContinue)
                                              .Build();
    return info;
}

// Replaces titles and page count together, because SyncPage indexes titlesKey by pageIndex: each
// page that can be reached needs its own title.
void TutorialHandler::EnableControllerMode()
{
    titlesKey = {"tutorial_controls_title",         "tutorial_title_modes",
                 "tutorial_multiplaye_title",       "tutorial_improve_title",
                 "tutorial_skaterattributes_title", "tutorial_controls_options_title",
                 "tutorial_controls_lets_started"};
    isControllerMode = true;
    pageCount = CONTROLLER_PAGE_COUNT;
}

void TutorialHandler::Start()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // Ends up null when there is no world, no main player or a profile of another type.
    // ConfigProfile then leaves the profile panel as the layout has it.
    currentProfile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    // Has to be settled before SyncPage, as the mode changes the titles, the page count and the
    // choice of page variants.
    if (TqEtcetera::IsAmazonFireTV() || TqEtcetera::IsGoogleTV())
    {
        EnableControllerMode();
    }
    templateGO = Root();
    buttonsGO = Utils::FindChildByName(Root(), "BUTTONS", true);
    Utils::QuickButtonSetup(Root(), "BTN_PREV_ARROW", this, "OnLeft", true);
    Utils::QuickButtonSetup(Root(), "BTN_NEXT_ARROW", this, "OnRight", true);
    // Back and continue are searched for under BUTTONS, the arrows under the whole layout.
    Utils::QuickButtonSetup(buttonsGO.Get(), "BTN_BACK", this, "OnBack", true);
    Utils::QuickButtonSetup(buttonsGO.Get(), "BTN_CONTINUE", this, "OnContinue", true);
    pageCountGO = Utils::FindChildByName(Root(), "PAGE_TEXT", true);
    pagesGO = Utils::FindChildByName(Root(), "PAGES", true);
    profileGO = Utils::FindChildByName(Root(), "PROFILE_INFO", true);
    ScaleSwipeArea();
    // Links the four buttons into a square: back and continue are neighbours, so are the two
    // arrows, and each arrow is paired with the button on its own side. The last argument is the
    // method name that OnItemSelect sends.
    AddNavButtonByName("BTN_CONTINUE", NavCandidate("BTN_BACK"), {}, NavCandidate("BTN_NEXT_ARROW"), {}, "OnContinue");
    AddNavButtonByName("BTN_NEXT_ARROW", NavCandidate("BTN_PREV_ARROW"), {}, {}, NavCandidate("BTN_CONTINUE"),
                       "OnRight");
    AddNavButtonByName("BTN_PREV_ARROW", {}, NavCandidate("BTN_NEXT_ARROW"), {}, NavCandidate("BTN_BACK"), "OnLeft");
    AddNavButtonByName("BTN_BACK", {}, NavCandidate("BTN_CONTINUE"), NavCandidate("BTN_PREV_ARROW"), {}, "OnBack");
    ConfigProfile();
    TqMultiplayerCrashWorkaround();
    // Draws the first page before the open event goes out, so it needs the children found above.
    SyncPage();
    onTutorialOpen.Raise();
    if (TqInput_Old::AnyActiveController())
    {
        FindNextNav();
    }
    // Only for devices that report overscan. It comes last, when the title and the buttons are
    // already set up.
    if (TqPlugin::TqDeviceDatabase::Instance()->deviceAndroidDefinition.HasOverscan())
    {
        AdaptTitleForTV();
        AdaptBottomBarForTV();
    }
}

void TutorialHandler::ConfigProfile()
{
    engine::SceneObject* profile = profileGO.Get();
    if (!profile || !currentProfile)
    {
        return;
    }
    // A label the layout lacks is skipped, so one missing child does not keep the others from
    // being filled.
    auto set = [profile](const char* aName, const std::string& aText) {
        engine::SceneObject* found = Utils::FindChildByName(profile, aName, true);
        if (auto* label = found ? found->GetComponent<engine::KitText>() : nullptr)
        {
            label->SetText(aText);
        }
    };
    set("NAME", engine::TextFormat::Format(Localized("profile_name_text"), currentProfile->GetPlayerName()));
    set("PTS", engine::TextFormat::Format(Localized("profile_exp_text"), Utils::FormatN0(currentProfile->profileEXP)));
    // The experience is already written into PTS, so the separate EXP child is switched off.
    Utils::TrySetChildActive(profile, "EXP", false, true);
}

// The name passed in is ignored and the panel is filled from the profile again, so the profile
// must hold the new name before this is called.
void TutorialHandler::ChangeNameText(std::string /*nameText*/)
{
    ConfigProfile();
}

engine::SceneObject* TutorialHandler::ChoosePage(int aIndex)
{
    engine::SceneObject* pages = pagesGO.Get();
    if (!pages)
    {
        return nullptr;
    }
    // Page names count from 1, so index 0 looks for 1.
    const std::string number = std::to_string(aIndex + 1);
    auto page = [&](const std::string& aName) { return Utils::FindChildByName(pages, aName, true); };
    const bool pad = TqInput_Old::AnyActiveController();
    // The first page has no game pad variant to try. It uses 1_GENERIC on a Fire TV or with an
    // active controller, provided the layout has it, and plain 1 otherwise.
    if (aIndex == 0)
    {
        engine::SceneObject* generic = page(number + GENERIC_SUFFIX);
        return (TqEtcetera::IsAmazonFireTV() || pad) && generic ? generic : page(number);
    }
    // Later pages go from the most specific variant to the plain one. For index 2 with a
    // controller active in controller mode the order is 3_GAMEPAD, 3_GENERIC, 3. Without
    // controller mode the generic step is left out.
    engine::SceneObject* chosen = pad ? page(number + GAMEPAD_SUFFIX) : nullptr;
    if (!chosen && isControllerMode)
    {
        chosen = page(number + GENERIC_SUFFIX);
    }
    return chosen ? chosen : page(number);
}

void TutorialHandler::SyncPage()
{
    engine::SceneObject* chosen = ChoosePage(pageIndex);
    if (engine::SceneObject* pages = pagesGO.Get())
    {
        const engine::Transform& parent = pages->GetTransform();
        // Hides every child and not just the last page shown, since a controller connected or
        // removed meanwhile can change which variant is chosen. The chosen page is shown only
        // after this.
        for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
        {
            parent.GetChild(i)->GetSceneObject().BroadcastMessage("Hide", std::any(true));
        }
    }
    if (chosen)
    {
        chosen->BroadcastMessage("Hide", std::any(false));
    }
    // Stored even when no page was found, so shownPage may be null.
    shownPage = chosen;
    if (auto* count = pageCountGO.Get() ? pageCountGO.Get()->GetComponent<engine::KitText>() : nullptr)
    {
        count->SetText(PageNumberText());
    }
    engine::SceneObject* title = Utils::FindChildByName(Root(), "TITLE_TEXT", true);
    if (auto* label = title ? title->GetComponent<engine::KitText>() : nullptr)
    {
        label->SetText(Localized(titlesKey[static_cast<std::size_t>(pageIndex)]));
    }
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    // On the multiplayer page, a game without multiplayer loses the second title and its
    // description. Without a database the answer is unknown and both are left as they are.
    if (chosen && pageIndex == MULTIPLAYER_PAGE && database && !database->GameDesignDefinition.HasMultiplayer)
    {
        Utils::TrySetChildActive(chosen, "DESC2_TEXT", false, true);
        Utils::TrySetChildActive(chosen, "TITLE2_TEXT", false, true);
    }
}

void TutorialHandler::OnBack()
{
    PlaySoundById(static_cast<int>(UISound::BACK_SOUND));
    // Put back before the load begins, so the scene being loaded already reads the mode that was
    // set before the tutorial.
    SnowboardConst::GAME_MODE = SnowboardConst::PRE_TUTORIAL_GAME_MODE;
    // There may be no world or no active game here; the level is loaded either way.
    if (TqWorldInfo* world = TqWorldInfo::Instance(); world && world->ActiveGame())
    {
        world->ActiveGame()->ResumeGame();
    }
    StartCoroutine(LoadLevelByName(SnowboardMenuHelper::Instance().KEY_PREV_SCENE, true));
}

void TutorialHandler::OnContinue()
{
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->SmoothStopInGame();
    }
    // Closing the pages is left to the controller. If there is none, the button only plays its
    // sound and stops the in-game one.
    if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance())
    {
        tutorial->CloseTutorialPages();
    }
}

void TutorialHandler::EnableImpl()
{
    BindMenuNavigation();
    // Both events share one handler that captures this object, so the tokens are kept to unbind
    // them in DisableImpl.
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_backToken = TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    BindPopupHighlight(HighlightRestore::Always);
}

void TutorialHandler::DisableImpl()
{
    // Stands before the quit test, so the popup highlight is released even when the application is
    // closing, while the remaining steps are skipped then.
    UnbindPopupHighlight();
    if (TqWorldInfo::ApplicationQuitting())
    {
        return;
    }
    UnbindMenuNavigation();
    // A nonzero value means both events are bound, since they are bound as a pair. Resetting the
    // tokens stops a repeated disable from unbinding twice.
    if (m_cancelToken.value != 0)
    {
        TqInput_Old::UnbindCancelEvent(m_cancelToken);
        TqInput_Old::UnbindDeviceBackEvent(m_backToken);
        m_cancelToken = {};
        m_backToken = {};
    }
}

void TutorialHandler::OnControllerBack(InputEvent& evt)
{
    // Marked before going back, so that other handlers which test isDirty leave this press alone.
    evt.isDirty = true;
    OnBack();
}

void TutorialHandler::OnItemSelect(InputEvent& evt)
{
    const PopUpController* popup = PopUpController::Existing();
    // The checks come before currentNav is read. An event already used, or an open popup, keeps
    // the press from reaching the pages beneath.
    if (!evt.isDirty && CanUseCaurrentNav() && !(popup && popup->IsPopupActive()))
    {
        const std::string handler = currentNav->CallBack();
        if (!handler.empty())
        {
            // The handler is called by its method name, as registered in Start: with BTN_CONTINUE
            // selected this sends OnContinue. A button without a name does nothing.
            SendMessage(handler);
        }
    }
}
