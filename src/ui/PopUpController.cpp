/*
 * Runs one shared pop-up layout for the whole game, in which one panel and one set of buttons are
 * visible at a time. GetInstance hands out the surviving component and builds the layout on
 * demand. A Show method, or TakeUserName, fills the labels, stores a target component with the
 * names of its methods, activates a panel and picks the buttons. A press or a back event then
 * reaches an On handler, which goes through Close to hide the layout, call the stored method by
 * name and raise onPopupDone. Text entry runs beside this: handlers only set a flag, and Update
 * opens and polls the keyboard.
 */
#include "ui/PopUpController.h"

#include "engine/core/Log.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "framework/TqWorldInfo.h"
#include "input/TqInput_Old.h"
#include "ui/TqTextController.h"
#include "ui/UIButtonExtention.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(PopUpController);

namespace
{

constexpr const char* POPUP_TEMPLATE = "POPUP_";

// Gives null both when no object of that name is found and when the found object lacks a T, so
// every stored reference made from it may be empty.
template <class T>
T* Part(const engine::Ref<engine::SceneObject>& aUnder, std::string_view aName)
{
    engine::SceneObject* found = Utils::FindChildByName(aUnder.Get(), aName, true);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

// Compares immediate children only, so an object of the same name nested deeper in the panel
// cannot be picked by mistake. The first child with the name settles the search: if it has no T
// the result is null, and later children with the same name are not tried.
template <class T>
T* DirectChild(const engine::Ref<engine::SceneObject>& aUnder, std::string_view aName)
{
    const engine::SceneObject* under = aUnder.Get();
    if (under == nullptr)
    {
        return nullptr;
    }
    const engine::Transform& transform = under->GetTransform();
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i)
    {
        if (transform.GetChild(i)->GetSceneObject().GetName() == aName)
        {
            return transform.GetChild(i)->GetSceneObject().template GetComponent<T>();
        }
    }
    return nullptr;
}

// A missing label is skipped, so a pop-up still opens when its layout lacks one of the texts.
void SetText(const engine::Ref<engine::KitText>& aLabel, const std::string& aText)
{
    if (engine::KitText* label = aLabel.Get())
    {
        label->SetText(aText);
    }
}

void SetHidden(const engine::Ref<engine::KitText>& aLabel, bool aHidden)
{
    if (engine::KitText* label = aLabel.Get())
    {
        label->Hide(aHidden);
    }
}

// Turns a missing button into a null object, which lets callers test one pointer instead of both
// the button and its object.
engine::SceneObject* ObjectOf(const engine::Ref<engine::KitButton>& aButton)
{
    engine::KitButton* button = aButton.Get();
    return button != nullptr ? &button->GetSceneObject() : nullptr;
}

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

} // namespace

// Handlers are reached by string: BindButtons and Wire store their names in buttons,
// RegisterNavigation stores them in navigation entries, and OnItemSelect calls them by name.
// Renaming a handler therefore means changing its entry here and each of those strings, and the
// compiler will not notice a mismatch. The function-local static is built once, on the first call.
const engine::ClassInfo& PopUpController::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<PopUpController, UIController>("PopUpController")
                                              .Method("OnDone", &PopUpController::OnDone)
                                              .Method("OnYes", &PopUpController::OnYes)
                                              .Method("OnNo", &PopUpController::OnNo)
                                              .Method("OnSmallConfirm", &PopUpController::OnSmallConfirm)
                                              .Method("OnSmallCancel", &PopUpController::OnSmallCancel)
                                              .Method("OnConfirm", &PopUpController::OnConfirm)
                                              .Method("OnCancel", &PopUpController::OnCancel)
                                              .Method("OnEditName", &PopUpController::OnEditName)
                                              .Method("HidePopup", &PopUpController::HidePopup)
                                              .Method("OnTextChange", &PopUpController::OnTextChange)
                                              .Build();
    return info;
}

// Callers must handle null: this does not create the component, it only warns when no Awake has
// registered one yet. The layout is built on the first call that finds templateGO empty, with
// CreateInstance ahead of ConfigAll because the latter searches inside the created layout.
PopUpController* PopUpController::GetInstance()
{
    PopUpController* popup = instance.Get();
    if (popup == nullptr)
    {
        engine::Log::Warning("instance is null! Try using Tq_intro");
        return nullptr;
    }
    if (!popup->templateGO)
    {
        popup->CreateInstance();
        popup->ConfigAll();
    }
    return popup;
}

// The first component to wake becomes the shared instance. A later one destroys its own scene
// object and returns before it can replace the reference, rename itself or ask to outlive scene
// loads.
void PopUpController::Awake()
{
    if (instance && instance.Get() != this)
    {
        engine::Destroy(&GetSceneObject());
        return;
    }
    instance = this;
    GetSceneObject().SetName(GetClass().FullName());
    // The instance reference is shared by all scenes, so the object behind it has to survive a
    // scene change.
    engine::DontDestroyOnLoad(&GetSceneObject());
    templateName = POPUP_TEMPLATE;
}

// A duplicate rejected by Awake is destroyed too and passes through here; the comparison keeps it
// from clearing the reference to the survivor.
void PopUpController::OnDestroy()
{
    if (instance.Get() == this)
    {
        instance = engine::Ref<PopUpController>();
    }
}

// Builds without checking for an existing layout, unlike GetInstance. RemakeTemplate clears the
// old one before it calls this.
void PopUpController::Initialize()
{
    CreateInstance();
    ConfigAll();
}

// Replaces the layout with a fresh one. The navigation list, the current entry and the pushed
// stack describe buttons of the old layout, so they are emptied before Initialize registers the
// new buttons; otherwise focus could land on destroyed objects.
void PopUpController::RemakeTemplate()
{
    if (engine::SceneObject* layout = templateGO.Get())
    {
        // Destroyed at once rather than later, so that the old layout is gone before Initialize
        // creates its successor.
        engine::DestroyImmediate(layout);
    }
    templateGO = engine::Ref<engine::SceneObject>();
    navButtonList.clear();
    currentNav = nullptr;
    m_pushedStack.clear();
    Initialize();
}

