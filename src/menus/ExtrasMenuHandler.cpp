/*
 * Drives a screen with a soundtrack page and a credits page, of which one is shown at a time.
 * Start binds the controls, records how a controller moves between them and opens the page named
 * by the static currentState; after that SelectTab is the path for changing page. Because
 * currentState outlives the screen object, the way the player leaves decides which page greets the
 * next visit. A logo press stores its link in m_selectedURL and asks for confirmation, and
 * OnOpenURL picks the link up when the popup calls back.
 */
#include "menus/ExtrasMenuHandler.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardMenuHelper.h"
#include "framework/TqWorldInfo.h"
#include "menus/MenuSettings.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

#include <cmath>

ENGINE_REGISTER_CLASS(ExtrasMenuHandler);

using Tq_SnowboardGame::LegacyInput::TqInput_Old;

namespace
{
constexpr const char* SWIPE_LISTENER = "OnTabSwipe";
} // namespace

// Bind, AddNav and the confirmation popup name these handlers as text, so the registered spelling
// has to match the one used there.
const engine::ClassInfo& ExtrasMenuHandler::StaticClass()
{
    using H = ExtrasMenuHandler;
    static const engine::ClassInfo info = engine::ClassBuilder<H, MenuScreen>("ExtrasMenuHandler")
                                              .Method("OnContinue", &H::OnContinue)
                                              .Method("OnBuyPts", &H::OnBuyPts)
                                              .Method("OnSoundOption", &H::OnSoundOption)
                                              .Method("OnCreditOption", &H::OnCreditOption)
                                              .Method("OnLogo1", &H::OnLogo1)
                                              .Method("OnLogo2", &H::OnLogo2)
                                              .Method("OnLogo3", &H::OnLogo3)
                                              .Method("OnLogo4", &H::OnLogo4)
                                              .Method("OnLogo5", &H::OnLogo5)
                                              .Method("OnLogo6", &H::OnLogo6)
                                              .Method("OnLogo7", &H::OnLogo7)
                                              .Method("OnOpenURL", &H::OnOpenURL)
                                              .Method("ShowPartnerSettings", &H::ShowPartnerSettings)
                                              .Build();
    return info;
}

// Hands out a reference into the shared SnowboardMenuHelper, so what is written through it remains
// after this screen has gone.
ExtrasMenuHandlerHelper& ExtrasMenuHandler::CachedHelper()
{
    return SnowboardMenuHelper::Instance().extrasMenuHandlerHelper;
}

void ExtrasMenuHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    templateName = PREFIX;
    UIController::Awake();
}

