#include "shop/CharacterRoomHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/math/Rect.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/Tween.h"

#include "content/KEYS.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqCameraToCameraTransform.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqEtcetera.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "rider/SnowboardBoardDresser.h"
#include "rules/SnowboardAchievementController.h"
#include "shop/SnowboardUICharacterDresser.h"
#include "ui/PopUpController.h"
#include "ui/UIOverscan.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <any>
#include <initializer_list>
#include <optional>

ENGINE_REGISTER_CLASS(CharacterRoomHandler);

using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;
using State = CharacterRoomHandler::LockerRoomState;

namespace
{

constexpr engine::Vector3 ARROW_TOUCH_SCALE{2.5f, 2.0f, 1.0f};
constexpr engine::Vector3 BUY_POINTS_TOUCH_SCALE{2.0f, 1.5f, 1.0f};
constexpr int UI_POPUP_LAYER = 1;
constexpr const char* UI_LAYER_NAME = "UI";
// In front of the popup, which the tips put over the room.
constexpr float ABOVE_POPUP_Z = -18.0f;
constexpr const char* GLOW = "GLOW";
constexpr const char* NORMAL = "NORMAL";
constexpr const char* TUTORIAL_GAME = "SnowboardTutorialGame";
constexpr const char* TUTORIAL_SCENE = "tutorial";
constexpr const char* TUTORIAL_LOW_RES_SCENE = "tutorial_LOWRES";

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

engine::SceneObject* ObjectOf(const engine::Component* aComponent)
{
    return aComponent != nullptr ? &aComponent->GetSceneObject() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& aObject, bool aActive)
{
    if (aObject)
    {
        aObject->SetActive(aActive);
    }
}

template <class T>
void SetActive(const engine::Ref<T>& aComponent, bool aActive)
{
    if (aComponent)
    {
        aComponent->GetSceneObject().SetActive(aActive);
    }
}

void SetLayer(engine::SceneObject* aObject, int aLayer)
{
    if (aObject != nullptr)
    {
        aObject->SetLayer(aLayer);
    }
}

engine::SceneObject* ChildOf(engine::SceneObject* aParent, const char* aName)
{
    return aParent != nullptr ? Utils::FindChildByName(aParent, aName, true) : nullptr;
}

// Puts the button, and the children named, on the popup's layer in front of it; returns
// where it stood.
engine::Vector3 LiftAbovePopup(engine::SceneObject& aButton, std::initializer_list<const char*> aChildren)
{
    engine::Transform& transform = aButton.GetTransform();
    const engine::Vector3 old = transform.GetLocalPosition();
    aButton.SetLayer(UI_POPUP_LAYER);
    for (const char* child : aChildren)
    {
        SetLayer(ChildOf(&aButton, child), UI_POPUP_LAYER);
    }
    transform.SetLocalPosition({old.x, old.y, ABOVE_POPUP_Z});
    return old;
}

// Back on the screen's layer and where it stood, when it was lifted.
void PutBack(engine::SceneObject* aButton, std::initializer_list<const char*> aChildren,
             std::optional<engine::Vector3>& aOldPos)
{
    if (aButton == nullptr || !aOldPos)
    {
        return;
    }
    const int layer = engine::SceneObject::NameToLayer(UI_LAYER_NAME);
    aButton->SetLayer(layer);
    for (const char* child : aChildren)
    {
        SetLayer(ChildOf(aButton, child), layer);
    }
    aButton->GetTransform().SetLocalPosition(*aOldPos);
    aOldPos.reset();
}

} // namespace