// The order matters: BindButtons searches inside the panels that Locate stores, and
// RegisterNavigation needs the buttons that BindButtons returns. Hiding comes last, so a
// configured layout stays invisible until ShowPanel activates it. Without a layout only the close
// flag is reset.
void PopUpController::ConfigAll()
{
    m_hideClose = false;
    engine::SceneObject* layout = templateGO.Get();
    if (layout == nullptr)
    {
        return;
    }
    layout->GetTransform().SetParent(&GetTransform(), false);
    Locate();
    BindButtons();
    RegisterNavigation();
    HideLayout();
}

// Finds the panels first and then searches for parts inside each one, because names such as
// BG_LAYER, BTN_CLOSE and TITLE_TEXT occur in several panels. A search from the layout root could
// return the part of a different panel.
void PopUpController::Locate()
{
    const engine::Ref<engine::SceneObject> layout = templateGO;
    auto panel = [&layout](std::string_view aName) {
        return engine::Ref<engine::SceneObject>(Utils::FindChildByName(layout.Get(), aName, true));
    };
    buttonGO = panel("BUTTONS");
    popupSmallGO = panel("POPUP_SMALL");
    popupLargeGO = panel("POPUP_LARGE");
    popupSplashGO = panel("POPUP_SPLASH");
    popupUpdateGO = panel("POPUP_UPDATE");
    popupInputGO = panel("POPUP_SINGLE_INPUT");
    popupPurchaseGO = panel("POPUP_PURCHASE");
    popupRewardGo = panel("POPUP_REWARD");
    const char* panels[][2] = {{"BUTTONS", nullptr},        {"POPUP_SMALL", nullptr},  {"POPUP_LARGE", nullptr},
                               {"POPUP_SPLASH", nullptr},   {"POPUP_UPDATE", nullptr}, {"POPUP_SINGLE_INPUT", nullptr},
                               {"POPUP_PURCHASE", nullptr}, {"POPUP_REWARD", nullptr}};
    // Reports each absent panel by name but does not stop the setup. The reference stays empty,
    // and the helpers that use it skip empty references.
    for (const auto& entry : panels)
    {
        if (Utils::FindChildByName(layout.Get(), entry[0], true) == nullptr)
        {
            engine::Log::Error("PopUpController: the layout has no \"" + std::string(entry[0]) + "\"", this);
        }
    }

    sBGLayer = Part<engine::KitButton>(popupSmallGO, "BG_LAYER");
    sCloseBtn = Part<engine::KitButton>(popupSmallGO, "BTN_CLOSE");
    smallTitleText = Part<engine::KitText>(popupSmallGO, "TITLE_TEXT");
    smallBodyText = Part<engine::KitText>(popupSmallGO, "BODY_TEXT");

    lBGLayer = Part<engine::KitButton>(popupLargeGO, "BG_LAYER");
    lCloseBtn = Part<engine::KitButton>(popupLargeGO, "BTN_CLOSE");
    largeTitleText = Part<engine::KitText>(popupLargeGO, "TITLE_TEXT");
    largePtsText = Part<engine::KitText>(popupLargeGO, "PTS_TEXT");
    largeBodyText = Part<engine::KitText>(popupLargeGO, "BODY_TEXT");
    // Only a direct child counts here, as for the input panel's title and body and the purchase
    // panel's cost.
    largeCostText = DirectChild<engine::KitText>(popupLargeGO, "COST_TEXT");

    splashBGLayer = Part<engine::KitButton>(popupSplashGO, "BG_LAYER");
    splashCloseBtn = Part<engine::KitButton>(popupSplashGO, "BTN_CLOSE");
    splashTitleText = Part<engine::KitText>(popupSplashGO, "TITLE_TEXT");
    splashBodyText = Part<engine::KitText>(popupSplashGO, "BODY_TEXT");
    tutorialTitleText = Part<engine::KitText>(popupSplashGO, "TUTORIAL_TITLE_TEXT");
    tutorialBodyText = Part<engine::KitText>(popupSplashGO, "TUTORIAL_BODY_TEXT");
    tutorialRetryBtn = Part<engine::KitButton>(popupSplashGO, "BTN_RETRY");
    tutorialContinueBtn = Part<engine::KitButton>(popupSplashGO, "BTN_CONTINUE");
    tutorialSkipBtn = Part<engine::KitButton>(popupSplashGO, "BTN_SKIP");

    updateTitleText = Part<engine::KitText>(popupUpdateGO, "TITLE_TEXT");
    updateBody1Text = Part<engine::KitText>(popupUpdateGO, "BODY_ONE_TEXT");
    updateBody2Text = Part<engine::KitText>(popupUpdateGO, "BODY_TWO_TEXT");
    updateBody3Text = Part<engine::KitText>(popupUpdateGO, "BODY_THREE_TEXT");
    updateBGLayer = Part<engine::KitButton>(popupUpdateGO, "BG_LAYER");
    updateCloseBtn = Part<engine::KitButton>(popupUpdateGO, "BTN_CLOSE");

    inputArea = Part<engine::KitButton>(popupInputGO, "INPUT_AREA");
    singleInputText = Part<engine::KitText>(popupInputGO, "INPUT_TEXT");
    inputTitleText = DirectChild<engine::KitText>(popupInputGO, "TITLE_TEXT");
    inputBodyText = DirectChild<engine::KitText>(popupInputGO, "BODY_TEXT");

    purchaseCostText = DirectChild<engine::KitText>(popupPurchaseGO, "COST_TEXT");

    rewardOfferBtn = Part<engine::KitButton>(popupRewardGo, "BTN_GET_OFFER");
    rewardExpBtn = Part<engine::KitButton>(popupRewardGo, "BTN_GET_EXP");
    rewardCloseBtn = Part<engine::KitButton>(popupRewardGo, "BTN_CLOSE");
}

