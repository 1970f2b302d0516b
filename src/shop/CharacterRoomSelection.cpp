// The character room's carousels: riders with the stance buttons and the common price
// panel, the current rider's outfits, and the boards on their turning stage.

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "content/KEYS.h"
#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardOutfitDefinition.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "rider/SnowboardBoardDresser.h"
#include "rider/SnowboardBoardRotater.h"
#include "rider/SnowboardModifiers.h"
#include "shop/CharacterRoomHandler.h"
#include "shop/SnowboardUICharacterDresser.h"
#include "ui/PopUpController.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

using State = CharacterRoomHandler::LockerRoomState;
using ItemType = SnowboardAnalyticsHelper::eResourceEventItemType;

namespace
{

// Colour channels run from 0 to 1, so 8-bit values are divided by 255. SyncBoardStats gives these
// two colours to both the label's material and its text, so the pair stays in step.
const engine::Color NEGATIVE_BOOST{255.0f / 255.0f, 107.0f / 255.0f, 107.0f / 255.0f, 1.0f};
const engine::Color POSITIVE_BOOST{0.0f, 209.0f / 255.0f, 243.0f / 255.0f, 1.0f};
constexpr int BOOST_PERCENT = 100;
constexpr float REFERENCE_ASPECT = 1.684f;
constexpr float ASPECT_SHIFT = 4.0f;

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

void LogPurchase(const char* aParameter, const std::string& aName)
{
    Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::CharacterSelection_ItemPurchased),
                                 aParameter, aName);
}

const SnowboardGameDatabase* Database()
{
    return SnowboardGameDatabase::Instance();
}

// The count is added before the remainder is taken because C++ keeps the sign of a negative
// dividend. With five items, stepping back from 0 gives (0 + 5 - 1) % 5 = 4, and stepping on from
// 4 gives 10 % 5 = 0. An empty list gives 0 rather than a division by zero. The index must not be
// negative.
int Wrapped(int aIndex, int aStep, int aCount)
{
    return aCount > 0 ? (aIndex + aCount + aStep) % aCount : 0;
}

// The single-precision number as the default text form writes it: at most seven
// significant digits, no trailing zeros.
std::string FloatText(float aValue)
{
    char buffer[32];
    // Seven significant digits hide single-precision noise, so a product of 7.0000005 prints as 7.
    // The longest results, such as -1.234567e-38, fit the buffer with room to spare.
    std::snprintf(buffer, sizeof(buffer), "%.7g", static_cast<double>(aValue));
    return buffer;
}

// The rider that unlocks when every other one is owned: the one of that unlock type, or
// the special rider's own id where the content has no such type.
const SnowboardCharacterDefinition* SpecialRider()
{
    const SnowboardGameDatabase* database = Database();
    if (database == nullptr)
    {
        return nullptr;
    }
    // The first rider with this unlock type wins, so the content is expected to hold one at most.
    // The lookup by id runs when the loop finds none, and its result may be null, which
    // UnlockCharacter checks for.
    for (const SnowboardCharacterDefinition& rider : database->CharacterDefinitions)
    {
        if (rider.UnlockType() == SnowboardCharacterDefinition::eUnlockType::all_others_unlocked)
        {
            return &rider;
        }
    }
    return database->GetCharacterDefinition(CharacterRoomHandler::SPECIAL_RIDER_ID);
}

} // namespace

// The result is cast to an index into CharacterUIOffset and BoardUIOffset, so the enum's numeric
// order must match the order of the entries in those two lists. A layout not named here takes the
// last usable entry, Other_1280, which is index 3.
CharacterRoomHandler::eUIType CharacterRoomHandler::UITypeEntry()
{
    switch (SnowboardConst::GAME_UI)
    {
        case UIType::UIRetina:
            return eUIType::iOS_960;
        case UIType::UIIphone:
        case UIType::UIIphone5:
            return eUIType::iOS_1136;
        case UIType::UIIpad:
        case UIType::UIIpadRetina:
            return eUIType::iOS_1024;
        default:
            return eUIType::Other_1280;
    }
}

// An unknown id falls back to the rider at order 0, but characterID itself is left as it was, so
// each later call warns again. Code that needs the id of the rider really on show should read it
// from the returned definition. The result can be null, and callers test for that.
const SnowboardCharacterDefinition* CharacterRoomHandler::CurrentCharacterDefinition() const
{
    const SnowboardGameDatabase* database = Database();
    if (database == nullptr)
    {
        return nullptr;
    }
    if (const SnowboardCharacterDefinition* found = database->GetCharacterDefinition(characterID))
    {
        return found;
    }
    engine::Log::Warning("Invalid characterID:" + characterID);
    return database->GetOrderedCharacterDefinition(0);
}

// An index outside the list is answered with the first outfit and a warning, while
// characterOutFitIndex keeps its bad value. The pointer refers to an element of the rider's own
// list, so it must not outlive that list. A rider without outfits gives null.
const SnowboardOutfitDefinition* CharacterRoomHandler::CurrentOutfitDefinition() const
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider == nullptr || rider->Outfits().empty())
    {
        return nullptr;
    }
    if (characterOutFitIndex < 0 || characterOutFitIndex >= static_cast<int>(rider->Outfits().size()))
    {
        engine::Log::Warning("Invalid characterOutFitIndex:" + std::to_string(characterOutFitIndex));
        return &rider->Outfits().front();
    }
    return &rider->Outfits()[static_cast<std::size_t>(characterOutFitIndex)];
}

// Follows the same fallback as the rider lookup: an unknown boardID gives the board at order 0 and
// leaves the field alone. PrevBoard and NextBoard step from the order of the board returned here,
// so paging still works after a bad id.
const SnowboardBoardDefinition* CharacterRoomHandler::CurrentBoardDefinition() const
{
    const SnowboardGameDatabase* database = Database();
    if (database == nullptr)
    {
        return nullptr;
    }
    if (const SnowboardBoardDefinition* found = database->GetBoardDefinition(boardID))
    {
        return found;
    }
    engine::Log::Warning("Invalid boardID:" + boardID);
    return database->GetOrderedBoardDefinition(0);
}