void ExtrasMenuHandler::Start()
{
    MenuScreen::Start();
    buttonsGO = Child("BUTTONS");
    creditsGO = Child("CREDITS");
    soundGO = Child("SOUND");
    titleGO = Child("TITLE_TEXT");
    if (soundGO)
    {
        // Saved before the slide-in further down overwrites the position, since this value is the
        // target of that movement.
        soundGOdefaultPos = soundGO->GetTransform().GetLocalPosition();
    }
    ConfigProfileHeader();
    engine::SceneObject* buttons = buttonsGO.Get();
    Bind(buttons, "BTN_BACK", "OnContinue", WIDE_TOUCH);
    Bind(buttons, "BTN_BUY_PTS", "OnBuyPts", WIDE_TOUCH);
    Bind(buttons, "CREDITS_BTN", "OnCreditOption");
    Bind(buttons, "SOUND_BTN", "OnSoundOption");
    soundBTN = Child("SOUND_BTN", buttons, true);
    creditSettingsBTN = Child("CREDITS_BTN", buttons, true);
    // Both tab buttons start hidden, though they stay bound and keep their navigation records.
    for (engine::SceneObject* tab : {soundBTN.Get(), creditSettingsBTN.Get()})
    {
        if (tab != nullptr)
        {
            tab->SetActive(false);
        }
    }
    engine::SceneObject* sound = soundGO.Get();
    const auto logo = [this, sound](int aNumber) { return Child(std::to_string(aNumber) + "_LOGO", sound, true); };
    for (int number = 1; number <= LOGO_COUNT; ++number)
    {
        // Builds the object and handler names from one number: 3 ties "3_LOGO" to "OnLogo3".
        // Raising LOGO_COUNT therefore also calls for another OnLogo method and its registration.
        Bind(sound, std::to_string(number) + "_LOGO", "OnLogo" + std::to_string(number));
    }
    engine::SceneObject* back = Child("BTN_BACK", buttons, true);
    engine::SceneObject* buyPts = Child("BTN_BUY_PTS", buttons, true);
    engine::SceneObject* soundTab = soundBTN.Get();
    engine::SceneObject* creditsTab = creditSettingsBTN.Get();
    AddNav(back, {}, {buyPts}, {logo(5), creditsTab, soundTab}, {}, "OnContinue");
    AddNav(soundTab, {}, {creditsTab}, {}, {logo(1), buyPts, back}, "OnSoundOption");
    AddNav(creditsTab, {soundTab}, {}, {}, {logo(1), buyPts, back}, "OnCreditOption");
    AddNav(buyPts, {back}, {}, {logo(7), creditsTab, soundTab}, {}, "OnBuyPts");
    // On Google TV the logos get no navigation records of their own, while their bindings above
    // remain.
    if (!TqEtcetera::IsGoogleTV())
    {
        AddNav(logo(1), {logo(2)}, {}, {soundTab}, {logo(4)}, "OnLogo1");
        AddNav(logo(2), {back}, {logo(3)}, {logo(1)}, {logo(5)}, "OnLogo2");
        AddNav(logo(3), {logo(2)}, {logo(4)}, {logo(1)}, {logo(6)}, "OnLogo3");
        AddNav(logo(4), {logo(3)}, {}, {logo(1)}, {logo(7)}, "OnLogo4");
        AddNav(logo(5), {back}, {logo(6)}, {logo(2)}, {back}, "OnLogo5");
        AddNav(logo(6), {logo(5)}, {logo(7)}, {logo(3)}, {back}, "OnLogo6");
        AddNav(logo(7), {logo(6)}, {}, {logo(4)}, {buyPts, back}, "OnLogo7");
    }
    if (sound != nullptr)
    {
        // Starts from the resting x and z at y = 20, so the page moves vertically and settles
        // where the layout put it.
        engine::Vector3 start = soundGOdefaultPos;
        start.y = SLIDE_START_HEIGHT;
        sound->GetTransform().SetLocalPosition(start);
        engine::Tween::MoveTo(*sound, soundGOdefaultPos, SIMULATION_TIME, engine::EaseType::Spring);
    }
    // Credits are still selected here if the player left through OnBuyPts, which keeps
    // currentState. OnContinue leaves NotDefined behind, which falls to the other branch and opens
    // the soundtrack. The pages are shown directly because SelectTab skips the page change when
    // the state is already the requested one, and so would show nothing new here.
    if (currentState == ExtrasMenuState::CreditPage)
    {
        SetToggle(soundTab, TOGGLE_OFF);
        SetToggle(creditsTab, TOGGLE_ON);
        ShowCreditSettings();
    }
    else
    {
        currentState = ExtrasMenuState::SoundTab;
        SetToggle(soundTab, TOGGLE_ON);
        SetToggle(creditsTab, TOGGLE_OFF);
        ShowGameSound();
    }
    if (TqInput_Old::AnyActiveController())
    {
        // The first focus is looked for after a delay instead of during Start, when the page and
        // its controls have only just been set up.
        Invoke("FindNextNav", FIRST_FOCUS_DELAY);
    }
    FitForTV({}, {});
}

// Sets the title and the visibility of both pages in one go, so a switch cannot leave the previous
// page on. Parts absent from the layout are skipped. It does not touch currentState or the tab
// toggles; callers keep those in step.
void ExtrasMenuHandler::ShowPages(const char* aTitleKey, bool aSound, bool aCredits)
{
    if (titleGO)
    {
        SetLabel(titleGO.Get(), Text(aTitleKey));
    }
    for (auto [page, shown] : {std::pair{creditsGO.Get(), aCredits}, std::pair{soundGO.Get(), aSound}})
    {
        if (page != nullptr)
        {
            page->SetActive(shown);
        }
    }
}

void ExtrasMenuHandler::ShowGameSound()
{
    ShowPages("soundtrack_main_gamemusic_title", true, false);
}