// Ties the buttons with a fixed meaning to handlers on this object, and overwrites the input,
// tutorial and reward buttons that Locate found with the results of the setup call. Background
// layers and the other close buttons are absent because their action depends on the pop-up; the
// Show methods set it through Wire.
void PopUpController::BindButtons()
{
    engine::SceneObject* buttons = buttonGO.Get();
    cancelBTN = Utils::QuickButtonSetup(buttons, "BTN_CANCEL", this, "OnCancel", true);
    confirmBTN = Utils::QuickButtonSetup(buttons, "BTN_CONFIRM", this, "OnConfirm", true);
    smCancelBTN = Utils::QuickButtonSetup(buttons, "BTN_SMALL_CANCEL", this, "OnSmallCancel", true);
    smConfirmBTN = Utils::QuickButtonSetup(buttons, "BTN_SMALL_CONFIRM", this, "OnSmallConfirm", true);
    yesBTN = Utils::QuickButtonSetup(buttons, "BTN_YES", this, "OnYes", true);
    noBTN = Utils::QuickButtonSetup(buttons, "BTN_NO", this, "OnNo", true);
    inputArea = Utils::QuickButtonSetup(popupInputGO.Get(), "INPUT_AREA", this, "OnEditName", true);
    // Retry and Continue share OnConfirm, so a tutorial target receives its confirm call from
    // either button. ShowTutorialPopup decides which of the two is visible.
    tutorialRetryBtn = Utils::QuickButtonSetup(popupSplashGO.Get(), "BTN_RETRY", this, "OnConfirm", true);
    tutorialContinueBtn = Utils::QuickButtonSetup(popupSplashGO.Get(), "BTN_CONTINUE", this, "OnConfirm", true);
    tutorialSkipBtn = Utils::QuickButtonSetup(popupSplashGO.Get(), "BTN_SKIP", this, "OnCancel", true);
    // The offer button takes the yes path and the experience button the no path. ShowRewardPopup
    // stores its two method names to match, so the pairs must change together.
    rewardOfferBtn = Utils::QuickButtonSetup(popupRewardGo.Get(), "BTN_GET_OFFER", this, "OnYes", true);
    rewardExpBtn = Utils::QuickButtonSetup(popupRewardGo.Get(), "BTN_GET_EXP", this, "OnNo", true);
    rewardCloseBtn = Utils::QuickButtonSetup(popupRewardGo.Get(), "BTN_CLOSE", this, "OnDone", true);
    for (const auto& close : {sCloseBtn, lCloseBtn, splashCloseBtn})
    {
        if (engine::KitButton* button = close.Get())
        {
            button->SetTouchScale({CLOSE_TOUCH_SCALE, CLOSE_TOUCH_SCALE, 0.0f});
        }
    }
}

// Describes controller movement between buttons. The lists after the owner are its neighbours to
// the left, right, up and down, so confirmBTN leads left to cancelBTN and up to inputArea. Each
// direction is registered separately: cancelBTN needs its own entry to lead right to confirmBTN,
// and inputArea leads down to confirmBTN only.
void PopUpController::RegisterNavigation()
{
    // Wraps one button as a neighbour list. A missing button gives an empty list instead of a null
    // entry, so that direction simply has no destination.
    auto one = [](const engine::Ref<engine::KitButton>& aButton) {
        Candidates candidates;
        if (engine::SceneObject* object = ObjectOf(aButton))
        {
            candidates.emplace_back(object);
        }
        return candidates;
    };
    const Candidates none;
    const NavigationAction highlight = NavigationAction::HighLightItem;
    auto add = [&](const engine::Ref<engine::KitButton>& aOwner, Candidates aLeft, Candidates aRight, Candidates aUp,
                   Candidates aDown, OptionalName aHandler) {
        AddNavButton(ObjectOf(aOwner), std::move(aLeft), std::move(aRight), std::move(aUp), std::move(aDown),
                     std::move(aHandler), highlight, highlight);
    };
    add(confirmBTN, one(cancelBTN), none, one(inputArea), none, "OnConfirm");
    add(inputArea, none, none, none, one(confirmBTN), "OnEditName");
    add(cancelBTN, none, one(confirmBTN), one(inputArea), none, "OnCancel");
    add(smCancelBTN, none, one(smConfirmBTN), none, none, "OnSmallCancel");
    add(smConfirmBTN, one(smCancelBTN), none, none, none, "OnSmallConfirm");
    add(noBTN, none, one(yesBTN), none, none, "OnNo");
    add(yesBTN, one(noBTN), none, none, none, "OnYes");
    add(rewardExpBtn, none, one(rewardOfferBtn), one(rewardCloseBtn), none, "OnNo");
    add(rewardOfferBtn, one(rewardExpBtn), none, one(rewardCloseBtn), none, "OnYes");
    add(rewardCloseBtn, none, none, none, one(rewardOfferBtn), "OnDone");
    add(lCloseBtn, none, none, none, none, std::nullopt);
    add(splashCloseBtn, none, none, none, none, std::nullopt);
    add(updateCloseBtn, none, none, none, none, std::nullopt);
    add(tutorialContinueBtn, none, none, none, none, std::nullopt);
    add(tutorialRetryBtn, one(tutorialSkipBtn), none, none, none, std::nullopt);
    add(tutorialSkipBtn, none, one(tutorialRetryBtn), none, none, std::nullopt);
    add(sCloseBtn, none, none, none, none, std::nullopt);
}

// Only the layout root is switched off. Texts, targets and the chosen button set stay as they were
// until the next pop-up overwrites them.
void PopUpController::HideLayout()
{
    if (engine::SceneObject* layout = templateGO.Get())
    {
        layout->SetActive(false);
    }
}