// Riders.

void CharacterRoomHandler::ConfigSelection()
{
    sUpgradeBTN = Utils::QuickButtonSetup(charSelection.Get(), "BTN_UPGRADE", this, "OnUpgrade", false);
    if (engine::SceneObject* description = Utils::FindChildByName(charSelection.Get(), "DESC_TEXT", true))
    {
        sDescText = description->GetComponent<engine::KitText>();
    }
    const auto entry = static_cast<std::size_t>(UITypeEntry());
    // The offsets are filled in with the scene and may hold fewer entries than the enum has
    // values. In that case the dresser keeps the position it already has.
    if (characterDresser && entry < CharacterUIOffset.size())
    {
        characterDresser->GetTransform().SetLocalPosition(CharacterUIOffset[entry]);
    }
}

// Prepares the outfit index and the lock flag first, then slides the panel in, sets the state and
// lets SyncWithCharacter draw the rider from those fields. Calling SyncWithCharacter any earlier
// would draw from stale values.
void CharacterRoomHandler::PlayerSelectionSlideIn()
{
    CharacterSlideIn();
    ShowOnlyRoot(charSelection.Get());
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (SnowboardPlayerProfile* profile = Profile(); profile != nullptr && rider != nullptr)
    {
        characterOutFitIndex = profile->GetCharacterProgress(rider->ID()).outfitIndex;
    }
    isLocked = rider == nullptr || !rider->IsUnlocked();
    SetArrowsHidden(false);
    SetTitle("char_selection_rider_title");
    SlideIn(charSelection.Get(), charSelectionDefaultPos);
    if (sUpgradeBTN)
    {
        sUpgradeBTN->SetControlState(engine::KitControlState::NORMAL);
    }
    isFirstViewing = false;
    // The state must change before SyncWithCharacter, which shows the upgrade button, saves the
    // current rider and sets the rider's price only when it finds PlayerSelection here.
    lockerState = State::PlayerSelection;
    SyncWithCharacter(false);
    SyncToggleButtons();
    // The flag is cleared as soon as it is read, so controller focus moves to the upgrade button
    // once and a later visit to this panel leaves the focus alone.
    if (slidingOutFromUpgrade)
    {
        slidingOutFromUpgrade = false;
        if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController() && sUpgradeBTN)
        {
            ItemDeselect();
            PushNavBy(&sUpgradeBTN->GetSceneObject());
        }
    }
}

// Steps back from the shown rider's Order() rather than from a position in the definitions list,
// so Order() must run from 0 without gaps for the wrap to reach all riders. With six riders, order
// 0 leads to (0 + 6 - 1) % 6 = 5.
void CharacterRoomHandler::PrevCharacter()
{
    const SnowboardGameDatabase* database = Database();
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (database == nullptr || rider == nullptr)
    {
        return;
    }
    const int count = static_cast<int>(database->CharacterDefinitions.size());
    const SnowboardCharacterDefinition* next =
        database->GetOrderedCharacterDefinition(Wrapped(rider->Order(), -1, count));
    characterID = next != nullptr ? next->ID() : std::string();
    isLocked = next == nullptr || !next->IsUnlocked();
    // The outfit index belongs to a single rider, so it has to be replaced before
    // SyncWithCharacter dresses the new one. Otherwise the new rider would be dressed with the
    // previous rider's index.
    if (SnowboardPlayerProfile* profile = Profile(); profile != nullptr && next != nullptr)
    {
        characterOutFitIndex = profile->GetCharacterProgress(next->ID()).outfitIndex;
    }
    SyncWithCharacter(false);
    // SyncWithCharacter has already scheduled UnLockInput through UpdateCurrentCharacterModel, so
    // this lock lifts by itself after UNLOCK_INPUT_DELAY, half a second. Until then the player
    // can't page again while the new model settles.
    LockInput();
}

// Mirrors PrevCharacter with a step of +1: with six riders, order 5 leads to (5 + 6 + 1) % 6 = 0.
// A change to the order of the steps in one of the two methods belongs in the other as well.
void CharacterRoomHandler::NextCharacter()
{
    const SnowboardGameDatabase* database = Database();
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (database == nullptr || rider == nullptr)
    {
        return;
    }
    const int count = static_cast<int>(database->CharacterDefinitions.size());
    const SnowboardCharacterDefinition* next =
        database->GetOrderedCharacterDefinition(Wrapped(rider->Order(), 1, count));
    characterID = next != nullptr ? next->ID() : std::string();
    isLocked = next == nullptr || !next->IsUnlocked();
    if (SnowboardPlayerProfile* profile = Profile(); profile != nullptr && next != nullptr)
    {
        characterOutFitIndex = profile->GetCharacterProgress(next->ID()).outfitIndex;
    }
    SyncWithCharacter(false);
    LockInput();
}

// Redraws everything that depends on characterID, characterOutFitIndex and isLocked, so callers
// set those three first. The parameter is unnamed and has no effect.
void CharacterRoomHandler::SyncWithCharacter(bool /*isForceReset*/)
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider == nullptr)
    {
        return;
    }
    if (sDescText)
    {
        sDescText->SetText(Localized(rider->DescriptionKey()));
    }
    // The holder has to be active while the model is dressed, and UpdateCurrentCharacterModel
    // switches it on too. Its earlier state is remembered here so that a holder that was hidden is
    // hidden again at the end.
    const bool holderWasActive = m_characterHolder && m_characterHolder->IsActiveSelf();
    if (m_characterHolder)
    {
        m_characterHolder->SetActive(true);
    }
    UpdateCurrentCharacterModel();
    if (lockPadGO)
    {
        lockPadGO->SetActive(isLocked);
    }
    AdjustUpgradeBars();
    if (lockerState == State::PlayerSelection)
    {
        if (sUpgradeBTN)
        {
            sUpgradeBTN->GetSceneObject().SetActive(!isLocked);
        }
        // Only an unlocked rider becomes the player's current one. Paging over a locked rider is a
        // preview, and the saved choice stays as it was.
        if (!isLocked)
        {
            if (SnowboardPlayerInfo* player = mainPlayerInfo())
            {
                player->SetCurrentCharacter(rider->ID());
            }
        }
        // This must follow UpdateCurrentCharacterModel, which has just filled the same panel with
        // the outfit's price and the handler OnOutFitUnlock. In the other order the buy button
        // under a locked rider would try to sell an outfit.
        UpdateCommonPanel(isLocked, "OnUnlockCharacter", rider->Price(), false);
    }
    // The rider's name replaces the outfit name that UpdateCurrentCharacterModel wrote. On the
    // outfit panel, PlayerOutfitSlideIn calls AdjustOutFit afterwards, which puts the outfit's
    // name back.
    UpdateSubtitle(Localized(rider->NameKey()));
    if (m_characterHolder && !holderWasActive)
    {
        m_characterHolder->SetActive(false);
    }
}