const engine::ClassInfo& CharacterRoomHandler::StaticClass()
{
    using Self = CharacterRoomHandler;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, UIController>("CharacterRoomHandler")
                                              .Field("CharacterUIOffset", &Self::CharacterUIOffset)
                                              .Field("BoardUIOffset", &Self::BoardUIOffset)
                                              .Field("characterDresser", &Self::characterDresser)
                                              .Field("uiBoardDresser", &Self::uiBoardDresser)
                                              .Method("OnCharacter", &Self::OnCharacter)
                                              .Method("OnOutfit", &Self::OnOutfit)
                                              .Method("OnBoard", &Self::OnBoard)
                                              .Method("OnUpgrade", &Self::OnUpgrade)
                                              .Method("OnBack", &Self::OnBack)
                                              .Method("OnContinue", &Self::OnContinue)
                                              .Method("OnLeftArrow", &Self::OnLeftArrow)
                                              .Method("OnRightArrow", &Self::OnRightArrow)
                                              .Method("OnGoofyStance", &Self::OnGoofyStance)
                                              .Method("OnRegularStance", &Self::OnRegularStance)
                                              .Method("OnBuyPoint", &Self::OnBuyPoint)
                                              .Method("OnMoreExp", &Self::OnMoreExp)
                                              .Method("OnSpeedUpgrade", &Self::OnSpeedUpgrade)
                                              .Method("OnSpinUpgrade", &Self::OnSpinUpgrade)
                                              .Method("OnOllieUpgrade", &Self::OnOllieUpgrade)
                                              .Method("OnBalanceUpgrade", &Self::OnBalanceUpgrade)
                                              .Method("OnUpgradeConfirm", &Self::OnUpgradeConfirm)
                                              .Method("OnUpgradeBack", &Self::OnUpgradeBack)
                                              .Method("OnUnlockCharacter", &Self::OnUnlockCharacter)
                                              .Method("UnlockCharacter", &Self::UnlockCharacter)
                                              .Method("OnOutFitUnlock", &Self::OnOutFitUnlock)
                                              .Method("UnlockOutfit", &Self::UnlockOutfit)
                                              .Method("OnPurchase", &Self::OnPurchase)
                                              .Method("OnPurchaseConfirm", &Self::OnPurchaseConfirm)
                                              .Method("OnUnlockBoard", &Self::OnUnlockBoard)
                                              .Method("ResumeBoardSpin", &Self::ResumeBoardSpin)
                                              .Method("PlayerSelectionSlideIn", &Self::PlayerSelectionSlideIn)
                                              .Method("PlayerUpgradeSlideIn", &Self::PlayerUpgradeSlideIn)
                                              .Method("PlayerOutfitSlideIn", &Self::PlayerOutfitSlideIn)
                                              .Method("BoardSelectionSlideIn", &Self::BoardSelectionSlideIn)
                                              .Method("CommonPanelSlideIn", &Self::CommonPanelSlideIn)
                                              .Method("CharacterSlideIn", &Self::CharacterSlideIn)
                                              .Method("UnLockInput", &Self::UnLockInput)
                                              .Method("PlayUniqueAnimation", &Self::PlayUniqueAnimation)
                                              .Method("CheckCharacterPopup", &Self::CheckCharacterPopup)
                                              .Method("OnCharacterUpgradeTip", &Self::OnCharacterUpgradeTip)
                                              .Method("OnCharacterTipDone", &Self::OnCharacterTipDone)
                                              .Method("OnGoToTutorial", &Self::OnGoToTutorial)
                                              .Method("OnAmazonMobile", &Self::OnAmazonMobile)
                                              .Method("GoToAmazon", &Self::GoToAmazon)
                                              .Method("SyncPosition", &Self::SyncPosition)
                                              .Method("SyncPanelInfo", &Self::SyncPanelInfo)
                                              .Method("ConfigProfile", &Self::ConfigProfile)
                                              .Method("UpdateProfileExp", &Self::UpdateProfileExp)
                                              .Method("HidePTSDeduction", &Self::HidePTSDeduction)
                                              .Method("HideCashGain", &Self::HideCashGain)
                                              .Method("CheckAchievementUnlock", &Self::CheckAchievementUnlock)
                                              .Method("OnGoToShopYes", &Self::OnGoToShopYes)
                                              .Method("OnGoToShopNo", &Self::OnGoToShopNo)
                                              .Method("OnWatchVideo", &Self::OnWatchVideo)
                                              .Method("OnShowOfferWall", &Self::OnShowOfferWall)
                                              .Method("ClearVideoInputLock", &Self::ClearVideoInputLock)
                                              .Build();
    return info;
}

CharacterRoomHandlerHelper& CharacterRoomHandler::CachedHelper()
{
    return SnowboardMenuHelper::Instance().characterRoomHandlerHelper;
}

void CharacterRoomHandler::ForceBoardState()
{
    CachedHelper().LOCKER_ROOM_STATE = static_cast<int>(State::BoardSelection);
}

void CharacterRoomHandler::ResetPrevRecord()
{
    CachedHelper().LOCKER_ROOM_STATE = static_cast<int>(State::PlayerSelection);
}

bool CharacterRoomHandler::StateHasCharacterModel(LockerRoomState state)
{
    return state != State::BoardSelection;
}

SnowboardPlayerInfo* CharacterRoomHandler::mainPlayerInfo() const
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    return world != nullptr ? dynamic_cast<SnowboardPlayerInfo*>(world->GetMainPlayer()) : nullptr;
}

SnowboardPlayerProfile* CharacterRoomHandler::Profile() const
{
    SnowboardPlayerInfo* player = mainPlayerInfo();
    return player != nullptr ? player->GetSnowboardProfile() : nullptr;
}

engine::SceneObject* CharacterRoomHandler::Child(const char* aName) const
{
    return Utils::FindChildByName(templateGO.Get(), aName, true);
}

// Set-up.

void CharacterRoomHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    templateName = LAYOUT_PREFIX;
    UIController::Awake();
}