// Has to run before a Show method sets its own options, since it resets m_hideClose. Without the
// reset, a pop-up opened after an uncloseable one would ignore the back event as well.
void PopUpController::Begin()
{
    m_hideClose = false;
    isActive = true;
}

// A null target is accepted; Close then hides the pop-up and calls no method.
void PopUpController::StoreTarget(engine::Component* aTarget)
{
    targetComponent = aTarget;
}

// Activates the root and then switches every panel on or off by comparing it with aPanel, so
// whatever panel was open before is closed in the same pass. An empty aPanel leaves all of them
// off. The BUTTONS object is not in the list because several panels share it; ActiveButton
// controls its contents.
void PopUpController::ShowPanel(const engine::Ref<engine::SceneObject>& aPanel)
{
    if (engine::SceneObject* layout = templateGO.Get())
    {
        layout->SetActive(true);
    }
    for (const auto& panel :
         {popupInputGO, popupSmallGO, popupLargeGO, popupSplashGO, popupPurchaseGO, popupUpdateGO, popupRewardGo})
    {
        if (engine::SceneObject* object = panel.Get())
        {
            object->SetActive(panel.Get() == aPanel.Get());
        }
    }
}

// Done makes the button call OnDone on this object, Cleared removes both target and method so that
// a tap calls nothing, and Unchanged keeps the wiring as it is. The wiring outlives the pop-up, so
// a query must clear a background that an earlier info pop-up wired to OnDone.
void PopUpController::Wire(const engine::Ref<engine::KitButton>& aButton, Wiring aWiring)
{
    engine::KitButton* button = aButton.Get();
    if (button == nullptr || aWiring == Wiring::Unchanged)
    {
        return;
    }
    button->scriptWithMethodToInvoke = aWiring == Wiring::Done ? this : nullptr;
    button->methodToInvoke = aWiring == Wiring::Done ? "OnDone" : "";
}

void PopUpController::SetShown(const engine::Ref<engine::KitButton>& aButton, bool aShown)
{
    if (engine::SceneObject* object = ObjectOf(aButton))
    {
        object->SetActive(aShown);
    }
}

// Switches off all nine buttons it manages before showing the requested ones, so nothing remains
// from the previous pop-up. For example, going from YesNo to SmallConfirm hides yesBTN and noBTN
// and then shows smCancelBTN and smConfirmBTN. Code that hides one button of a set must run after
// this call.
void PopUpController::ActiveButton(eActiveButton aSet)
{
    for (const auto& button : {cancelBTN, confirmBTN, smCancelBTN, smConfirmBTN, yesBTN, noBTN, tutorialRetryBtn,
                               tutorialContinueBtn, tutorialSkipBtn})
    {
        SetShown(button, false);
    }
    std::vector<engine::Ref<engine::KitButton>> shown;
    switch (aSet)
    {
        case eActiveButton::SmallConfirm:
            shown = {smCancelBTN, smConfirmBTN};
            break;
        case eActiveButton::NormalConfirm:
            shown = {cancelBTN, confirmBTN};
            break;
        case eActiveButton::YesNo:
            shown = {yesBTN, noBTN};
            break;
        case eActiveButton::TutorialSuccess:
            shown = {tutorialContinueBtn};
            break;
        case eActiveButton::TutorialFail:
            shown = {tutorialSkipBtn, tutorialRetryBtn};
            break;
        case eActiveButton::None:
            break;
    }
    for (const auto& button : shown)
    {
        SetShown(button, true);
        if (engine::SceneObject* object = ObjectOf(button))
        {
            object->SendMessage("SetNormal");
        }
    }
    // Remembered because OnControllerBack uses it to decide which answer a back event stands for.
    m_currentButton = aSet;
}

// Several pop-ups share the yes button, and ShowLargeYesNoPopup and ShowGetRewardPopup force their
// own text onto it. Pop-ups that want the standard caption have to set it again by key.
void PopUpController::RestoreYesCaption()
{
    if (engine::SceneObject* yes = ObjectOf(yesBTN))
    {
        // The explicit std::string fixes the type held by the std::any; any_cast matches the exact
        // type, so a character pointer would not be readable as a string.
        yes->SendMessage("SetLocalizeTextByKey", std::any(std::string(YES_CAPTION_KEY)));
    }
}

// Gives a controller user a starting button and does nothing when no controller is active. The
// Show methods call it after the panel and buttons have been switched, so the search sees the new
// pop-up and not the old one. The delayed form leaves FIND_NAV_DELAY before searching.
void PopUpController::Focus(bool aDelayed)
{
    if (!Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        return;
    }
    if (aDelayed)
    {
        Invoke("FindNextNav", FIND_NAV_DELAY);
    }
    else
    {
        FindNextNav();
    }
}

// Comes after the panel, buttons and targets are in place, so a listener finds the new pop-up
// already set up.
void PopUpController::Opened()
{
    if (onPopupOpen.Count() > 0)
    {
        onPopupOpen.Raise();
    }
}

// With hideClose set, the background is unwired, the close button is hidden and back events are
// ignored, so the pop-up is meant to stay until code replaces it or calls HidePopup.
void PopUpController::ShowInfoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                    OptionalName onDone, bool hideClose)
{
    Begin();
    SetText(smallBodyText, "\n" + txtMsg);
    SetText(smallTitleText, title);
    StoreTarget(callBackTarget);
    // A missing name becomes an empty string, which Close reads as "call nothing". Assigning it in
    // either case also removes the name left by an earlier pop-up.
    targetDone = onDone.value_or("");
    ShowPanel(popupSmallGO);
    if (hideClose)
    {
        Wire(sBGLayer, Wiring::Cleared);
    }
    SetShown(sCloseBtn, !hideClose);
    Wire(sCloseBtn, Wiring::Done);
    currentPopUp = PopupType::InfoPopup;
    ActiveButton(eActiveButton::None);
    // Set late because Begin has already cleared the flag.
    m_hideClose = hideClose;
    Focus(true);
    Opened();
}