// Dresses the rider from characterID and characterOutFitIndex, then fills the subtitle and price
// panel for the outfit. Callers that show something other than an outfit must overwrite those two
// afterwards, as SyncWithCharacter does.
void CharacterRoomHandler::UpdateCurrentCharacterModel()
{
    if (m_characterHolder)
    {
        m_characterHolder->SetActive(true);
    }
    if (SnowboardPlayerProfile* profile = Profile())
    {
        // The board goes back to the one saved in the profile, so a locked board that was merely
        // being previewed is forgotten once the rider is redrawn.
        boardID = profile->GetCurrentBoardID();
    }
    if (characterDresser)
    {
        characterAnimator = characterDresser->DressCharacter(characterID, characterOutFitIndex);
    }
    if (const SnowboardOutfitDefinition* outfit = CurrentOutfitDefinition())
    {
        UpdateSubtitle(outfit->Name());
        UpdateCommonPanel(isLocked, "OnOutFitUnlock", outfit->Price(), !isLocked);
    }
    // The old timer is cancelled first, or each redraw would add another repeating one and the
    // idle moves would pile up. The first move comes after 3 seconds and the next ones every 10.
    CancelInvoke("PlayUniqueAnimation");
    InvokeRepeating("PlayUniqueAnimation", FIRST_IDLE_ANIMATION, IDLE_ANIMATION_PERIOD);
    Invoke("UnLockInput", UNLOCK_INPUT_DELAY);
    // The modifiers are applied to the object of the animator that DressCharacter has just
    // returned, so this has to come after the dressing.
    if (SnowboardPlayerInfo* player = mainPlayerInfo(); player != nullptr && characterAnimator)
    {
        SnowboardModifiers::SyncSnowboardPlayerInfo(*player, &characterAnimator->GetSceneObject());
    }
}

void CharacterRoomHandler::PlayUniqueAnimation()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider == nullptr || rider->UIAnimations().empty())
    {
        return;
    }
    const auto& animations = rider->UIAnimations();
    // The index moves on before it is used, so with three animations a fresh room plays 1, 2, 0
    // and so on. It is shared by all riders, and the remainder brings it into range when the next
    // one has fewer: 4 becomes 5 % 2 = 1 for a rider with two.
    lastPlayedIndex = (lastPlayedIndex + 1) % static_cast<int>(animations.size());
    const std::string& name = animations[static_cast<std::size_t>(lastPlayedIndex)];
    engine::Log::Info("lastPlayedIndex: " + std::to_string(lastPlayedIndex) + " Anim name: " + name);
    if (characterAnimator && characterAnimator->HasController())
    {
        characterAnimator->SetTrigger(name);
    }
}

// Switches one shared panel between "buy" and "continue". A locked item shows the buy button and
// the cost, and an unlocked one shows the continue button. The owned mark is separate, because the
// rider list passes false for it even when the rider is unlocked.
void CharacterRoomHandler::UpdateCommonPanel(bool locked, const std::string& unlockMethodToInvoke, int cost,
                                             bool isOwned)
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    auto setActive = [](auto& aRef, bool aActive) {
        if (aRef)
        {
            aRef->GetSceneObject().SetActive(aActive);
        }
    };
    // The rider that unlocks when all others are owned can't be bought, so a continue button
    // stands in for the buy button and the cost is hidden. The state test keeps this to the rider
    // list, so outfits and boards still show their prices while this rider is current.
    if (locked && rider != nullptr &&
        rider->UnlockType() == SnowboardCharacterDefinition::eUnlockType::all_others_unlocked &&
        lockerState == State::PlayerSelection)
    {
        setActive(purchaseBTN, false);
        setActive(continueBTN, true);
        setActive(m_costText, false);
    }
    else
    {
        setActive(purchaseBTN, locked);
        if (purchaseBTN)
        {
            // Riders, outfits and boards share one buy button, so its handler is set again on each
            // refresh. The name must match a method of this class exactly, because it is passed as
            // text and the compiler can't check it.
            purchaseBTN->scriptWithMethodToInvoke = this;
            purchaseBTN->methodToInvoke = unlockMethodToInvoke;
        }
        setActive(continueBTN, !locked);
        setActive(m_costText, locked);
        if (m_costText)
        {
            m_costText->SetText(
                Localized("char_selection_cost_text") + " " +
                engine::TextFormat::Format(Localized("char_selection_btn_cost_exp"), Utils::FormatN0(cost)));
        }
    }
    if (m_ownedGO)
    {
        m_ownedGO->SetActive(isOwned);
    }
}

void CharacterRoomHandler::UpdateSubtitle(const std::string& title)
{
    if (m_subtitleText)
    {
        m_subtitleText->SetText(title);
    }
}

void CharacterRoomHandler::ShowNotEnoughExperience(int price)
{
    PlaySoundById(static_cast<int>(UISound::LOCKED_SOUND));
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeYesNoPopup(Localized("popup_empty_exp_text"), Localized("text_not_cash_title"), this,
                                   std::string("OnGoToShopYes"), std::string("OnGoToShopNo"), true, price);
    }
}