void ExtrasMenuHandler::ShowCreditSettings()
{
    ShowPages("game_options_credits_title", false, true);
}

// Hides both pages and changes the title alone.
void ExtrasMenuHandler::ShowPartnerSettings()
{
    ShowPages("game_options_partners_title", false, false);
}

void ExtrasMenuHandler::SetArrowCallBack(engine::SceneObject* go, const std::string& leftCallBack,
                                         const std::string& rightCallBack)
{
    if (go == nullptr)
    {
        return;
    }
    Bind(go, "LEFT", leftCallBack);
    Bind(go, "RIGHT", rightCallBack);
    engine::SceneObject* tab = Child("TAB", go, true);
    auto* button = tab != nullptr ? tab->GetComponent<engine::KitButton>() : nullptr;
    if (button == nullptr)
    {
        return;
    }
    // Removing the listener under the same owner and name first lets a second call replace the
    // callbacks instead of stacking another swipe on top.
    button->RemoveInputDelegate(this, SWIPE_LISTENER);
    button->AddInputDelegate(
        {this, SWIPE_LISTENER, [this, leftCallBack, rightCallBack](engine::KitPointerEvent& aPointer) {
             // A long swipe mostly ends off the button it began on.
             if (aPointer.evt != engine::KitPointerKind::RELEASE && aPointer.evt != engine::KitPointerKind::RELEASE_OFF)
             {
                 return;
             }
             // Positive means the finger ended to the right of where it began: from x = 400 to x =
             // 150 dx is -250, which sends rightCallBack if 250 exceeds LONG_SWIPE_DX. A shorter
             // movement sends nothing.
             const float dx = aPointer.devicePos.x - aPointer.origPos.x;
             if (std::abs(dx) > SnowboardConst::LONG_SWIPE_DX)
             {
                 SendMessage(dx < 0.0f ? rightCallBack : leftCallBack);
             }
         }});
}

void ExtrasMenuHandler::EnableImpl()
{
    MenuScreen::EnableImpl();
    m_padUpdate.Bind(*this);
}

void ExtrasMenuHandler::DisableImpl()
{
    MenuScreen::DisableImpl();
    // The pad binding made in EnableImpl is undone here, except while the application is quitting,
    // when it is left alone.
    if (!Tq_GameplayFramework::TqWorldInfo::ApplicationQuitting())
    {
        m_padUpdate.Unbind();
    }
}

// Puts both toggles right on every call, but plays the sound and swaps the page just when the
// state differs. Pressing the tab that is already open thus restores its pressed look without a
// sound.
void ExtrasMenuHandler::SelectTab(ExtrasMenuState aState, engine::SceneObject* aTab)
{
    m_selectedTab = aTab;
    SetToggle(soundBTN.Get(), aState == ExtrasMenuState::SoundTab ? TOGGLE_ON : TOGGLE_OFF);
    SetToggle(creditSettingsBTN.Get(), aState == ExtrasMenuState::CreditPage ? TOGGLE_ON : TOGGLE_OFF);
    if (aState != currentState)
    {
        Sound(UISound::CHANGE_SELECTION_SOUND);
        if (aState == ExtrasMenuState::CreditPage)
        {
            ShowCreditSettings();
        }
        else
        {
            ShowGameSound();
        }
    }
    // Stored last, because the test above needs the old state to recognise a change.
    currentState = aState;
}

void ExtrasMenuHandler::OnSoundOption()
{
    SelectTab(ExtrasMenuState::SoundTab, soundBTN.Get());
}

void ExtrasMenuHandler::OnCreditOption()
{
    SelectTab(ExtrasMenuState::CreditPage, creditSettingsBTN.Get());
}