// Uses the same panel as ShowInfoPopup, but the close button is always offered and focus is
// searched at once. With onlyClose false, a tap on the background finishes the pop-up just as the
// close button does.
void PopUpController::ShowSmallInfoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                         OptionalName onDone, bool onlyClose)
{
    Begin();
    SetText(smallBodyText, "\n" + txtMsg);
    SetText(smallTitleText, title);
    StoreTarget(callBackTarget);
    targetDone = onDone.value_or("");
    ShowPanel(popupSmallGO);
    if (!onlyClose)
    {
        Wire(sBGLayer, Wiring::Done);
    }
    SetShown(sCloseBtn, true);
    Wire(sCloseBtn, Wiring::Done);
    currentPopUp = PopupType::InfoPopup;
    ActiveButton(eActiveButton::None);
    Focus(false);
    Opened();
}

// The user has to choose: the background is unwired and the close button hidden, which leaves the
// two small buttons and the back event, which counts as cancel. The target methods are called
// without an argument here, unlike those reached through OnConfirm.
void PopUpController::ShowSmallConfirmPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                            OptionalName onConfirm, OptionalName onCancel)
{
    Begin();
    SetText(smallBodyText, "\n" + txtMsg);
    SetText(smallTitleText, title);
    StoreTarget(callBackTarget);
    targetConfirmFunc = onConfirm.value_or("");
    targetCancelFunc = onCancel.value_or("");
    ShowPanel(popupSmallGO);
    Wire(sBGLayer, Wiring::Cleared);
    SetShown(sCloseBtn, false);
    currentPopUp = PopupType::QueryPopUp;
    ActiveButton(eActiveButton::SmallConfirm);
    Focus(false);
    Opened();
}

void PopUpController::ShowSmallYesNoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                          OptionalName onYes, OptionalName onNo)
{
    Begin();
    SetText(smallBodyText, "\n" + txtMsg);
    SetText(smallTitleText, title);
    StoreTarget(callBackTarget);
    targetYesFunc = onYes.value_or("");
    targetNoFunc = onNo.value_or("");
    ShowPanel(popupSmallGO);
    Wire(sBGLayer, Wiring::Cleared);
    SetShown(sCloseBtn, false);
    currentPopUp = PopupType::QueryPopUp;
    // This set also makes a back event count as No.
    ActiveButton(eActiveButton::YesNo);
    RestoreYesCaption();
    Focus(false);
    Opened();
}

void PopUpController::ShowLargeInfoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                         OptionalName onDone, std::int64_t pts)
{
    Begin();
    SetText(largeBodyText, "\n" + txtMsg);
    SetText(largeTitleText, title);
    // The value -1 means "no points" and hides the line. Any other value is displayed, so 0
    // appears as a real score followed by the localized unit.
    if (pts == -1)
    {
        SetHidden(largePtsText, true);
    }
    else
    {
        // Unhides explicitly because an earlier call with -1 may have left the label hidden.
        SetHidden(largePtsText, false);
        SetText(largePtsText, Utils::FormatN0(pts) + " " + Localized("leaderboards_pts"));
    }
    SetHidden(largeCostText, true);
    StoreTarget(callBackTarget);
    targetDone = onDone.value_or("");
    ShowPanel(popupLargeGO);
    Wire(lBGLayer, Wiring::Done);
    SetShown(lCloseBtn, true);
    Wire(lCloseBtn, Wiring::Done);
    currentPopUp = PopupType::InfoPopup;
    ActiveButton(eActiveButton::None);
    Focus(false);
    Opened();
}

// The splash panel holds two pairs of title and body labels, and isTutorial selects the pair to
// fill. All four hidden flags are set on each call because the previous use of the panel may have
// left the other pair visible.
void PopUpController::ShowInfoSplashscreenPopup(std::string txtMsg, std::string title,
                                                engine::Component* callBackTarget, OptionalName onDone,
                                                std::int64_t /*pts*/, bool isTutorial)
{
    Begin();
    SetText(isTutorial ? tutorialBodyText : splashBodyText, txtMsg);
    SetText(isTutorial ? tutorialTitleText : splashTitleText, title);
    SetHidden(tutorialBodyText, !isTutorial);
    SetHidden(tutorialTitleText, !isTutorial);
    SetHidden(splashBodyText, isTutorial);
    SetHidden(splashTitleText, isTutorial);
    StoreTarget(callBackTarget);
    targetDone = onDone.value_or("");
    ShowPanel(popupSplashGO);
    Wire(splashBGLayer, Wiring::Done);
    SetShown(splashCloseBtn, true);
    if (engine::KitButton* close = splashCloseBtn.Get())
    {
        close->Hide(false);
    }
    Wire(splashCloseBtn, Wiring::Done);
    currentPopUp = PopupType::InfoPopup;
    ActiveButton(eActiveButton::None);
    SetShown(tutorialRetryBtn, false);
    SetShown(tutorialContinueBtn, false);
    Focus(false);
    Opened();
}

// All three body labels are written every time, so an empty message blanks its label instead of
// leaving text from the previous update.
void PopUpController::ShowContentUpdatePopup(std::string txtMsg1, std::string txtMsg2, std::string txtMsg3,
                                             std::string title, engine::Component* callBackTarget, OptionalName onDone,
                                             std::int64_t /*pts*/)
{
    Begin();
    SetText(updateBody1Text, txtMsg1);
    SetText(updateBody2Text, txtMsg2);
    SetText(updateBody3Text, txtMsg3);
    SetText(updateTitleText, title);
    StoreTarget(callBackTarget);
    targetDone = onDone.value_or("");
    ShowPanel(popupUpdateGO);
    Wire(updateBGLayer, Wiring::Done);
    SetShown(updateCloseBtn, true);
    Wire(updateCloseBtn, Wiring::Done);
    currentPopUp = PopupType::InfoPopup;
    ActiveButton(eActiveButton::None);
    Focus(false);
    Opened();
}