// Asks for confirmation and charges nothing itself; the popup's yes leads to UnlockCharacter. The
// isLocked test ignores a press that arrives after the rider has been unlocked.
void CharacterRoomHandler::OnUnlockCharacter()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    SnowboardPlayerProfile* profile = Profile();
    if (rider == nullptr || profile == nullptr || !isLocked)
    {
        return;
    }
    AskToBuy(*profile, rider->Price(), "popup_purchase_skater", "popup_confirm_title", "UnlockCharacter");
}

// The price itself is enough: with 500 experience an item for 500 goes to the confirm popup, and
// one for 501 goes to the offer of more experience. Passing here reserves nothing, so the method
// named in aConfirm has to check ownership and balance again before it charges.
void CharacterRoomHandler::AskToBuy(const SnowboardPlayerProfile& aProfile, int aPrice, const char* aTextKey,
                                    const char* aTitleKey, const char* aConfirm)
{
    if (aProfile.profileEXP < aPrice)
    {
        ShowNotEnoughExperience(aPrice);
        return;
    }
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeYesNoPopup(Localized(aTextKey), Localized(aTitleKey), this, std::string(aConfirm), std::nullopt,
                                   true, aPrice);
    }
}

void CharacterRoomHandler::ChargeAndAnnounce(std::int64_t aPrice)
{
    if (SnowboardPlayerProfile* profile = Profile())
    {
        profile->RemoveEXP(aPrice);
    }
    ShowPTSDeduction(static_cast<int>(aPrice));
    // A refresh still waiting from an earlier purchase is dropped, so two quick purchases lead to
    // one refresh, 1.5 seconds after the second. The delay leaves time for the deduction to be
    // seen first.
    CancelInvoke("ConfigProfile");
    Invoke("ConfigProfile", PROFILE_REFRESH_DELAY);
}

void CharacterRoomHandler::UnlockCharacter()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    SnowboardPlayerProfile* profile = Profile();
    // The popup's yes may come after the rider changed or was paid for: charge only an
    // unowned rider the player can still afford, and only once.
    if (rider == nullptr || profile == nullptr || rider->IsUnlocked() || profile->profileEXP < rider->Price())
    {
        engine::Log::Warning("CharacterRoomHandler: the rider purchase no longer applies; nothing is charged");
        return;
    }
    PlaySoundById(static_cast<int>(UISound::PURCHASE_CONFIRM));
    // The amount is negative because the experience leaves the player's balance. The outfit and
    // board purchases log theirs the same way.
    SnowboardAnalyticsHelper::LogResourceEvent(-rider->Price(), ItemType::Character, rider->LocalyticName());
    LogPurchase("Character", rider->LocalyticName());
    if (SnowboardPlayerInfo* player = mainPlayerInfo())
    {
        player->SetCurrentCharacter(characterID);
    }
    // The purchase has to be recorded before the IsUnlocked calls below. Both the new isLocked
    // value and the test of the special rider depend on what the player owns by then.
    profile->GetCharacterProgress(rider->ID()).isPurchased = true;
    const int price = rider->Price();
    characterOutFitIndex = 0;
    isLocked = !rider->IsUnlocked();
    UpdateCommonPanel(false, std::string(), 0, false);
    if (sUpgradeBTN)
    {
        sUpgradeBTN->GetSceneObject().SetActive(true);
    }
    if (lockPadGO)
    {
        lockPadGO->SetActive(false);
    }
    ChargeAndAnnounce(price);
    const SnowboardCharacterDefinition* special = SpecialRider();
    // This purchase may have been the last one the special rider was waiting for. The seen flag is
    // stored before the popup opens, so the news is given once per profile.
    if (!profile->SawShredPopup() && special != nullptr && special->IsUnlocked())
    {
        profile->SetSawShredPopup(true);
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowLargeInfoPopup(
                engine::TextFormat::Format(Localized("session_special_character_unlock_popup"), 1),
                Localized("congrats_title"), this, std::string("CheckAchievementUnlock"), -1);
            // The popup has been handed CheckAchievementUnlock as its callback, so returning here
            // keeps the check from running twice. Without a popup controller the code falls
            // through and runs the check directly.
            return;
        }
    }
    CheckAchievementUnlock();
}

// Exactly one of the two buttons is visible, and it names the stance in use, not the one a press
// would choose. Without a profile the regular button is shown.
void CharacterRoomHandler::SyncStanceState()
{
    const SnowboardPlayerProfile* profile = Profile();
    const bool goofy = profile != nullptr && profile->GetCurrentStance() == eStanceType::Goofy;
    if (goofyStanceBTN)
    {
        goofyStanceBTN->GetSceneObject().SetActive(goofy);
    }
    if (regularStanceBTN)
    {
        regularStanceBTN->GetSceneObject().SetActive(!goofy);
    }
}

// The goofy button is on show while the stance is goofy, so pressing it switches to regular.
// OnRegularStance does the reverse.
void CharacterRoomHandler::OnGoofyStance()
{
    LogButton("Stance");
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (SnowboardPlayerInfo* player = mainPlayerInfo())
    {
        player->SetCurrentStance(eStanceType::Regular);
    }
    SyncStanceState();
    // SyncStanceState has just hidden the button that was pressed, so controller focus has to move
    // to the one now in its place or it would rest on a hidden control.
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController() && regularStanceBTN)
    {
        SetNavBy(&regularStanceBTN->GetSceneObject());
    }
}

void CharacterRoomHandler::OnRegularStance()
{
    LogButton("Stance");
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (SnowboardPlayerInfo* player = mainPlayerInfo())
    {
        player->SetCurrentStance(eStanceType::Goofy);
    }
    SyncStanceState();
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController() && goofyStanceBTN)
    {
        SetNavBy(&goofyStanceBTN->GetSceneObject());
    }
}

// Outfits.