void CharacterRoomHandler::AdaptElementsForTV()
{
    using Tq_GameplayFramework::Support::eOverscanAxis;
    MoveInsideOverscan("BUTTONS/BTN_LEFT_ARROW", eOverscanAxis::X);
    MoveGroupInsideOverscan({"BUTTONS/CHARACTER_BTN", "BUTTONS/OUTFIT_BTN", "BUTTONS/BOARDS_BTN"},
                            {"BUTTONS/BOARDS_BTN"}, eOverscanAxis::XY);
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void CharacterRoomHandler::Start()
{
    UIController::Start();
    if (!templateGO)
    {
        engine::Log::Error("CharacterRoomHandler: the room's layout did not load; the room stays empty");
        return;
    }
    SnowboardPlayerProfile* profile = Profile();
    if (profile == nullptr)
    {
        engine::Log::Error("CharacterRoomHandler: there is no main player with a saved profile");
        return;
    }
    m_characterHolder = engine::SceneObject::Find("CharacterHolder");
    upgradeAdon = {};
    profileGO = Child("PROFILE_INFO");
    buttonsGO = Child("BUTTONS");
    charUpgrade = Child("CHAR_UPGRADE");
    charSelection = Child("CHAR_SELECTION");
    upgradePanel = Child("UPGRADE_PANEL");
    commonPanelGO = Child("PANEL_COMMON");
    outfitGO = Child("OUTFIT");
    boardGO = Child("UPGRADE_BOARD");
    skateBackgroundGO = Child("BG_IMAGE");
    SetBoardStatsActive(false);

    ConfigProfile();
    ConfigCommon();
    ConfigCommonPanel();
    ConfigButtons();
    ConfigSelection();
    ConfigUpgrade();
    ConfigOutfit();
    ConfigBoard();
    SetDefaultPos();
    LockInput();

    CharacterRoomHandlerHelper& helper = CachedHelper();
    lastState = static_cast<State>(std::clamp(helper.LOCKER_ROOM_STATE, 0, 3));
    helper.LOCKER_ROOM_STATE = static_cast<int>(State::PlayerSelection);
    if (lastState == State::BoardSelection)
    {
        SetActive(m_characterHolder, false);
        SetActive(goofyStanceBTN, false);
        SetActive(regularStanceBTN, false);
    }
    else if (skateBackgroundGO)
    {
        if (auto* renderer = skateBackgroundGO->GetComponent<engine::Renderer>())
        {
            renderer->GetMaterial()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    SyncSlideIn(lastState, 0.0f);

    if (!helper.LockerRoomPreviewCharacterID.empty())
    {
        characterID = helper.LockerRoomPreviewCharacterID;
        boardID = helper.LastBoardID;
        characterOutFitIndex = helper.LOCKER_PREVIEW_OUTFIT;
        helper.LockerRoomPreviewCharacterID.clear();
        helper.LastBoardID.clear();
        helper.LOCKER_PREVIEW_OUTFIT = 0;
    }
    else
    {
        characterID = profile->GetCurrentCharacterID();
        boardID = profile->GetCurrentBoardID();
    }
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider == nullptr || !rider->IsUnlocked())
    {
        characterID.clear();
    }
    if (UIOverscan::DeviceHasOverscan())
    {
        AdaptElementsForTV();
    }
    rider = CurrentCharacterDefinition();
    isLocked = rider == nullptr || !rider->IsUnlocked();
    SyncToggleButtons();
    if (lastState == State::PlayerUpgrade)
    {
        SyncWithCharacter(false);
    }
    isInitialized = true;
    EnqueuePopup([this] { CheckCharacterPopup(); });
    EnqueuePopup([this] { CheckPendingReward(); });
    NextPopup();
}

void CharacterRoomHandler::ConfigCommon()
{
    lockPadGO = Child("LOCK_PAD");
    if (engine::SceneObject* title = Utils::FindChildByName(Child("BG_LAYER"), "TITLE_TEXT", true))
    {
        titleText = title->GetComponent<engine::KitText>();
    }
    if (lockPadGO && lockPadGO->GetLayer() != UI_POPUP_LAYER)
    {
        engine::Log::Warning("Lock pad is not ui_popup layer! It will render behind the character... patching...");
        lockPadGO->SetLayer(UI_POPUP_LAYER);
    }
}

void CharacterRoomHandler::ConfigCommonPanel()
{
    auto label = [this](const char* aName) -> engine::KitText* {
        engine::SceneObject* found = Utils::FindChildByName(commonPanelGO.Get(), aName, true);
        return found != nullptr ? found->GetComponent<engine::KitText>() : nullptr;
    };
    m_costText = label("COST_TEXT");
    m_subtitleText = label("TITLE_TEXT");
    m_ownedGO = Utils::FindChildByName(commonPanelGO.Get(), "OWNED_TEXT", true);
}

void CharacterRoomHandler::ConfigButtons()
{
    engine::SceneObject* buttons = buttonsGO.Get();
    Utils::QuickButtonSetup(buttons, "BTN_BACK", this, "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE, false);
    continueBTN = Utils::QuickButtonSetup(buttons, "BTN_CONTINUE", this, "OnContinue",
                                          SnowboardConst::BACK_CONTINUE_BUTTON_SCALE, false);
    purchaseBTN = Utils::QuickButtonSetup(buttons, "BTN_PURCHASE", this, "OnUnlockCharacter",
                                          SnowboardConst::PURCHASE_BUTTON_SCALE, true);
    auto toggle = [this, buttons](const char* aName, const char* aMethod) -> engine::KitToggle* {
        return dynamic_cast<engine::KitToggle*>(Utils::QuickButtonSetup(buttons, aName, this, aMethod, false));
    };
    characterBTN = toggle("CHARACTER_BTN", "OnCharacter");
    outfitBTN = toggle("OUTFIT_BTN", "OnOutfit");
    boardBTN = toggle("BOARDS_BTN", "OnBoard");
    leftArrowBTN = Utils::QuickButtonSetup(buttons, "BTN_LEFT_ARROW", this, "OnLeftArrow", ARROW_TOUCH_SCALE, false);
    rightArrowBTN = Utils::QuickButtonSetup(buttons, "BTN_RIGHT_ARROW", this, "OnRightArrow", ARROW_TOUCH_SCALE, false);
    goofyStanceBTN = Utils::QuickButtonSetup(buttons, "BTN_STANCE_GOOFY", this, "OnGoofyStance", false);
    regularStanceBTN = Utils::QuickButtonSetup(buttons, "BTN_STANCE_REGULAR", this, "OnRegularStance", false);
    buyPtsBTN = Utils::QuickButtonSetup(buttons, "BTN_BUY_PTS", this, "OnBuyPoint", BUY_POINTS_TOUCH_SCALE, true);
    SetActive(buyPtsBTN, true);
    // The offer stays hidden: the shop is the room's way to more experience.
    if (engine::KitButton* offer = Utils::QuickButtonSetup(buttons, "BTN_OFFER", this, "OnMoreExp", true))
    {
        offer->GetSceneObject().SetActive(false);
    }
    AddNavigation();
    SyncStanceState();
}

void CharacterRoomHandler::AddNavigation()
{
    auto find = [this](const char* aName) { return Child(aName); };
    auto list = [&find](std::initializer_list<const char*> aNames) {
        Candidates candidates;
        for (const char* name : aNames)
        {
            if (engine::SceneObject* found = find(name))
            {
                candidates.push_back(found);
            }
        }
        return candidates;
    };
    struct Record
    {
        const char* item;
        std::initializer_list<const char*> left, right, up, down;
        const char* callback;
    };
    const Record records[] = {
        {"CONFIRM", {"CANCEL"}, {}, {"BTN_SPIN"}, {}, "OnUpgradeConfirm"},
        {"CANCEL", {}, {"CONFIRM"}, {"BTN_OLLIE"}, {}, "OnUpgradeBack"},
        {"BTN_SPIN", {"BTN_OLLIE"}, {}, {"BTN_BALANCE"}, {"CONFIRM"}, "OnSpinUpgrade"},
        {"BTN_OLLIE", {}, {"BTN_SPIN"}, {"BTN_SPEED"}, {"CANCEL"}, "OnOllieUpgrade"},
        {"BTN_BALANCE", {"BTN_SPEED"}, {}, {}, {"BTN_SPIN"}, "OnBalanceUpgrade"},
        {"BTN_SPEED", {}, {"BTN_BALANCE"}, {}, {"BTN_OLLIE"}, "OnSpeedUpgrade"},
        {"BTN_CONTINUE", {"BTN_BUY_PTS", "BTN_BACK"}, {}, {"BTN_UPGRADE", "BTN_RIGHT_ARROW"}, {}, "OnContinue"},
        {"BTN_PURCHASE", {"BTN_BUY_PTS", "BTN_BACK"}, {}, {"BTN_UPGRADE", "BTN_RIGHT_ARROW"}, {}, nullptr},
        {"BTN_BUY_PTS",
         {"BTN_OFFER", "BTN_BACK"},
         {"BTN_CONTINUE", "BTN_PURCHASE"},
         {"BTN_UPGRADE", "BTN_RIGHT_ARROW"},
         {},
         "OnBuyPoint"},
        {"BTN_BACK",
         {},
         {"BTN_BUY_PTS", "BTN_PURCHASE", "BTN_CONTINUE"},
         {"BTN_STANCE_GOOFY", "BTN_STANCE_REGULAR", "BTN_LEFT_ARROW"},
         {},
         "OnBack"},
        {"BTN_UPGRADE",
         {"BTN_RIGHT_ARROW"},
         {},
         {"CHARACTER_BTN", "OUTFIT_BTN", "BOARDS_BTN"},
         {"BTN_CONTINUE"},
         "OnUpgrade"},
        {"BTN_LEFT_ARROW",
         {},
         {"BTN_RIGHT_ARROW"},
         {"CHARACTER_BTN", "OUTFIT_BTN", "BOARDS_BTN"},
         {"BTN_STANCE_GOOFY", "BTN_STANCE_REGULAR", "BTN_BACK"},
         "OnLeftArrow"},
        {"BTN_RIGHT_ARROW",
         {"BTN_LEFT_ARROW"},
         {"BTN_UPGRADE", "CANCEL"},
         {"CHARACTER_BTN", "OUTFIT_BTN", "BOARDS_BTN"},
         {"BTN_OFFER", "BTN_BUY_PTS", "BTN_PURCHASE", "BTN_CONTINUE"},
         "OnRightArrow"},
        {"BTN_STANCE_GOOFY", {}, {"BTN_OFFER", "BTN_RIGHT_ARROW"}, {"BTN_LEFT_ARROW"}, {"BTN_BACK"}, "OnGoofyStance"},
        {"BTN_STANCE_REGULAR",
         {},
         {"BTN_OFFER", "BTN_RIGHT_ARROW"},
         {"BTN_LEFT_ARROW"},
         {"BTN_BACK"},
         "OnRegularStance"},
        {"CHARACTER_BTN", {"BTN_LEFT_ARROW"}, {"OUTFIT_BTN"}, {}, {"BTN_RIGHT_ARROW"}, "OnCharacter"},
        {"OUTFIT_BTN", {"CHARACTER_BTN"}, {"BOARDS_BTN"}, {}, {"BTN_RIGHT_ARROW"}, "OnOutfit"},
        {"BOARDS_BTN", {"OUTFIT_BTN"}, {}, {}, {"BTN_RIGHT_ARROW"}, "OnBoard"},
        {"BTN_OFFER",
         {"BTN_STANCE_GOOFY", "BTN_STANCE_REGULAR", "BTN_BACK"},
         {"BTN_BUY_PTS"},
         {"BTN_RIGHT_ARROW"},
         {"BTN_BUY_PTS"},
         "OnMoreExp"},
    };
    for (const Record& record : records)
    {
        if (engine::SceneObject* owner = find(record.item))
        {
            std::optional<std::string> callback;
            if (record.callback != nullptr)
            {
                callback = record.callback;
            }
            AddNavButton(owner, list(record.left), list(record.right), list(record.up), list(record.down), callback,
                         NavigationAction::HighLightItem, NavigationAction::DoNathing);
        }
    }
}

void CharacterRoomHandler::SetDefaultPos()
{
    auto local = [](const engine::Ref<engine::SceneObject>& aObject) {
        return aObject ? aObject->GetTransform().GetLocalPosition() : engine::Vector3();
    };
    charSelectionDefaultPos = local(charSelection);
    outfitGOdefaultPos = local(outfitGO);
    charUpgradeDefaultPos = local(charUpgrade);
    boardUICompoGOdefaultPos = local(boardUICompoGO);
}

// States.

void CharacterRoomHandler::SetBoardStatsActive(bool aActive)
{
    for (const StatView& view : STAT_VIEWS)
    {
        engine::SceneObject* stat = Utils::FindChildByName(upgradePanel.Get(), view.panelChild, true);
        if (engine::SceneObject* label = Utils::FindChildByName(stat, "BOARD_TEXT", true))
        {
            label->SetActive(aActive);
        }
    }
}

void CharacterRoomHandler::SlideOut(engine::SceneObject* aPanel)
{
    if (aPanel != nullptr)
    {
        engine::Vector3 target = aPanel->GetTransform().GetLocalPosition();
        target.x = xOffSet;
        engine::Tween::MoveTo(*aPanel, target, simulationTime, engine::EaseType::Linear);
    }
}

void CharacterRoomHandler::SlideIn(engine::SceneObject* aPanel, engine::Vector3 aDefault)
{
    if (aPanel != nullptr)
    {
        engine::Vector3 position = aPanel->GetTransform().GetLocalPosition();
        position.x = xOffSet;
        aPanel->GetTransform().SetLocalPosition(position);
        position.x = aDefault.x;
        engine::Tween::MoveTo(*aPanel, position, simulationTime, engine::EaseType::Linear);
    }
}

void CharacterRoomHandler::SyncSlideOut(LockerRoomState next)
{
    if (next == lockerState)
    {
        return;
    }
    const bool toUpgrade = next == State::PlayerUpgrade;
    if (lockerState != State::BoardSelection && next == State::BoardSelection)
    {
        CharacterSlideOut();
        SetActive(goofyStanceBTN, false);
        SetActive(regularStanceBTN, false);
    }
    if (!toUpgrade)
    {
        PlaySoundById(static_cast<int>(UISound::CHANGE_SELECTION_SOUND));
    }
    switch (lockerState)
    {
        case State::PlayerSelection:
            SlideOut(charSelection.Get());
            break;
        case State::PlayerUpgrade:
            SlideOut(charUpgrade.Get());
            slidingOutFromUpgrade = true;
            break;
        case State::OutfitSelection:
            SlideOut(outfitGO.Get());
            break;
        case State::BoardSelection:
            SetBoardStatsActive(false);
            SetActive(boardProductGO, false);
            SlideOut(boardUICompoGO.Get());
            break;
        default:
            engine::Log::Error("Invalid state : " + std::to_string(static_cast<int>(lockerState)));
            break;
    }
    LockInput();
    SlideOut(commonPanelGO.Get());
    SyncSlideIn(next, -1.0f);
}

void CharacterRoomHandler::SyncSlideIn(LockerRoomState state, float time)
{
    const float delay = time < 0.0f ? simulationTime : time;
    static constexpr const char* SLIDE_INS[] = {"PlayerSelectionSlideIn", "PlayerUpgradeSlideIn", "PlayerOutfitSlideIn",
                                                "BoardSelectionSlideIn"};
    const int index = static_cast<int>(state);
    const bool known = index >= 0 && index < static_cast<int>(std::size(SLIDE_INS));
    if (known)
    {
        Invoke(SLIDE_INS[index], delay);
    }
    else
    {
        engine::Log::Error("Invalid state : " + std::to_string(index));
    }
    Invoke("CommonPanelSlideIn", delay);
    if (known && state != State::BoardSelection && lockerState == State::BoardSelection)
    {
        Invoke("CharacterSlideIn", delay);
        SyncStanceState();
    }
    CancelInvoke("UnLockInput");
    Invoke("UnLockInput", UNLOCK_INPUT_DELAY);
}

void CharacterRoomHandler::ShowOnlyRoot(engine::SceneObject* aRoot)
{
    for (const engine::Ref<engine::SceneObject>& root : {boardGO, outfitGO, charSelection, charUpgrade})
    {
        if (root)
        {
            root->BroadcastMessage("Hide", std::any(root.Get() != aRoot));
        }
    }
}

void CharacterRoomHandler::SetArrowsHidden(bool aHidden)
{
    for (const engine::Ref<engine::KitButton>& arrow : {leftArrowBTN, rightArrowBTN})
    {
        if (arrow)
        {
            arrow->GetSceneObject().BroadcastMessage("Hide", std::any(aHidden));
        }
    }
}

void CharacterRoomHandler::SetTitle(const char* aKey)
{
    if (titleText)
    {
        titleText->SetText(Localized(aKey));
    }
}

void CharacterRoomHandler::CommonPanelSlideIn()
{
    SlideIn(commonPanelGO.Get(), outfitGOdefaultPos);
}

void CharacterRoomHandler::CharacterSlideIn()
{
    SetActive(m_characterHolder, true);
    RefreshCameraToCameraTransformPosition();
}

void CharacterRoomHandler::RefreshCameraToCameraTransformPosition()
{
    using Tq_GameplayFramework::Support::TqCameraToCameraTransform;
    if (TqEtcetera::IsAmazonTV() || TqEtcetera::IsGoogleTV() || !templateGO)
    {
        return;
    }
    const std::any resize(
        Tq_GameplayFramework::FrameworkEventArgs{std::any(templateGO->GetTransform().GetLocalScale())});
    auto refresh = [&resize](TqCameraToCameraTransform* aPlacement) {
        if (aPlacement != nullptr)
        {
            aPlacement->SetDefaultScale(1.0f);
            aPlacement->SendMessage(Tq_GameplayFramework::TqFrameworkConst::EVENT_UI_RESIZE, resize);
        }
    };
    if (m_characterHolder && m_characterHolder->IsActiveInHierarchy())
    {
        refresh(m_characterHolder->GetComponentInChildren<TqCameraToCameraTransform>());
    }
    if (boardProductGO && boardProductGO->IsActiveInHierarchy() && boardRotateNode)
    {
        refresh(boardRotateNode->GetComponent<TqCameraToCameraTransform>());
    }
}

void CharacterRoomHandler::CharacterSlideOut()
{
    SetActive(m_characterHolder, false);
}

void CharacterRoomHandler::SyncToggleButtons()
{
    const bool riderTab = lockerState == State::PlayerSelection || lockerState == State::PlayerUpgrade;
    if (characterBTN)
    {
        characterBTN->SetToggleState(riderTab ? "ON" : "OFF");
    }
    if (outfitBTN)
    {
        outfitBTN->SetToggleState(lockerState == State::OutfitSelection ? "ON" : "OFF");
    }
    if (boardBTN)
    {
        boardBTN->SetToggleState(lockerState == State::BoardSelection ? "ON" : "OFF");
    }
}

void CharacterRoomHandler::LockInput()
{
    engine::KitManager::Instance().LockInput();
}

void CharacterRoomHandler::UnLockInput()
{
    engine::KitManager::Instance().UnlockInput();
}

// Tabs, upgrade, back and continue.

bool CharacterRoomHandler::CanChangeState()
{
    if (isUpgrading)
    {
        PlaySoundById(static_cast<int>(UISound::LOCKED_SOUND));
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowSmallInfoPopup(Localized("popup_upgrade_info_text"), Localized("popup_warning_title"), this,
                                      std::nullopt, true);
        }
        return false;
    }
    if (isLocked)
    {
        SyncWithCharacter(true);
    }
    return true;
}

void CharacterRoomHandler::LogButton(const std::string& aValue)
{
    Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::CharacterSelection_ButtonClicked),
                                 "CharacterSelectionButtonsClicked", aValue);
}