void PopUpController::ShowRewardPopup(engine::Component* callBackTarget, OptionalName onGetExp, OptionalName onSeeOffer)
{
    Begin();
    StoreTarget(callBackTarget);
    targetYesFunc = onSeeOffer.value_or("");
    targetNoFunc = onGetExp.value_or("");
    // The operation takes no done name; an earlier popup's must not reach this target.
    targetDone.clear();
    ShowPanel(popupRewardGo);
    currentPopUp = PopupType::QueryPopUp;
    // The shared buttons stay off because this panel brings its own. The None set sends a back
    // event to OnDone, and with targetDone empty that closes the pop-up without calling the
    // target.
    ActiveButton(eActiveButton::None);
    Focus(false);
    Opened();
}

// Success offers Continue alone, while failure offers Skip and Retry. A back event follows the
// same split: it is ignored after a success and counts as Skip after a failure.
void PopUpController::ShowTutorialPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                        OptionalName onConfirm, OptionalName onCancel, bool isSuccess,
                                        std::int64_t /*pts*/)
{
    Begin();
    SetText(tutorialBodyText, txtMsg);
    SetText(tutorialTitleText, title);
    SetHidden(tutorialBodyText, false);
    SetHidden(tutorialTitleText, false);
    SetHidden(splashBodyText, true);
    SetHidden(splashTitleText, true);
    StoreTarget(callBackTarget);
    targetConfirmFunc = onConfirm.value_or("");
    targetCancelFunc = onCancel.value_or("");
    ShowPanel(popupSplashGO);
    Wire(splashBGLayer, Wiring::Cleared);
    SetShown(splashCloseBtn, false);
    currentPopUp = PopupType::InfoPopup;
    ActiveButton(isSuccess ? eActiveButton::TutorialSuccess : eActiveButton::TutorialFail);
    Focus(false);
    Opened();
}

// The large panel as the query popups fill it; each sets its cost line, targets and
// buttons itself.
void PopUpController::ShowLargeQuery(const std::string& aText, const std::string& aTitle,
                                     engine::Component* aCallBackTarget)
{
    SetText(largeBodyText, "\n" + aText);
    SetText(largeTitleText, aTitle);
    // Blanked rather than hidden, so points from an earlier ShowLargeInfoPopup do not show. That
    // method sets the hidden flag itself each time and is not affected.
    SetText(largePtsText, "");
    StoreTarget(aCallBackTarget);
    ShowPanel(popupLargeGO);
    Wire(lBGLayer, Wiring::Cleared);
    SetShown(lCloseBtn, false);
    currentPopUp = PopupType::QueryPopUp;
}

void PopUpController::ShowLargeConfirmPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                            OptionalName onConfirm, OptionalName onCancel)
{
    Begin();
    // A cost line an earlier popup showed does not belong to a confirmation.
    SetHidden(largeCostText, true);
    targetConfirmFunc = onConfirm.value_or("");
    targetCancelFunc = onCancel.value_or("");
    ShowLargeQuery(txtMsg, title, callBackTarget);
    ActiveButton(eActiveButton::NormalConfirm);
    Focus(false);
    Opened();
}

// The cost line is shown or hidden on each call because other large pop-ups change the same label.
// When shown, the localized text serves as the pattern into which the formatted price is inserted;
// otherwise price is only logged.
void PopUpController::ShowLargeYesNoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                          OptionalName onYes, OptionalName onNo, bool showPrice, int price)
{
    Begin();
    engine::Log::Info(std::string(showPrice ? "True" : "False") + " price: " + std::to_string(price), this);
    SetHidden(largeCostText, !showPrice);
    if (showPrice)
    {
        SetText(largeCostText, engine::TextFormat::Format(Localized("popup_cost_text"), Utils::FormatN0(price)));
    }
    targetYesFunc = onYes.value_or("");
    targetNoFunc = onNo.value_or("");
    ShowLargeQuery(txtMsg, title, callBackTarget);
    ActiveButton(eActiveButton::YesNo);
    if (engine::SceneObject* yes = ObjectOf(yesBTN))
    {
        yes->SendMessage("SetTextByForce", std::any(Localized("popup_btn_yes")));
    }
    Focus(false);
    Opened();
}

// Differs from ShowLargeYesNoPopup in that it never shows a cost and puts the video reward text on
// the shared yes button.
void PopUpController::ShowGetRewardPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                         OptionalName onYes, OptionalName onNo)
{
    Begin();
    SetHidden(largeCostText, true);
    targetYesFunc = onYes.value_or("");
    targetNoFunc = onNo.value_or("");
    ShowLargeQuery(txtMsg, title, callBackTarget);
    ActiveButton(eActiveButton::YesNo);
    if (engine::SceneObject* yes = ObjectOf(yesBTN))
    {
        yes->SendMessage("SetTextByForce", std::any(Localized("reward_menu_button_video_desc")));
    }
    Focus(false);
    Opened();
}

void PopUpController::ShowPurchaseMoney(engine::Component* callBackTarget, OptionalName onYes, OptionalName onNo,
                                        int price)
{
    Begin();
    SetText(purchaseCostText, engine::TextFormat::Format(Localized("popup_cost_text"), Utils::FormatN0(price)));
    StoreTarget(callBackTarget);
    targetYesFunc = onYes.value_or("");
    targetNoFunc = onNo.value_or("");
    ShowPanel(popupPurchaseGO);
    currentPopUp = PopupType::QueryPopUp;
    ActiveButton(eActiveButton::YesNo);
    RestoreYesCaption();
    // Sent after the new text is set and after ShowPanel has activated the panel that holds the
    // label.
    if (engine::KitText* cost = purchaseCostText.Get())
    {
        cost->GetSceneObject().SendMessage("SpriteTextUpdateText");
    }
    Focus(false);
    Opened();
}