void CharacterRoomHandler::ConfigOutfit()
{
    playerOutFitRoot = Utils::FindChildByName(outfitGO.Get(), "PLAYER_OUTFIT_LIST", true);
}

void CharacterRoomHandler::PlayerOutfitSlideIn()
{
    RefreshCameraToCameraTransformPosition();
    ShowOnlyRoot(outfitGO.Get());
    SetTitle("char_selection_outfit_title");
    SetArrowsHidden(false);
    if (buyPtsBTN)
    {
        buyPtsBTN->GetSceneObject().SetActive(true);
    }
    SnowboardPlayerProfile* profile = Profile();
    if (profile != nullptr)
    {
        // Outfits are shown for the saved rider. If the player was looking at a locked rider, this
        // takes the room back to the last unlocked one chosen.
        characterID = profile->GetCurrentCharacterID();
    }
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    characterOutFitIndex = 0;
    if (profile != nullptr && rider != nullptr)
    {
        const int worn = profile->GetCharacterProgress(rider->ID()).outfitIndex;
        // A stored outfit that is not unlocked is not trusted, and the list opens at the rider's
        // first outfit instead.
        characterOutFitIndex = rider->IsOutfitUnlocked(worn) ? worn : 0;
    }
    SlideIn(outfitGO.Get(), outfitGOdefaultPos);
    lockerState = State::OutfitSelection;
    isFirstViewing = false;
    // The state is already OutfitSelection, so SyncWithCharacter leaves the rider's price and
    // upgrade button alone. AdjustOutFit must come second: it works out isLocked for the outfit
    // and replaces the rider's name in the subtitle.
    SyncWithCharacter(false);
    AdjustOutFit();
    SyncToggleButtons();
}

void CharacterRoomHandler::PrevOutFit()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider != nullptr)
    {
        characterOutFitIndex = Wrapped(characterOutFitIndex, -1, static_cast<int>(rider->Outfits().size()));
    }
    AdjustOutFit();
}

void CharacterRoomHandler::NextOutFit()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider != nullptr)
    {
        characterOutFitIndex = Wrapped(characterOutFitIndex, 1, static_cast<int>(rider->Outfits().size()));
    }
    AdjustOutFit();
}

// Brings the room in line with characterOutFitIndex after paging, on entry and after a purchase.
// The lock flag is worked out first because UpdateCurrentCharacterModel uses it to choose between
// the buy and the continue button.
void CharacterRoomHandler::AdjustOutFit()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    const SnowboardOutfitDefinition* outfit = CurrentOutfitDefinition();
    if (rider == nullptr || outfit == nullptr)
    {
        return;
    }
    isLocked = !rider->IsOutfitUnlocked(characterOutFitIndex);
    if (engine::SceneObject* description = Utils::FindChildByName(playerOutFitRoot.Get(), "DESC_TEXT", true))
    {
        if (auto* label = description->GetComponent<engine::KitText>())
        {
            label->SetText(outfit->Description());
        }
    }
    // An unlocked outfit is worn as soon as it is shown, with no separate button for it. A locked
    // one is put on the model but not saved.
    if (!isLocked)
    {
        if (SnowboardPlayerInfo* player = mainPlayerInfo())
        {
            player->SetCurrentOutfit(rider->ID(), characterOutFitIndex);
        }
    }
    if (lockPadGO)
    {
        lockPadGO->SetActive(isLocked);
    }
    UpdateCurrentCharacterModel();
}

void CharacterRoomHandler::OnOutFitUnlock()
{
    const SnowboardOutfitDefinition* outfit = CurrentOutfitDefinition();
    SnowboardPlayerProfile* profile = Profile();
    if (outfit == nullptr || profile == nullptr || !isLocked)
    {
        return;
    }
    AskToBuy(*profile, outfit->Price(), "popup_on_purchase_item_text", "popup_confirm_title", "UnlockOutfit");
}

void CharacterRoomHandler::UnlockOutfit()
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    const SnowboardOutfitDefinition* outfit = CurrentOutfitDefinition();
    SnowboardPlayerProfile* profile = Profile();
    // Time passes between the popup's opening and its answer, so ownership and balance are tested
    // again for the outfit now on show. A second yes for the same outfit stops here and costs
    // nothing.
    if (rider == nullptr || outfit == nullptr || profile == nullptr || rider->IsOutfitUnlocked(characterOutFitIndex) ||
        profile->profileEXP < outfit->Price())
    {
        engine::Log::Warning("CharacterRoomHandler: the outfit purchase no longer applies; nothing is charged");
        return;
    }
    PlaySoundById(static_cast<int>(UISound::PURCHASE_CONFIRM));
    SnowboardAnalyticsHelper::LogResourceEvent(-outfit->Price(), ItemType::Outfit, outfit->LocalyticName());
    LogPurchase("CharacterOutfit", outfit->LocalyticName());
    SnowboardCharacterProgress& progress = profile->GetCharacterProgress(rider->ID());
    // Indices start at 0, so index 1 sets the flag of the second outfit and index 4 that of the
    // fifth. The first outfit has no flag in this switch.
    switch (characterOutFitIndex)
    {
        case 1:
            progress.isSecondOutfitPurchased = true;
            break;
        case 2:
            progress.isThirdOutfitPurchased = true;
            break;
        case 3:
            progress.isFourthOutfitPurchased = true;
            break;
        case 4:
            progress.isFifthOutfitPurchased = true;
            break;
        default:
            break;
    }
    const int price = outfit->Price();
    profile->RemoveEXP(price);
    // With the flag set, this call finds the outfit unlocked, saves it as the one worn and turns
    // the buy button into continue. Run before the switch, it would still draw the outfit as
    // locked.
    AdjustOutFit();
    ShowPTSDeduction(price);
    CancelInvoke("ConfigProfile");
    Invoke("ConfigProfile", PROFILE_REFRESH_DELAY);
    CheckAchievementUnlock();
}

// Boards.