void CharacterRoomHandler::Tab(const char* aParameter, engine::KitToggle* aTab, LockerRoomState aState)
{
    LogButton(aParameter);
    m_selectedTab = ObjectOf(aTab);
    if (CanChangeState())
    {
        SyncSlideOut(aState);
    }
    SyncToggleButtons();
}

void CharacterRoomHandler::OnCharacter()
{
    Tab("CharacterTab", characterBTN.Get(), State::PlayerSelection);
}

void CharacterRoomHandler::OnOutfit()
{
    Tab("OutfitTab", outfitBTN.Get(), State::OutfitSelection);
}

void CharacterRoomHandler::OnBoard()
{
    Tab("BoardTab", boardBTN.Get(), State::BoardSelection);
    SnowboardPlayerProfile* profile = Profile();
    if (profile != nullptr && !profile->GetHasShownCharacterRoomHandlerBoardTip())
    {
        profile->SetHasShownCharacterRoomHandlerBoardTip(true);
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowLargeInfoPopup(Localized("popup_tips_skateselect"), Localized("popup_tips_title"), this,
                                      std::nullopt, -1);
        }
    }
}

void CharacterRoomHandler::OnUpgrade()
{
    upgradeAdon = {};
    CharacterRoomHandlerHelper& helper = CachedHelper();
    helper.PENDING_SPEED_TOTAL = helper.PENDING_SPIN_TOTAL = helper.PENDING_OLLIE_TOTAL = helper.PENDING_BALANCE_TOTAL =
        0;
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    SyncSlideOut(State::PlayerUpgrade);
}