// The text passed in is the starting value: it becomes textInput, is shown in the field, may be
// replaced through the keyboard, and is handed to yesCallBack by OnConfirm. openNativeKeyboard
// only raises a flag; the keyboard itself opens in the next Update.
void PopUpController::TakeUserName(std::string txtMsg, engine::Component* callBackTarget, OptionalName yesCallBack,
                                   OptionalName cancelCallBack, bool hideCancel, bool isEmail, std::string titleKey,
                                   std::string bodyKey, bool openNativeKeyboard)
{
    engine::Log::Info("TakeUserName --->>>>>", this);
    isActive = true;
    textInput = std::move(txtMsg);
    engine::Log::Info(std::string("TakeUserName") + (openNativeKeyboard ? "True" : "False"), this);
    openKeyBoard = openNativeKeyboard;
    SetText(singleInputText, textInput);
    m_hideClose = false;
    targetConfirmFunc = yesCallBack.value_or("");
    targetCancelFunc = cancelCallBack.value_or("");
    StoreTarget(callBackTarget);
    currentPopUp = PopupType::InputPopup;
    ShowPanel(popupInputGO);
    ActiveButton(eActiveButton::NormalConfirm);
    // Must follow ActiveButton, which has just switched the cancel button on. Only the button
    // disappears: a back event still runs OnCancel and calls cancelCallBack.
    if (hideCancel)
    {
        SetShown(cancelBTN, false);
    }
    // For an e-mail address the fixed keys win, and titleKey and bodyKey are ignored.
    SetText(inputTitleText, Localized(isEmail ? "profile_email_info" : titleKey));
    if (engine::KitText* title = inputTitleText.Get())
    {
        if (auto* fitted = title->GetComponent<TqTextController>())
        {
            fitted->UpdateText();
        }
    }
    SetText(inputBodyText, Localized(isEmail ? "profile_email_desc" : bodyKey));
    Focus(true);
    Opened();
    // KeyboardStep applies this limit to text typed on the keyboard; the starting value is not
    // shortened.
    maxTextLength = isEmail ? SnowboardConst::MAX_PLAYER_EMAIL_LENGTH : SnowboardConst::MAX_PLAYER_NAME_LENGTH;
}

// Common end of every answer. The pop-up is marked inactive and hidden before the target is
// called, so the target may open another pop-up from its callback; hiding afterwards would remove
// that new one. onPopupDone is raised last, even when there was no target or method name, so its
// listeners run after the target has reacted.
void PopUpController::Close(const std::string& aName, const std::any* aArgument)
{
    isActive = false;
    PlaySoundById(CLICK_SOUND);
    HideLayout();
    if (engine::Component* target = targetComponent.Get(); target != nullptr && !aName.empty())
    {
        engine::CallMethod(*target, aName, aArgument);
    }
    onPopupDone.Raise();
}

// This and the next handlers differ only in the stored name they pass to Close. The name was fixed
// when the pop-up opened, so the button itself knows nothing about the target.
void PopUpController::OnDone()
{
    Close(targetDone, nullptr);
}

void PopUpController::OnYes()
{
    Close(targetYesFunc, nullptr);
}

void PopUpController::OnNo()
{
    Close(targetNoFunc, nullptr);
}

void PopUpController::OnSmallConfirm()
{
    Close(targetConfirmFunc, nullptr);
}

void PopUpController::OnSmallCancel()
{
    Close(targetCancelFunc, nullptr);
}

void PopUpController::OnConfirm()
{
    // The entry can be an e-mail address: its length is logged, not its text.
    engine::Log::Info(
        "OnConfirm -->>> (" + std::to_string(engine::TextEncoding::Utf16Length(textInput)) + " characters)", this);
    // A separate copy, so a callback that opens a new entry and changes textInput does not alter
    // the argument it was given. The large confirmation and the tutorial share this handler, so
    // their confirm methods receive the current textInput too.
    const std::any argument = textInput;
    Close(targetConfirmFunc, &argument);
    // Runs after the callback. If that callback has requested a new keyboard entry, the request
    // survives, because openKeyBoard is not touched here and the next Update acts on it.
    EndKeyboardEntry();
}

void PopUpController::OnCancel()
{
    engine::Log::Info("OnCancel -->>>", this);
    Close(targetCancelFunc, nullptr);
    EndKeyboardEntry();
}

// Opening is left to KeyboardStep, so a tap on the field and a request from TakeUserName take the
// same path.
void PopUpController::OnEditName()
{
    openKeyBoard = true;
}

// Takes the pop-up away without an answer: no click sound, no call to the target and no
// onPopupDone.
void PopUpController::HidePopup()
{
    HideLayout();
    isActive = false;
    m_hideClose = false;
}

// Writes to the small panel's body only, and uses the text as given, without the leading newline
// that the Show methods add.
void PopUpController::UpdateInfoText(std::string bodyText)
{
    if (isActive)
    {
        SetText(smallBodyText, bodyText);
    }
}

// Moves the input panel and the buttons together so they stay aligned. The height is absolute, 0
// for MoveDown and MOVED_UP_HEIGHT otherwise, so repeated calls do not add up; x and z are kept.
// The new state is recorded only when both objects exist, so a request made before the layout is
// built does not block a later one.
void PopUpController::MoveButtons(eMovePopupState aMovePopupState)
{
    engine::SceneObject* input = popupInputGO.Get();
    engine::SceneObject* buttons = buttonGO.Get();
    if (input == nullptr || buttons == nullptr || aMovePopupState == movePopupState)
    {
        return;
    }
    movePopupState = aMovePopupState;
    const float height = aMovePopupState == eMovePopupState::MoveDown ? 0.0f : MOVED_UP_HEIGHT;
    for (engine::SceneObject* object : {input, buttons})
    {
        engine::Vector3 position = object->GetTransform().GetPosition();
        position.y = height;
        object->GetTransform().SetPosition(position);
    }
}