void CharacterRoomHandler::ConfigBoard()
{
    boardProductGO = Utils::FindChildByName(boardGO.Get(), "PRODUCT_LIST", true);
    // The menu board needs its mesh slot; a stage without one gets it here.
    if (uiBoardDresser && !uiBoardDresser->m_uiSnowboardMeshFilter)
    {
        engine::SceneObject& board = uiBoardDresser->GetSceneObject();
        engine::MeshFilter* filter = board.GetComponent<engine::MeshFilter>();
        uiBoardDresser->m_uiSnowboardMeshFilter = filter != nullptr ? filter : board.AddComponent<engine::MeshFilter>();
    }
    if (uiBoardDresser && boardProductGO)
    {
        // The board is moved under the product list first, because the scale and the local
        // position set further down are relative to the new parent.
        uiBoardDresser->GetTransform().SetParent(&boardProductGO->GetTransform(), false);
        uiBoardDresser->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    boardRotateNode = Utils::FindChildByName(boardProductGO.Get(), "rotate_node", true);
    if (auto* rotater = boardProductGO ? boardProductGO->GetComponent<SnowboardBoardRotater>() : nullptr;
        rotater != nullptr && !rotater->rotationNode)
    {
        rotater->rotationNode = boardRotateNode;
    }
    const eUIType type = UITypeEntry();
    const auto entry = static_cast<std::size_t>(type);
    if (uiBoardDresser && entry < BoardUIOffset.size())
    {
        engine::Vector3 offset = BoardUIOffset[entry];
        if (type == eUIType::Other_1280)
        {
            // The 1280 layouts keep the board beside the panels on any aspect.
            const float aspect =
                static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(1, engine::Screen::Height()));
            // At an aspect of 1.684 the shift is zero. A 1280 by 720 screen has 1.778, which gives
            // (1.684 - 1.778) * 4, about -0.38. A 1280 by 800 screen has 1.6 and moves the board
            // by about +0.34. The height is held to at least 1 so the division can't fail.
            offset.x = (REFERENCE_ASPECT - aspect) * ASPECT_SHIFT + offset.x;
        }
        uiBoardDresser->GetTransform().SetLocalPosition(offset);
    }
    boardUICompoGO = Utils::FindChildByName(boardGO.Get(), "UI_COMPO", true);
    boardDescGO = Utils::FindChildByName(boardUICompoGO.Get(), "DESC_LIST", true);
}

void CharacterRoomHandler::BoardSelectionSlideIn()
{
    ShowOnlyRoot(boardGO.Get());
    SetTitle("customization_select_board");
    SnowboardPlayerProfile* profile = Profile();
    isLocked = profile == nullptr || !profile->BoardIsPurchased(boardID);
    if (profile != nullptr)
    {
        characterID = profile->GetCurrentCharacterID();
    }
    SetBoardStatsActive(true);
    if (boardProductGO)
    {
        boardProductGO->SetActive(true);
    }
    SlideIn(boardUICompoGO.Get(), boardUICompoGOdefaultPos);
    // OnPurchaseConfirm refuses to charge in any other state, so this must be set before the
    // player can buy from the panel.
    lockerState = State::BoardSelection;
    SyncBoard();
    SyncToggleButtons();
    // The spin starts last because ResumeBoardSpin does nothing unless the product list is active
    // in the hierarchy, and the steps above switch it on.
    ResumeBoardSpin();
}

// Wraps by Order() as the riders do, so with eight boards order 0 leads to 7. Unlike the rider
// list, paging boards does not lock the input.
void CharacterRoomHandler::PrevBoard()
{
    const SnowboardGameDatabase* database = Database();
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    if (database == nullptr || board == nullptr)
    {
        return;
    }
    const int count = static_cast<int>(database->BoardDefinitions.size());
    const SnowboardBoardDefinition* next = database->GetOrderedBoardDefinition(Wrapped(board->Order(), -1, count));
    boardID = next != nullptr ? next->ID() : std::string();
    SyncBoard();
}

void CharacterRoomHandler::NextBoard()
{
    const SnowboardGameDatabase* database = Database();
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    if (database == nullptr || board == nullptr)
    {
        return;
    }
    const int count = static_cast<int>(database->BoardDefinitions.size());
    const SnowboardBoardDefinition* next = database->GetOrderedBoardDefinition(Wrapped(board->Order(), 1, count));
    boardID = next != nullptr ? next->ID() : std::string();
    SyncBoard();
}

// Redraws the board stage from boardID, and is called on entry, after paging and after a purchase.
// It reads the lock from the definition again, which is how a board just bought turns into an
// owned one on screen.
void CharacterRoomHandler::SyncBoard()
{
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    SnowboardPlayerProfile* profile = Profile();
    if (board == nullptr || profile == nullptr)
    {
        return;
    }
    if (boardDescGO)
    {
        // All the descriptions are hidden first and the matching one is shown below, so the text
        // of the previous board can't remain beside the new one.
        boardDescGO->BroadcastMessage("Hide", std::any(true));
    }
    isLocked = !board->IsUnlocked();
    if (lockPadGO)
    {
        lockPadGO->SetActive(isLocked);
    }
    if (uiBoardDresser)
    {
        uiBoardDresser->DressUIBoard(board->ID(), nullptr);
    }
    if (engine::SceneObject* description =
            Utils::FindChildByName(boardDescGO.Get(), std::to_string(board->Order() + 1), true))
    {
        description->BroadcastMessage("Hide", std::any(false));
        if (engine::SceneObject* text = Utils::FindChildByName(description, "DESC_TEXT", true))
        {
            if (auto* label = text->GetComponent<engine::KitText>())
            {
                label->SetText(board->Description(*profile));
            }
        }
    }
    // OnPurchase and OnPurchaseConfirm take the price from this field and not from the board, so
    // it has to be refreshed whenever another board is shown.
    m_itemPrice = board->Price();
    if (!isLocked)
    {
        if (SnowboardPlayerInfo* player = mainPlayerInfo())
        {
            player->SetCurrentBoard(board->ID());
        }
    }
    UpdateSubtitle(board->Name());
    UpdateCommonPanel(isLocked, "OnPurchase", m_itemPrice, !isLocked);
    SyncBoardStats();
    RefreshCameraToCameraTransformPosition();
}