void CharacterRoomHandler::OnBack()
{
    CharacterRoomHandlerHelper& helper = CachedHelper();
    helper.PENDING_SPEED_TOTAL = helper.PENDING_SPIN_TOTAL = helper.PENDING_OLLIE_TOTAL = helper.PENDING_BALANCE_TOTAL =
        0;
    PlaySoundById(static_cast<int>(UISound::BACK_SOUND));
    SnowboardPlayerProfile* profile = Profile();
    std::string scene = SnowboardConst::MAIN_MENU;
    if (profile != nullptr && profile->CanShowCongratsScreen())
    {
        SnowboardMenuHelper::Instance().congratsHandlerHelper.NEXT_SCENE = SnowboardConst::MAIN_MENU;
        scene = SnowboardConst::CONGRATS;
    }
    StartCoroutine(LoadLevelByName(scene, true));
}

void CharacterRoomHandler::OnGoToTutorial()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        world->SetPendingGame(
            Tq_GameplayFramework::TqGameStartInfo(TUTORIAL_GAME, SnowboardConst::MAIN_MENU, SnowboardConst::MAIN_MENU));
    }
    // The tutorial hands back the mode it interrupts when the player leaves it.
    SnowboardConst::PRE_TUTORIAL_GAME_MODE = SnowboardConst::GAME_MODE;
    const bool lowRes = Tq_GameplayFramework::TqQualitySettings::UseLowResScene();
    StartCoroutine(LoadLevelByName(lowRes ? TUTORIAL_LOW_RES_SCENE : TUTORIAL_SCENE, true));
}