void ExtrasMenuHandler::OnLogo(int aNumber)
{
    const MenuSettings* settings = MenuSettings::Instance();
    // Logos count from 1 and the lists from 0, so logo 7 reads entry 6. A number of 0 would become
    // -1 and wrap to a huge unsigned value, which the size tests reject along with numbers that
    // are too high.
    const auto index = static_cast<std::size_t>(aNumber - 1);
    // Names and links are separate lists that belong together by index, so both have to reach far
    // enough before either is read.
    const bool known =
        settings != nullptr && index < settings->artistNames.size() && index < settings->artistLinks.size();
    if (!known)
    {
        engine::Log::Warning("ExtrasMenuHandler: no soundtrack entry " + std::to_string(aNumber), this);
        return;
    }
    Utils::LogEventWithParameter("Extras_ArtistLinkClicked", "ArtistLinkClicked", settings->artistNames[index]);
    Sound(UISound::CLICK_SOUND);
    // Kept in a member because the answer comes later, through OnOpenURL, which takes no argument.
    // With no popup controller the link is stored but not opened.
    m_selectedURL = settings->artistLinks[index];
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallConfirmPopup(Text("popup_open_url_text"), Text("popup_confirm_title"), this,
                                     std::string("OnOpenURL"), std::nullopt);
    }
}

void ExtrasMenuHandler::OnOpenURL()
{
    // An artist entry with an empty link gets the popup but opens nothing.
    if (!m_selectedURL.empty())
    {
        TqApplication::OpenURL(m_selectedURL);
    }
}

void ExtrasMenuHandler::OnBuyPts()
{
    Sound(UISound::CLICK_SOUND);
    // Notes the open page as a number for the shared helper: 0 for the soundtrack, 1 for the
    // credits. currentState itself is kept, so a later Start can return to the same page.
    CachedHelper().SKATEBOARD_ROOM_STATE = static_cast<int>(currentState);
    SwitchTo(SnowboardConst::SKATE_SHOP);
}

void ExtrasMenuHandler::OnContinue()
{
    // Forgets the open page, so the next visit begins with the soundtrack.
    currentState = ExtrasMenuState::NotDefined;
    Sound(UISound::CONTINUE_SOUND);
    SwitchTo(SnowboardConst::MAIN_MENU);
}

// In the NotDefined state neither tab counts as current.
bool ExtrasMenuHandler::IsCurrentExtrasStateTab(const engine::SceneObject* tabGO) const
{
    return (currentState == ExtrasMenuState::SoundTab && tabGO == soundBTN.Get()) ||
           (currentState == ExtrasMenuState::CreditPage && tabGO == creditSettingsBTN.Get());
}

bool ExtrasMenuHandler::IsTab(const engine::SceneObject* aObject) const
{
    return aObject == soundBTN.Get() || aObject == creditSettingsBTN.Get();
}

// Moves the focus itself instead of passing the event to the base method, so that entering the tab
// row lands on the open page's tab. The event is neither read nor marked as handled.
void ExtrasMenuHandler::OnChangeNavigation(Navigation direction, InputEvent& /*evt*/)
{
    if (!CanUseCaurrentNav() || !CanBeActiveNav() || navButtonList.empty())
    {
        return;
    }
    engine::SceneObject* current = currentNav->owner.Get();
    UIButtonNavigation* next = GetNavigationObject(current, direction);
    if (next == nullptr)
    {
        engine::Log::Info("OnChangeNavigation -> " + DirectionName(direction) + " no Nav!" + current->GetName(), this);
        return;
    }
    // The old highlight is dropped after a neighbour has been found; with nowhere to go, the
    // current control keeps its focus look.
    SetUIControlState(current, false);
    // Recognises a tab by its handler name, compared in lower case, and not by the object.
    const auto isTab = [](const UIButtonNavigation* aRecord) {
        const std::string handler = engine::TextCase::ToLowerInvariant(aRecord->CallBack());
        return handler.find("oncreditoption") != std::string::npos ||
               handler.find("onsoundoption") != std::string::npos;
    };
    // Applies when coming from outside the tab row. With the credits open, a move from a logo
    // towards the sound tab is redirected to the credits tab; a move between the tabs themselves
    // is left as it is. If the open tab has no record, the original neighbour stands.
    if (isTab(next) && !isTab(currentNav))
    {
        engine::SceneObject* tab =
            currentState == ExtrasMenuState::CreditPage ? creditSettingsBTN.Get() : soundBTN.Get();
        if (UIButtonNavigation* record = GetNavigationObject(tab))
        {
            next = record;
        }
    }
    currentNav = next;
    // A control with a KitToggle becomes the current one without the highlight call, because its
    // look already carries the on or off state set by SetToggle.
    if (next->owner->GetComponent<engine::KitToggle>() == nullptr)
    {
        SetUIControlState(next->owner.Get(), true);
    }
}