void CharacterRoomHandler::SyncBoardStats()
{
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    if (board == nullptr)
    {
        return;
    }
    const struct
    {
        const char* child;
        float boost;
    } boosts[] = {{"SPEED", board->BoostSpeed()},
                  {"BALANCE", board->BoostBalance()},
                  {"OLLIE", board->BoostOllie()},
                  {"SPIN", board->BoostSpin()}};
    for (const auto& entry : boosts)
    {
        engine::SceneObject* stat = Utils::FindChildByName(upgradePanel.Get(), entry.child, true);
        engine::SceneObject* labelGO = Utils::FindChildByName(stat, "BOARD_TEXT", true);
        if (labelGO == nullptr)
        {
            continue;
        }
        // Boosts are stored as fractions and shown as whole percentages, so 0.05 becomes "+5" and
        // -0.1 becomes "-10". A boost of exactly zero hides its label.
        const float value = entry.boost * BOOST_PERCENT;
        labelGO->SetActive(value != 0.0f);
        if (value == 0.0f)
        {
            continue;
        }
        if (auto* renderer = labelGO->GetComponent<engine::Renderer>())
        {
            renderer->GetMaterial()->SetColor(value < 0.0f ? NEGATIVE_BOOST : POSITIVE_BOOST);
        }
        if (auto* label = labelGO->GetComponent<engine::KitText>())
        {
            label->SetColor(value < 0.0f ? NEGATIVE_BOOST : POSITIVE_BOOST);
            // The plus sign is added by hand because number formatting writes a sign for negative
            // values only.
            label->SetText((value > 0.0f ? "+" : "") + FloatText(value));
        }
    }
    AdjustUpgradeBars();
}

void CharacterRoomHandler::OnPurchase()
{
    SnowboardPlayerProfile* profile = Profile();
    if (profile == nullptr || !isLocked)
    {
        return;
    }
    AskToBuy(*profile, m_itemPrice, "text_buy_item", "text_buy_item_title", "OnPurchaseConfirm");
}

void CharacterRoomHandler::OnPurchaseConfirm()
{
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    SnowboardPlayerProfile* profile = Profile();
    // The state is part of the test because leaving the board list can change boardID through
    // UpdateCurrentCharacterModel while m_itemPrice keeps the price of the board last shown. A
    // late yes could then charge one board's price for another.
    if (board == nullptr || profile == nullptr || lockerState != State::BoardSelection || board->IsUnlocked() ||
        profile->profileEXP < m_itemPrice)
    {
        engine::Log::Warning("CharacterRoomHandler: the board purchase no longer applies; nothing is charged");
        return;
    }
    SnowboardAnalyticsHelper::LogResourceEvent(-m_itemPrice, ItemType::Board, board->LocalyticName());
    LogPurchase("Board", board->LocalyticName());
    PlaySoundById(static_cast<int>(UISound::PURCHASE_CONFIRM));
    ChargeAndAnnounce(m_itemPrice);
    profile->AddNewBoardPurchase(board->ID());
    // The purchase must be recorded before this redraw, which reads the lock again and makes an
    // unlocked board the current one.
    SyncBoard();
    CheckAchievementUnlock();
}

// Explains how the board is unlocked and changes nothing. The experience purchase runs through
// OnPurchase.
void CharacterRoomHandler::OnUnlockBoard()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    PopUpController* popup = PopUpController::GetInstance();
    if (board != nullptr && popup != nullptr)
    {
        popup->ShowLargeInfoPopup(board->HowToUnlock(), Localized("popup_tips_title"), this, std::nullopt, -1);
    }
}

void CharacterRoomHandler::ResumeBoardSpin()
{
    // HandleBoardSwipe schedules this call two seconds ahead, and the player may have left the
    // board list by then. A hidden stage is left as it is, and BoardSelectionSlideIn starts the
    // spin on the next visit.
    if (!boardProductGO || !boardProductGO->IsActiveInHierarchy())
    {
        return;
    }
    SetBoardSpin(BOARD_ROTATIONS_PER_MINUTE);
}

// Turning the board with a finger.

namespace
{

// The control's hit area as a screen rectangle, grown about its centre.
engine::Rect ScreenRectOf(const engine::KitButton& aControl, float aScaleX, float aScaleY)
{
    const engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    engine::Rect area;
    int depth = 0;
    aControl.GetHitArea(area, depth);
    // Without a camera the area comes back unconverted and the scale factors are not applied.
    if (camera == nullptr)
    {
        return area;
    }
    const engine::Vector2 low = camera->WorldToScreenPoint({area.XMin(), area.YMin(), 0.0f});
    const engine::Vector2 high = camera->WorldToScreenPoint({area.XMax(), area.YMax(), 0.0f});
    const float width = (high.x - low.x) * aScaleX;
    const float height = (high.y - low.y) * aScaleY;
    // Subtracting the grown size from the sum of both edges keeps the centre in place. Edges at
    // 100 and 140 with a scale of 2 give a width of 80 and a start of (100 + 140 - 80) / 2 = 80,
    // so the result spans 80 to 160 around the same centre, 120.
    return {(low.x + high.x - width) / 2.0f, (low.y + high.y - height) / 2.0f, width, height};
}

} // namespace