void CharacterRoomHandler::OnAmazonMobile()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallConfirmPopup(Localized("popup_open_url_text"), Localized("popup_confirm_title"), this,
                                     std::string("GoToAmazon"), std::nullopt);
    }
}

void CharacterRoomHandler::OnContinue()
{
    if (!CanChangeState())
    {
        return;
    }
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider != nullptr && rider->UnlockType() == SnowboardCharacterDefinition::eUnlockType::all_others_unlocked &&
        isLocked)
    {
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowSmallInfoPopup(Localized("character_select_skater9_unlock"), Localized("popup_lock_title"), this,
                                      std::nullopt, true);
        }
        return;
    }
    std::string scene = SnowboardConst::GAME_TYPE == eGameType::Multiplayer ? SnowboardConst::MULTI_PLAYER
                                                                            : SnowboardConst::LEVEL_SELECTION;
    SnowboardPlayerProfile* profile = Profile();
    if (profile != nullptr && profile->CanShowCongratsScreen())
    {
        SnowboardMenuHelper::Instance().congratsHandlerHelper.NEXT_SCENE = scene;
        scene = SnowboardConst::CONGRATS;
    }
    StartCoroutine(LoadLevelByName(scene, true));
}

void CharacterRoomHandler::OnLeftArrow()
{
    PlaySoundById(static_cast<int>(UISound::CHANGE_SELECTION_SOUND));
    switch (lockerState)
    {
        case State::PlayerSelection:
            PrevCharacter();
            break;
        case State::OutfitSelection:
            PrevOutFit();
            break;
        case State::BoardSelection:
            PrevBoard();
            break;
        case State::PlayerUpgrade:
            break;
    }
}

