/*
 * Declares the screen through which other code shows messages, questions and text entry, together
 * with the enums that describe its state. A caller fetches the screen, then calls one Show
 * operation with the texts, a target component and the names of the methods to call back. Target
 * and names wait in fields until a button handler runs, so there is room for one set of callbacks
 * at a time. The isActive flag is shared state: navigation reads it here, and the daily reward
 * code reads it before announcing anything.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"

#include "ui/UIController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
// Forward declarations are enough because this header names these types only through Ref and
// pointers, which spares its includers the kit headers.
class KitButton;
class KitText;
class TouchScreenKeyboard;
} // namespace engine

// The empty state is the last value, not zero. A value-initialised PopupType would read as
// InfoPopup, so currentPopUp has to start at NoPopUp explicitly.
enum class PopupType
{
    InfoPopup = 0,
    InputPopup = 1,
    QueryPopUp = 2,
    NoPopUp = 3,
};
// The macro takes the enumerators a second time, written out by hand. A value added to the enum
// has to be added here as well, or the registered names fall out of step with it.
ENGINE_ENUM(PopupType, "PopupType", InfoPopup, InputPopup, QueryPopUp, NoPopUp)

enum class eActiveButton
{
    SmallConfirm = 0,
    NormalConfirm = 1,
    YesNo = 2,
    TutorialSuccess = 3,
    TutorialFail = 4,
    // None is 5 here but 0 in eMovePopupState, so the two cannot be tested for emptiness in the
    // same way. A zeroed eActiveButton means SmallConfirm.
    None = 5,
};
ENGINE_ENUM(eActiveButton, "eActiveButton", SmallConfirm, NormalConfirm, YesNo, TutorialSuccess, TutorialFail, None)

enum class eMovePopupState
{
    None = 0,
    MoveUp = 1,
    MoveDown = 2,
};
ENGINE_ENUM(eMovePopupState, "eMovePopupState", None, MoveUp, MoveDown)

// The one popup screen: made by the intro scene, kept across scene loads. Each Show
// operation fills one panel, shows one button set and remembers the target and its
// callback names; a button hides the popup, calls the target by name and raises
// onPopupDone. While a popup shows it consumes the ok and back events it handles.
class PopUpController : public UIController
{
    ENGINE_CLASS(PopUpController)

public:
    using OptionalName = std::optional<std::string>;

    static constexpr float CLOSE_TOUCH_SCALE = 2.0f;
    static constexpr float MOVED_UP_HEIGHT = 2.5f;
    static constexpr int CLICK_SOUND = 1;
    // The yes button's own caption, put back where another popup forced a different one.
    static constexpr const char* YES_CAPTION_KEY = "popup_btn_yes";

    // The popup screen with its layout built, or null with a warning.
    static PopUpController* GetInstance();
    // The popup screen as it is (no layout built, no warning).
    static PopUpController* Existing() { return instance.Get(); }

    // Both events are static, so a listener can subscribe before any popup screen exists, and a
    // subscription belongs to the class rather than to one instance.
    static inline engine::Event<> onPopupOpen;
    static inline engine::Event<> onPopupDone;

    void Awake() override;
    // The empty override keeps any Start of the base class from running for this screen. Setup
    // belongs in Awake or Initialize.
    void Start() override {}
    void Update() override;
    void OnDestroy() override;

    void ShowInfoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget, OptionalName onDone,
                       bool hideClose);
    // The target may be null and onDone absent when nobody needs to hear about the close: the
    // purchase credit calls it that way, while the daily reward passes a target, a method name and
    // onlyClose as true.
    void ShowSmallInfoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                            OptionalName onDone, bool onlyClose);
    void ShowSmallConfirmPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                               OptionalName onConfirm, OptionalName onCancel);
    void ShowSmallYesNoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                             OptionalName onYes, OptionalName onNo);
    void ShowLargeInfoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                            OptionalName onDone, std::int64_t pts);
    void ShowInfoSplashscreenPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                                   OptionalName onDone, std::int64_t pts, bool isTutorial);
    void ShowContentUpdatePopup(std::string txtMsg1, std::string txtMsg2, std::string txtMsg3, std::string title,
                                engine::Component* callBackTarget, OptionalName onDone, std::int64_t pts);
    void ShowRewardPopup(engine::Component* callBackTarget, OptionalName onGetExp, OptionalName onSeeOffer);
    void ShowTutorialPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                           OptionalName onConfirm, OptionalName onCancel, bool isSuccess, std::int64_t pts);
    void ShowLargeConfirmPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                               OptionalName onConfirm, OptionalName onCancel);
    void ShowLargeYesNoPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                             OptionalName onYes, OptionalName onNo, bool showPrice, int price);
    void ShowGetRewardPopup(std::string txtMsg, std::string title, engine::Component* callBackTarget,
                            OptionalName onYes, OptionalName onNo);
    void ShowPurchaseMoney(engine::Component* callBackTarget, OptionalName onYes, OptionalName onNo, int price);
    void TakeUserName(std::string txtMsg, engine::Component* callBackTarget, OptionalName yesCallBack,
                      OptionalName cancelCallBack, bool hideCancel, bool isEmail, std::string titleKey,
                      std::string bodyKey, bool openNativeKeyboard);

    void OnDone();
    void OnYes();
    void OnNo();
    void OnSmallConfirm();
    void OnSmallCancel();
    void OnConfirm();
    void OnCancel();
    void OnEditName();

    void HidePopup();
    void UpdateInfoText(std::string bodyText);
    // Sets the flag and nothing else: no panel is shown, no target is stored and onPopupOpen is
    // not raised. From then on IsPopupActive and CanBeActiveNav return true, and the daily reward
    // announcement is held back.
    void MakePopupActive() { isActive = true; }
    bool IsPopupActive() const { return isActive; }
    bool IsKeyboardActive() const { return m_isKeyboardActive; }
    // Receives the complete new text rather than an edit to the old one, and moves it into the
    // field. The limit in maxTextLength is not applied at this point.
    void OnTextChange(std::string text) { textInput = std::move(text); }
    void MoveButtons(eMovePopupState aMovePopupState);
    void RemakeTemplate();
    void Initialize();

    // It binds before the screens of later scenes, so it sees ok and back first.
    void EnableImpl() override;
    void DisableImpl() override;
    // Navigation follows the popup's own flag, so a hidden popup screen that stays loaded does not
    // compete with the scene's screens for input.
    bool CanBeActiveNav() const override { return isActive; }
    void OnGamePadOpen() override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnItemSelect(InputEvent& evt) override;
    void OnControllerBack(InputEvent& evt);

    // Public and read directly by other code as well as through IsPopupActive, so a change to its
    // meaning reaches beyond this class.
    bool isActive = false;
    // The callback names are plain strings while the Show operations take optionals. Once stored
    // here, an absent name and an empty one look the same.
    std::string targetDone;
    std::string targetYesFunc;
    std::string targetNoFunc;
    std::string targetConfirmFunc;
    std::string targetCancelFunc;
    // The popup screen outlives scene loads but its target may not, so the target is kept through
    // a Ref and looked up with Get() when needed, not as a bare pointer.
    engine::Ref<engine::Component> targetComponent;
    PopupType currentPopUp = PopupType::NoPopUp;
    eActiveButton m_currentButton = eActiveButton::None;
    engine::Ref<engine::SceneObject> buttonGO;
    engine::Ref<engine::SceneObject> popupSmallGO;
    engine::Ref<engine::SceneObject> popupLargeGO;
    engine::Ref<engine::SceneObject> popupSplashGO;
    engine::Ref<engine::SceneObject> popupUpdateGO;
    engine::Ref<engine::SceneObject> popupInputGO;
    engine::Ref<engine::SceneObject> popupPurchaseGO;
    engine::Ref<engine::SceneObject> popupRewardGo;
    engine::Ref<engine::KitText> largeCostText;
    engine::Ref<engine::KitText> purchaseCostText;
    engine::Ref<engine::KitButton> cancelBTN;
    engine::Ref<engine::KitButton> confirmBTN;
    engine::Ref<engine::KitButton> smCancelBTN;
    engine::Ref<engine::KitButton> smConfirmBTN;
    engine::Ref<engine::KitButton> yesBTN;
    engine::Ref<engine::KitButton> noBTN;
    engine::Ref<engine::KitButton> inputArea;
    engine::Ref<engine::KitText> singleInputText;
    engine::Ref<engine::KitButton> lBGLayer;
    engine::Ref<engine::KitButton> splashBGLayer;
    engine::Ref<engine::KitButton> updateBGLayer;
    engine::Ref<engine::KitButton> sBGLayer;
    engine::Ref<engine::KitButton> lCloseBtn;
    engine::Ref<engine::KitButton> splashCloseBtn;
    engine::Ref<engine::KitButton> updateCloseBtn;
    engine::Ref<engine::KitButton> sCloseBtn;
    engine::Ref<engine::KitButton> tutorialRetryBtn;
    engine::Ref<engine::KitButton> tutorialContinueBtn;
    engine::Ref<engine::KitButton> tutorialSkipBtn;
    engine::Ref<engine::KitText> largeTitleText;
    engine::Ref<engine::KitText> largePtsText;
    engine::Ref<engine::KitText> largeBodyText;
    engine::Ref<engine::KitText> splashTitleText;
    engine::Ref<engine::KitText> splashBodyText;
    engine::Ref<engine::KitText> tutorialTitleText;
    engine::Ref<engine::KitText> tutorialBodyText;
    engine::Ref<engine::KitText> updateTitleText;
    engine::Ref<engine::KitText> updateBody1Text;
    engine::Ref<engine::KitText> updateBody2Text;
    engine::Ref<engine::KitText> updateBody3Text;
    engine::Ref<engine::KitText> smallTitleText;
    engine::Ref<engine::KitText> smallBodyText;
    engine::Ref<engine::KitText> inputTitleText;
    engine::Ref<engine::KitText> inputBodyText;
    engine::Ref<engine::KitButton> rewardOfferBtn;
    engine::Ref<engine::KitButton> rewardExpBtn;
    engine::Ref<engine::KitButton> rewardCloseBtn;
    bool m_hideClose = false;
    // The starting text, which stands until OnTextChange replaces it.
    std::string textInput = "NAME";
    int maxTextLength = 0;
    bool openKeyBoard = false;
    eMovePopupState movePopupState = eMovePopupState::None;
    // Unlike the Ref members this is a bare pointer. It does not turn null by itself when the
    // keyboard goes away, so whatever ends the entry has to clear it.
    engine::TouchScreenKeyboard* keyboard = nullptr;
    bool m_isKeyboardActive = false;

private:
    // Passed to Wire along with the button it applies to. Three values are needed because a bool
    // could not tell clearing a button from leaving it as it is.
    enum class Wiring
    {
        Done,
        Cleared,
        Unchanged,
    };

    void ConfigAll();
    void Locate();
    void BindButtons();
    void RegisterNavigation();
    void Begin();
    void StoreTarget(engine::Component* aTarget);
    void ShowPanel(const engine::Ref<engine::SceneObject>& aPanel);
    void ShowLargeQuery(const std::string& aText, const std::string& aTitle, engine::Component* aCallBackTarget);
    void Wire(const engine::Ref<engine::KitButton>& aButton, Wiring aWiring);
    void SetShown(const engine::Ref<engine::KitButton>& aButton, bool aShown);
    void ActiveButton(eActiveButton aSet);
    void RestoreYesCaption();
    void Focus(bool aDelayed);
    void Opened();
    void HideLayout();
    // The argument is a pointer so that null can stand for no argument at all, which stays
    // distinct from passing an std::any that is empty.
    void Close(const std::string& aName, const std::any* aArgument);
    void KeyboardStep();
    void EndKeyboardEntry();
    void MoveTo(Navigation direction);

    // Read by Existing() without side effects. Code that may run before the screen has been made
    // tests Existing() first and calls GetInstance() after that, which avoids the warning.
    static inline engine::Ref<PopUpController> instance;

    engine::EventToken m_cancelToken{};
    engine::EventToken m_deviceBackToken{};
};