// Measures the touch areas once. Any early return leaves swipeInitialized false, so LateUpdate
// tries again on the next frame until the pad and both arrows can be measured.
void CharacterRoomHandler::UpdateSwipeZone()
{
    auto* pad = lockPadGO ? lockPadGO->GetComponent<engine::KitButton>() : nullptr;
    if (pad == nullptr || !leftArrowBTN || !rightArrowBTN)
    {
        return;
    }
    const engine::Rect left = ScreenRectOf(*leftArrowBTN, 1.0f, 1.0f);
    const engine::Rect right = ScreenRectOf(*rightArrowBTN, 1.0f, 1.0f);
    // Arrows that share one centre have no span between them to measure, so the zone is left for a
    // later frame.
    if (left.Center() == right.Center())
    {
        return;
    }
    const engine::Rect padRect = ScreenRectOf(*pad, 1.0f, 1.0f);
    // With the left arrow at 0 to 40 and the right one at 600 to 640, the width is 640 + 80 = 720.
    // A pad centred on 320 puts the zone's centre at 300, so it runs from -60 to 660 and covers
    // both arrows. The height is four times the pad's.
    const float width = std::abs(left.XMin() - right.XMax()) + 2.0f * left.width;
    const float height = SWIPE_ZONE_PAD_HEIGHTS * padRect.height;
    const engine::Vector2 centre{padRect.Center().x - left.width / 2.0f, padRect.Center().y};
    m_swipeZone = engine::Rect(centre.x - width / 2.0f, centre.y - height / 2.0f, width, height);
    m_swipeZoneNormal = m_swipeZone;
    // The arrow areas are doubled about their centres, so a touch that lands just beside an arrow
    // counts as a press on it and does not start a swipe.
    m_leftBtnRect = ScreenRectOf(*leftArrowBTN, ARROW_RECT_SCALE, ARROW_RECT_SCALE);
    m_rightBtnRect = ScreenRectOf(*rightArrowBTN, ARROW_RECT_SCALE, ARROW_RECT_SCALE);
    swipeInitialized = true;
}

void CharacterRoomHandler::SetArrowsEnabled(bool aEnabled)
{
    for (const engine::Ref<engine::KitButton>& arrow : {leftArrowBTN, rightArrowBTN})
    {
        if (arrow)
        {
            arrow->SetControlIsEnabled(aEnabled);
        }
    }
}

void CharacterRoomHandler::SetBoardSpin(float aRotationsPerMinute)
{
    if (auto* rotater = boardProductGO ? boardProductGO->GetComponent<SnowboardBoardRotater>() : nullptr)
    {
        rotater->rotationsPerMinute = aRotationsPerMinute;
    }
}

void CharacterRoomHandler::HandleBoardSwipe()
{
    const PopUpController* popup = PopUpController::Existing();
    // An open popup takes over the touches. The input is unlocked before leaving, because a swipe
    // cut short by the popup would otherwise leave it locked.
    if (!swipeInitialized || (popup != nullptr && popup->IsPopupActive()) || m_localPopupOpend)
    {
        UnLockInput();
        return;
    }
    // Both arrows being disabled is the sign that a swipe is already under way. It is read once
    // before the loop, so changes made for one touch don't affect how the others are judged in the
    // same frame.
    const bool arrowsDisabled =
        leftArrowBTN && rightArrowBTN && !leftArrowBTN->GetControlIsEnabled() && !rightArrowBTN->GetControlIsEnabled();
    const int touches = engine::Input::TouchCount();
    for (int index = 0; index < touches; ++index)
    {
        const engine::Touch touch = engine::Input::GetTouch(index);
        const bool onArrow = m_leftBtnRect.Contains(touch.position) || m_rightBtnRect.Contains(touch.position);
        const bool inZone = m_swipeZone.Contains(touch.position);
        if (inZone && touch.phase == engine::TouchPhase::Began)
        {
            if (!onArrow)
            {
                // A touch that starts in the zone but off the arrows takes hold of the board. The
                // pending restart is cancelled so the spin can't return under the finger, and the
                // arrows are disabled so that lifting the finger over one doesn't page.
                CancelInvoke("ResumeBoardSpin");
                SetArrowsEnabled(false);
                SetBoardSpin(0.0f);
            }
        }
        else if (inZone && touch.phase == engine::TouchPhase::Moved)
        {
            // Movements of up to 2 are ignored as jitter. A drag may pass over an arrow once the
            // arrows are disabled, but one that began on an enabled arrow does not turn the board.
            if (std::abs(touch.deltaPosition.x) > SWIPE_MIN_MOVE && (!onArrow || arrowsDisabled))
            {
                usingUserFinger = true;
                LockInput();
                // The clamp caps the turning speed, so a fast flick of 12 counts as 4. SmoothDamp
                // then eases the value towards zero and keeps its velocity in dumpSpeedX between
                // calls. Its smoothing time is 30 frame times, about half a second at 60 frames
                // per second.
                fingerXdiff = std::clamp(touch.deltaPosition.x, -SWIPE_DELTA_X, SWIPE_DELTA_X);
                fingerXdiff =
                    engine::Mathf::SmoothDamp(fingerXdiff, 0.0f, dumpSpeedX,
                                              engine::Time::DeltaTime() * SWIPE_HORI_SPEED, engine::Time::DeltaTime());
                SetArrowsEnabled(false);
                SetBoardSpin(0.0f);
            }
        }
        else if (!inZone || touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
        {
            if (!inZone)
            {
                usingUserFinger = false;
            }
            UnLockInput();
            SetArrowsEnabled(true);
            // Cancelling first keeps a single restart pending, so the board begins to turn again
            // two seconds after the last such touch, not after the first.
            CancelInvoke("ResumeBoardSpin");
            Invoke("ResumeBoardSpin", BOARD_SPIN_RESUME);
        }
    }
}

void CharacterRoomHandler::LateUpdate()
{
    if (!isInitialized)
    {
        return;
    }
    if (!swipeInitialized)
    {
        UpdateSwipeZone();
    }
    // The turn fades here and not in HandleBoardSwipe, so the board glides on after the finger has
    // gone. At 60 frames per second the factor is 2 / 60, which takes 4 down to about 3.87 in one
    // frame.
    fingerXdiff = engine::Mathf::Lerp(fingerXdiff, 0.0f, engine::Time::DeltaTime() * SMOOTHING_X);
    if (boardRotateNode)
    {
        // The sign is reversed so that a finger moving right, a positive value, gives a negative
        // angle about the vertical axis. The rotation is added to the node's current one, so the
        // board goes on from where it stands.
        boardRotateNode->GetTransform().Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), -fingerXdiff);
    }
}