void CharacterRoomHandler::OnRightArrow()
{
    PlaySoundById(static_cast<int>(UISound::CHANGE_SELECTION_SOUND));
    switch (lockerState)
    {
        case State::PlayerSelection:
            NextCharacter();
            break;
        case State::OutfitSelection:
            NextOutFit();
            break;
        case State::BoardSelection:
            NextBoard();
            break;
        case State::PlayerUpgrade:
            break;
    }
}

// Events and game-pad navigation.

void CharacterRoomHandler::EnableImpl()
{
    BindMenuNavigation();
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_backToken = TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    BindPopupHighlight();
    SnowboardAchievementController::OnAchievementQueueComplete.Add(this, &CharacterRoomHandler::OnAchievementUnlocked);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        m_rewardedVideo.Bind(*mediator);
    }
}

void CharacterRoomHandler::DisableImpl()
{
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
        TqInput_Old::UnbindCancelEvent(m_cancelToken);
        TqInput_Old::UnbindDeviceBackEvent(m_backToken);
    }
    UnbindPopupHighlight();
    SnowboardAchievementController::OnAchievementQueueComplete.Remove(this,
                                                                      &CharacterRoomHandler::OnAchievementUnlocked);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        m_rewardedVideo.Unbind(*mediator);
    }
}

void CharacterRoomHandler::OnControllerBack(InputEvent& evt)
{
    if (evt.isDirty)
    {
        return;
    }
    if (isUpgrading)
    {
        OnUpgradeBack();
    }
    else
    {
        OnBack();
    }
}

void CharacterRoomHandler::OnItemSelect(InputEvent& evt)
{
    if (engine::KitManager::Instance().BlocksInput() || evt.isDirty || !CanUseCaurrentNav() || !CanBeActiveNav())
    {
        return;
    }
    SendMessage(currentNav->CallBack());
}

void CharacterRoomHandler::OnChangeNavigation(Navigation direction, InputEvent& evt)
{
    if (engine::KitManager::Instance().BlocksInput() || evt.isDirty)
    {
        return;
    }
    if (CanUseCaurrentNav() && !navButtonList.empty() && CanBeActiveNav())
    {
        const std::string callback = currentNav->CallBack();
        if (direction == Navigation::Up &&
            (callback == "OnUpgrade" || callback == "OnRightArrow" || callback == "OnLeftArrow"))
        {
            SetUIControlState(currentNav->owner.Get(), false);
            switch (lockerState)
            {
                case State::BoardSelection:
                    SetNavBy(ObjectOf(boardBTN.Get()));
                    break;
                case State::OutfitSelection:
                    SetNavBy(ObjectOf(outfitBTN.Get()));
                    break;
                case State::PlayerSelection:
                    SetNavBy(ObjectOf(characterBTN.Get()));
                    break;
                case State::PlayerUpgrade:
                    break;
            }
            return;
        }
        UIButtonNavigation* next = GetNavigationObject(currentNav->owner.Get(), direction);
        if (next == nullptr)
        {
            engine::Log::Info("OnChangeNavigation -> " + DirectionName(direction) + " no Nav!");
            return;
        }
        SetUIControlState(currentNav->owner.Get(), false);
        currentNav = next;
        SetUIControlState(currentNav->owner.Get(), true);
        return;
    }
    const PopUpController* popup = PopUpController::Existing();
    if (popup == nullptr || !popup->IsPopupActive())
    {
        FindNextNav();
    }
}

void CharacterRoomHandler::SetUIControlState(engine::SceneObject* target, bool active)
{
    auto* toggle = target != nullptr ? target->GetComponent<engine::KitToggle>() : nullptr;
    if (toggle == nullptr)
    {
        UIController::SetUIControlState(target, active);
        return;
    }
    const bool riderTab = lockerState == State::PlayerSelection || lockerState == State::PlayerUpgrade;
    const bool on = (toggle == characterBTN.Get() && riderTab) ||
                    (toggle == outfitBTN.Get() && lockerState == State::OutfitSelection) ||
                    (toggle == boardBTN.Get() && lockerState == State::BoardSelection);
    const std::string state = on ? "ON" : "OFF";
    toggle->SetToggleState(active ? "HOVER" + state : state);
}

void CharacterRoomHandler::OnGamePadOpen()
{
    if (!m_localPopupOpend)
    {
        UIController::OnGamePadOpen();
    }
}

void CharacterRoomHandler::OnGamePadClose()
{
    if (!CanUseCaurrentNav())
    {
        return;
    }
    auto* toggle = currentNav->owner->GetComponent<engine::KitToggle>();
    if (toggle == nullptr)
    {
        UIController::OnGamePadClose();
    }
    else if (&toggle->GetSceneObject() == m_selectedTab.Get())
    {
        UIController::OnGamePadClose();
        toggle->SetToggleState("ON");
    }
}

void CharacterRoomHandler::OnQueueComplete()
{
    if (TqInput_Old::AnyActiveController())
    {
        Invoke("FindNextNav", FIND_NAV_AFTER_QUEUE);
    }
}

// Tips on the first visit.