void PopUpController::Update()
{
    KeyboardStep();
}

// Called on each Update, first to serve a pending request and then to check whether the user has
// finished typing.
void PopUpController::KeyboardStep()
{
    if (openKeyBoard)
    {
        // Cleared before opening, so one request opens one keyboard and not one per frame.
        openKeyBoard = false;
        // Upper case is for display only; textInput keeps the case that was typed, and that is
        // what the target receives.
        SetText(singleInputText, engine::TextCase::ToUpperInvariant(textInput));
        keyboard = engine::TouchScreenKeyboard::Open(textInput, engine::TouchScreenKeyboardType::ASCIICapable, false,
                                                     false, false, false);
        m_isKeyboardActive = true;
    }
    // The active flag makes the result count once: the keyboard may report done on later frames
    // too, and the text must not be processed again.
    if (keyboard != nullptr && keyboard->IsDone() && m_isKeyboardActive)
    {
        m_isKeyboardActive = false;
        std::string typed;
        // Removes spaces everywhere, not just at the ends. The byte for a space never occurs
        // inside a multi-byte UTF-8 character, so testing single bytes cannot split one.
        for (char c : keyboard->Text())
        {
            if (c != ' ')
            {
                typed += c;
            }
        }
        // The limit applies after the spaces are gone and counts UTF-16 units, not bytes. With a
        // limit of 5, "ab cd ef" first becomes "abcdef" and then "abcde". A negative limit is
        // raised to 0, since converting it to size_t would give a huge number.
        textInput =
            engine::TextEncoding::Utf16Substring(typed, 0, static_cast<std::size_t>(std::max(0, maxTextLength)));
        SetText(singleInputText, engine::TextCase::ToUpperInvariant(textInput));
    }
}

// Also reached from pop-ups that never opened a keyboard, hence the null check. The flag must be
// reset because navigation, selection and back events are ignored while it is set, and dropping
// the keyboard stops KeyboardStep from taking late text.
void PopUpController::EndKeyboardEntry()
{
    if (keyboard != nullptr)
    {
        keyboard->SetActive(false);
    }
    keyboard = nullptr;
    m_isKeyboardActive = false;
}

// The cancel button and the device's back key share one handler. Both tokens are kept because
// DisableImpl needs them to unbind.
void PopUpController::EnableImpl()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    BindMenuNavigation();
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_deviceBackToken =
        TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
}

void PopUpController::DisableImpl()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    // A token value of 0 means nothing is bound, either because EnableImpl has not run or because
    // this method has already reset the tokens, so a repeated disable does nothing. During
    // shutdown the unbinding is skipped altogether.
    if (Tq_GameplayFramework::TqWorldInfo::ApplicationQuitting() || m_cancelToken.value == 0)
    {
        return;
    }
    UnbindMenuNavigation();
    TqInput_Old::UnbindCancelEvent(m_cancelToken);
    TqInput_Old::UnbindDeviceBackEvent(m_deviceBackToken);
    m_cancelToken = {};
    m_deviceBackToken = {};
}

// The base class reacts only while the kit manager is not blocking input. Exists is tested first
// so that Instance is not called without a manager.
void PopUpController::OnGamePadOpen()
{
    if (!engine::KitManager::Exists() || !engine::KitManager::Instance().BlocksInput())
    {
        UIController::OnGamePadOpen();
    }
}

void PopUpController::MoveTo(Navigation direction)
{
    MoveFocus(direction);
}

void PopUpController::OnChangeNavigation(Navigation direction, InputEvent& /*evt*/)
{
    const bool blocked = engine::KitManager::Exists() && engine::KitManager::Instance().BlocksInput();
    if (!isActive || blocked || m_isKeyboardActive)
    {
        return;
    }
    // When the focused button can no longer be used, for instance after another pop-up has opened,
    // the press only finds a new one. The direction itself is dropped, so movement starts with the
    // next press.
    if (!CanUseCaurrentNav())
    {
        FindNextNav();
        return;
    }
    MoveTo(direction);
}

// Controller counterpart of tapping the focused button. The check of the current entry also
// protects the use of currentNav below.
void PopUpController::OnItemSelect(InputEvent& evt)
{
    const bool blocked = engine::KitManager::Exists() && engine::KitManager::Instance().BlocksInput();
    if (!CanUseCaurrentNav() || !isActive || blocked || m_isKeyboardActive)
    {
        return;
    }
    evt.isDirty = true;
    // Held as a copy, because the handler may open another pop-up or rebuild the layout and so
    // change currentNav while it runs.
    const std::string handler = currentNav->CallBack();
    engine::Log::Info(handler, this);
    if (!handler.empty())
    {
        engine::CallMethod(*this, handler, nullptr);
    }
}

// Turns a back event into the mildest answer the visible buttons offer: cancel, no or done.
void PopUpController::OnControllerBack(InputEvent& evt)
{
    const bool blocked = engine::KitManager::Exists() && engine::KitManager::Instance().BlocksInput();
    if (!isActive || blocked || m_isKeyboardActive)
    {
        return;
    }
    // Marked before the m_hideClose test, so a pop-up that refuses to close still marks the event.
    evt.isDirty = true;
    if (m_hideClose)
    {
        return;
    }
    switch (m_currentButton)
    {
        case eActiveButton::SmallConfirm:
            OnSmallCancel();
            break;
        case eActiveButton::NormalConfirm:
        case eActiveButton::TutorialFail:
            OnCancel();
            break;
        case eActiveButton::YesNo:
            OnNo();
            break;
        case eActiveButton::TutorialSuccess:
            break;
        // Covers the info pop-ups, where back equals the close button, and the reward pop-up,
        // whose buttons are not part of any set.
        case eActiveButton::None:
            OnDone();
            break;
    }
}