void CharacterRoomHandler::CheckCharacterPopup()
{
    SnowboardPlayerProfile* profile = Profile();
    auto glowOff = [this](const char* aButton) { Utils::TrySetChildActive(Child(aButton), GLOW, false, true); };
    if (profile == nullptr || profile->GetHasShownCharacterRoomHandlerTip())
    {
        glowOff("OUTFIT_BTN");
        glowOff("BOARDS_BTN");
        glowOff("BTN_UPGRADE");
        NextPopup();
        return;
    }
    auto liftTab = [this](const char* aTab) -> std::optional<engine::Vector3> {
        engine::SceneObject* tab = Child(aTab);
        if (ChildOf(tab, GLOW) == nullptr)
        {
            return std::nullopt;
        }
        return LiftAbovePopup(*tab, {GLOW});
    };
    outFitOldPos = liftTab("OUTFIT_BTN");
    boardOldPos = liftTab("BOARDS_BTN");
    glowOff("BTN_UPGRADE");
    profile->SetHasShownCharacterRoomHandlerTip(true);
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeInfoPopup(Localized("popup_tips_customize_rider_board"), Localized("popup_tips_title"), this,
                                  std::string("OnCharacterUpgradeTip"), -1);
        return;
    }
    OnCharacterUpgradeTip();
}

void CharacterRoomHandler::OnCharacterUpgradeTip()
{
    for (const char* tab : {"OUTFIT_BTN", "BOARDS_BTN"})
    {
        Utils::TrySetChildActive(Child(tab), GLOW, false, true);
    }
    PutBack(Child("OUTFIT_BTN"), {GLOW}, outFitOldPos);
    PutBack(Child("BOARDS_BTN"), {GLOW}, boardOldPos);
    engine::SceneObject* upgrade = Child("BTN_UPGRADE");
    if (engine::SceneObject* glow = ChildOf(upgrade, GLOW))
    {
        glow->SetActive(true);
        upgradeOldPos = LiftAbovePopup(*upgrade, {GLOW, NORMAL});
    }
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeInfoPopup(Localized("popup_tips_charselect"), Localized("popup_tips_title"), this,
                                  std::string("OnCharacterTipDone"), -1);
        return;
    }
    OnCharacterTipDone();
}

void CharacterRoomHandler::OnCharacterTipDone()
{
    engine::SceneObject* upgrade = Child("BTN_UPGRADE");
    Utils::TrySetChildActive(upgrade, GLOW, false, true);
    PutBack(upgrade, {NORMAL}, upgradeOldPos);
    NextPopup();
}

void CharacterRoomHandler::CheckLockPadDoubleTap()
{
    const int touches = engine::Input::TouchCount();
    bool isDoubleTapped = false;
    engine::Vector2 inputPos;
    for (int index = 0; index < touches; ++index)
    {
        const engine::Touch touch = engine::Input::GetTouch(index);
        inputPos = touch.position;
        isDoubleTapped = touch.tapCount == 2;
    }
    auto* pad = lockPadGO ? lockPadGO->GetComponent<engine::KitButton>() : nullptr;
    const engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    if (!isDoubleTapped || pad == nullptr || camera == nullptr || !lockPadGO->IsActiveInHierarchy())
    {
        return;
    }
    engine::Rect area;
    int depth = 0;
    pad->GetHitArea(area, depth);
    const engine::Vector2 low = camera->WorldToScreenPoint({area.XMin(), area.YMin(), 0.0f});
    const engine::Vector2 high = camera->WorldToScreenPoint({area.XMax(), area.YMax(), 0.0f});
    const float width = (high.x - low.x) * LOCK_BOX_WIDTH_SCALE;
    const float height = (high.y - low.y) * LOCK_BOX_HEIGHT_SCALE;
    const engine::Rect lockBox((low.x + high.x - width) / 2.0f, (low.y + high.y - height) / 2.0f, width, height);
    const PopUpController* popup = PopUpController::Existing();
    if (!lockBox.Contains(inputPos) || (popup != nullptr && popup->IsPopupActive()))
    {
        return;
    }
    switch (lockerState)
    {
        case State::PlayerSelection:
            if (characterID != SPECIAL_RIDER_ID)
            {
                OnUnlockCharacter();
            }
            break;
        case State::OutfitSelection:
            OnOutFitUnlock();
            break;
        case State::BoardSelection:
            OnPurchase();
            break;
        default:
            break;
    }
}

void CharacterRoomHandler::Update()
{
    if (!isInitialized)
    {
        return;
    }
    CheckLockPadDoubleTap();
    if (lockerState == State::BoardSelection)
    {
        HandleBoardSwipe();
    }
    if (!isCalculatingEXP)
    {
        return;
    }
    SnowboardPlayerProfile* profile = Profile();
    const float gain = static_cast<float>(m_cashGainAmount);
    incrementEXP = gain / (SnowboardConst::SESSION_TIME_ROLLING_TIME * 60.0f);
    amountToRoll -= incrementEXP;
    currentEXP += incrementEXP;
    if (expSubTextExt)
    {
        expSubTextExt->SetText(
            "+" + engine::TextFormat::Format(Localized("profile_exp_text"),
                                             Utils::FormatN0(static_cast<std::int64_t>(std::max(amountToRoll, 0.0f)))));
    }
    if (expText && profile != nullptr)
    {
        const auto shown = static_cast<std::int64_t>(currentEXP) + (profile->profileEXP - m_cashGainAmount);
        expText->SetText(engine::TextFormat::Format(Localized("profile_exp_text"), Utils::FormatN0(shown)));
    }
    PlaySoundById(static_cast<int>(UISound::GAIN_EXP));
    if (amountToRoll <= 0.0f)
    {
        amountToRoll = incrementEXP = currentEXP = 0.0f;
        isCalculatingEXP = false;
        ConfigProfile();
    }
}
