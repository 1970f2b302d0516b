// The character room's stat steps: previewed on the bars and reserved against the
// experience, charged once on confirm, dropped on cancel or back.

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitWidget.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "shop/CharacterRoomHandler.h"
#include "ui/TqTextController.h"
#include "ui/UIButtonExtention.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using State = CharacterRoomHandler::LockerRoomState;

namespace
{

// The price of a step goes by how far along the stat is, in whole percent: below 35 it costs 250,
// from 35 to 67 it costs 500, and from 68 up it costs 750. Both FROM values belong to the band
// they open.
constexpr int LOW_BAND_COST = 250;
constexpr int MIDDLE_BAND_COST = 500;
constexpr int HIGH_BAND_COST = 750;
constexpr int MIDDLE_BAND_FROM = 35;
constexpr int HIGH_BAND_FROM = 68;
// Limits of the number printed beside a bar. They bound only the text; the level itself and the
// prices are worked out without them.
constexpr int LABEL_MIN = 5;
constexpr int LABEL_MAX = 100;
// Shortest length the FULL bar is given, as a fraction of the EMPTY bar, so a stat near zero still
// shows a sliver.
constexpr float MIN_FULL_BAR = 0.05f;
const engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// Halves go to the even neighbour, as the stat maths has always rounded.
double RoundHalfEven(double aValue)
{
    // nearbyint follows the current floating-point rounding mode, so the half-to-even result holds
    // while that mode is the default: 12.5 gives 12 and 13.5 gives 14. std::round would give 13
    // for the first.
    return std::nearbyint(aValue);
}

// A single-precision stat as a decimal of seven significant digits.
double Decimal7(float aValue)
{
    char buffer[32];
    // Going through text drops the noise a float shows once widened: 0.7f is about 0.699999988 as
    // a double, prints as "0.7" and reads back as the double nearest 0.7. Without this, the
    // comparison in StatIsFull could miss by a tiny fraction.
    std::snprintf(buffer, sizeof(buffer), "%.7g", static_cast<double>(aValue));
    return std::strtod(buffer, nullptr);
}

double Round2(double aValue)
{
    return RoundHalfEven(aValue * 100.0) / 100.0;
}

// The result is always a whole number from 0 to 100 for a finite fraction, so a level past its
// range is priced like a full one: 1.2 gives 100.
int Percent(double aFraction)
{
    return static_cast<int>(std::clamp(RoundHalfEven(aFraction * 100.0), 0.0, 100.0));
}

// Gives null both when the named child is missing and when it carries no widget; CutBar accepts
// that null and does nothing.
engine::KitWidget* BarOf(engine::SceneObject* aStatRoot, const char* aName)
{
    engine::SceneObject* bar = Utils::FindChildByName(aStatRoot, aName, true);
    return bar != nullptr ? bar->GetComponent<engine::KitWidget>() : nullptr;
}

// A bar shows a fraction of the full length, the empty bar's width.
void CutBar(engine::KitWidget* aBar, float aFraction, float aFullWidth)
{
    if (aBar != nullptr)
    {
        aBar->SetWidth(aFullWidth * std::clamp(aFraction, 0.0f, 1.0f));
    }
}

} // namespace

// The previewed step of a stat, writable or not as the add-on record is.
template <class AddOn>
auto& CharacterRoomHandler::PreviewOf(AddOn& aAddOn, Stat aStat)
{
    // Balance leaves the switch and is served by the final return, so every path returns a
    // reference. The other per-stat selectors in this class use the same shape. The return type is
    // deduced, const for a const record, which is why this body has to stand above its first use.
    switch (aStat)
    {
        case Stat::Speed:
            return aAddOn.speedAddOn;
        case Stat::Spin:
            return aAddOn.spinAddOn;
        case Stat::Ollie:
            return aAddOn.ollieAddOn;
        case Stat::Balance:
            break;
    }
    return aAddOn.balanceAddOn;
}

// Picks the band, then scales it by the rider's multiplier and cuts off the fraction: 40 percent
// with a multiplier of 1.5 gives 500 * 1.5 = 750.
int CharacterRoomHandler::StatUpgradeCost(int percent, float characterUpgradePercentage)
{
    const int base = percent >= HIGH_BAND_FROM     ? HIGH_BAND_COST
                     : percent >= MIDDLE_BAND_FROM ? MIDDLE_BAND_COST
                                                   : LOW_BAND_COST;
    return static_cast<int>(static_cast<float>(base) * characterUpgradePercentage);
}

int CharacterRoomHandler::StatUpgradeCost(float value, float maxValue, float characterUpgradePercentage)
{
    // A zero maximum counts as 0 percent and lands in the low band, which also avoids the
    // division. StepCost treats its own zero range the other way, as 100 percent.
    const double fraction = maxValue != 0.0f ? static_cast<double>(value) / static_cast<double>(maxValue) : 0.0;
    return StatUpgradeCost(Percent(fraction), characterUpgradePercentage);
}

float CharacterRoomHandler::StatDefault(Stat aStat) const
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider == nullptr)
    {
        // With no current rider the default, the upgrade and the maximum all read as 0, so
        // StatIsFull holds and PreviewAddOn turns the press away before it prices anything.
        return 0.0f;
    }
    switch (aStat)
    {
        case Stat::Speed:
            return rider->DefaultSpeed();
        case Stat::Spin:
            return rider->DefaultSpin();
        case Stat::Ollie:
            return rider->DefaultOllie();
        case Stat::Balance:
            break;
    }
    return rider->DefaultBalance();
}

float CharacterRoomHandler::StatMax(Stat aStat) const
{
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (rider == nullptr)
    {
        return 0.0f;
    }
    switch (aStat)
    {
        case Stat::Speed:
            return rider->MaxSpeed();
        case Stat::Spin:
            return rider->MaxSpin();
        case Stat::Ollie:
            return rider->MaxOllie();
        case Stat::Balance:
            break;
    }
    return rider->MaxBalance();
}

// The part already saved for the current rider, counted on top of StatDefault. It holds neither
// the default nor the previewed step, so a level is the sum of StatDefault, StatUpgrade and
// StatPreview.
float CharacterRoomHandler::StatUpgrade(Stat aStat) const
{
    SnowboardPlayerProfile* profile = Profile();
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    if (profile == nullptr || rider == nullptr)
    {
        return 0.0f;
    }
    const SnowboardCharacterProgress& progress = profile->GetCharacterProgress(rider->ID());
    switch (aStat)
    {
        case Stat::Speed:
            return progress.speedUpgradeStat;
        case Stat::Spin:
            return progress.spinUpgradeStat;
        case Stat::Ollie:
            // The ollie stat is stored under the name jump in the progress record; SaveUpgrade
            // writes it back through SetCurrentJumpStat.
            return progress.jumpUpgradeStat;
        case Stat::Balance:
            break;
    }
    return progress.balanceUpgradeStat;
}

float CharacterRoomHandler::StatPreview(Stat aStat) const
{
    return PreviewOf(upgradeAdon, aStat);
}

float& CharacterRoomHandler::StatPreview(Stat aStat)
{
    return PreviewOf(upgradeAdon, aStat);
}

// The experience reserved for a stat's previewed steps. It lives in the helper, not in this
// object, so a const method can hand out a writable reference, and writing through it changes what
// PendingSum and CanDoMorePurchase see.
int& CharacterRoomHandler::PendingTotal(Stat aStat) const
{
    CharacterRoomHandlerHelper& helper = CachedHelper();
    switch (aStat)
    {
        case Stat::Speed:
            return helper.PENDING_SPEED_TOTAL;
        case Stat::Spin:
            return helper.PENDING_SPIN_TOTAL;
        case Stat::Ollie:
            return helper.PENDING_OLLIE_TOTAL;
        case Stat::Balance:
            break;
    }
    return helper.PENDING_BALANCE_TOTAL;
}

// The price of the next step of a stat, refreshed by UpdateStatCost. It is kept for the button
// texts; PreviewAddOn works out the cost anew before it reserves anything.
int& CharacterRoomHandler::HeldCost(Stat aStat)
{
    switch (aStat)
    {
        case Stat::Speed:
            return heldSpeedCost;
        case Stat::Spin:
            return heldSpinCost;
        case Stat::Ollie:
            return heldOllieCost;
        case Stat::Balance:
            break;
    }
    return heldBalanceCost;
}

// The board's share lengthens the bars and raises the printed number only. StatIsFull, ClippedStep
// and StepCost leave it out, so changing boards alters neither the price nor the room left for
// upgrades.
float CharacterRoomHandler::BoardBoost(Stat aStat) const
{
    const SnowboardBoardDefinition* board = CurrentBoardDefinition();
    if (board == nullptr)
    {
        return 0.0f;
    }
    switch (aStat)
    {
        case Stat::Speed:
            return board->BoostSpeed();
        case Stat::Spin:
            return board->BoostSpin();
        case Stat::Ollie:
            return board->BoostOllie();
        case Stat::Balance:
            break;
    }
    return board->BoostBalance();
}

engine::SceneObject* CharacterRoomHandler::StatButton(Stat aStat) const
{
    // STAT_VIEWS is indexed by the value of the enum, so its rows must stay in the order of Stat.
    // UpdateBar relies on the same order.
    return Utils::FindChildByName(charUpgrade.Get(), STAT_VIEWS[static_cast<int>(aStat)].button, true);
}

float CharacterRoomHandler::StatStep(Stat aStat) const
{
    return (StatMax(aStat) - StatDefault(aStat)) / static_cast<float>(STAT_STEPS);
}

// The next step, shortened to the room left under the maximum. With a step of 0.04, a maximum of
// 0.9 and a level of 0.88, the result is 0.02. The level includes steps that are previewed but not
// yet confirmed.
float CharacterRoomHandler::ClippedStep(Stat aStat) const
{
    const float level = StatDefault(aStat) + StatUpgrade(aStat) + StatPreview(aStat);
    return std::min(StatStep(aStat), std::max(0.0f, StatMax(aStat) - level));
}

// Prices a step by where it ends, as a share of the range between default and maximum. With a
// range of 0.4, a saved upgrade of 0.1, no preview and a step of 0.04, 0.14 / 0.4 is 35 percent,
// which is the middle band. The current preview is added in here, so the cost must be taken before
// the step is added to it, or the step would count twice.
int CharacterRoomHandler::StepCost(Stat aStat, float aAmount) const
{
    const float range = StatMax(aStat) - StatDefault(aStat);
    const float previewed = StatPreview(aStat);
    const double fraction =
        range != 0.0f ? static_cast<double>(aAmount + StatUpgrade(aStat) + previewed) / static_cast<double>(range)
                      : 1.0;
    const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition();
    return StatUpgradeCost(Percent(fraction), rider != nullptr ? rider->UpgradeCostPercentage() : 1.0f);
}

int CharacterRoomHandler::PendingSum() const
{
    const CharacterRoomHandlerHelper& helper = CachedHelper();
    return helper.PENDING_SPEED_TOTAL + helper.PENDING_SPIN_TOTAL + helper.PENDING_OLLIE_TOTAL +
           helper.PENDING_BALANCE_TOTAL;
}

bool CharacterRoomHandler::CanDoMorePurchase(int currentAmount) const
{
    const SnowboardPlayerProfile* profile = Profile();
    // The new cost comes on top of all that is already reserved across the four stats. With 1000
    // experience and 500 reserved, a step of 500 leaves exactly 0 and is allowed, while one of 750
    // is refused.
    return profile != nullptr && profile->profileEXP - currentAmount - PendingSum() >= 0;
}

bool CharacterRoomHandler::StatIsFull(Stat aStat) const
{
    const float level = StatDefault(aStat) + StatUpgrade(aStat) + StatPreview(aStat);
    // Only the level is rounded to two decimals, so that many small float additions still reach
    // the maximum: 0.896 becomes 0.9 and counts as full against a maximum of 0.9.
    return Round2(Decimal7(level)) >= Decimal7(StatMax(aStat));
}

// The handlers are passed as strings, so the compiler does not notice when one of these methods is
// renamed; the name here has to change with it. CANCEL leads to OnUpgradeBack.
void CharacterRoomHandler::ConfigUpgrade()
{
    engine::SceneObject* panel = charUpgrade.Get();
    Utils::QuickButtonSetup(panel, "BTN_BALANCE", this, "OnBalanceUpgrade", false);
    Utils::QuickButtonSetup(panel, "BTN_OLLIE", this, "OnOllieUpgrade", false);
    Utils::QuickButtonSetup(panel, "BTN_SPEED", this, "OnSpeedUpgrade", false);
    Utils::QuickButtonSetup(panel, "BTN_SPIN", this, "OnSpinUpgrade", false);
    Utils::QuickButtonSetup(panel, "CONFIRM", this, "OnUpgradeConfirm", false);
    Utils::QuickButtonSetup(panel, "CANCEL", this, "OnUpgradeBack", false);
}

void CharacterRoomHandler::PlayerUpgradeSlideIn()
{
    RefreshCameraToCameraTransformPosition();
    ShowOnlyRoot(charUpgrade.Get());
    isUpgrading = true;
    SetArrowsHidden(true);
    if (buyPtsBTN)
    {
        buyPtsBTN->GetSceneObject().SetActive(true);
    }
    SetTitle("char_selection_upgrade_title");
    SlideIn(charUpgrade.Get(), charUpgradeDefaultPos);
    SetFullUpgradesGray();
    for (const char* name : {"CONFIRM", "CANCEL", "BTN_SPEED", "BTN_SPIN", "BTN_OLLIE", "BTN_BALANCE"})
    {
        engine::SceneObject* button = Utils::FindChildByName(charUpgrade.Get(), name, true);
        if (auto* extension = button != nullptr ? button->GetComponent<UIButtonExtention>() : nullptr)
        {
            extension->SetNormal();
        }
    }
    if (SnowboardPlayerProfile* profile = Profile())
    {
        // SaveUpgrade writes the stats under this ID, so it is taken from the profile each time
        // the panel opens.
        characterID = profile->GetCurrentCharacterID();
    }
    if (const SnowboardCharacterDefinition* rider = CurrentCharacterDefinition())
    {
        UpdateSubtitle(Localized(rider->NameKey()));
    }
    lockerState = State::PlayerUpgrade;
    // The first opening takes over add-ons left in the helper; later ones draw the bars without a
    // preview. Both ways go through UpdateBar, which also sets the prices and button colours again
    // after the SetNormal calls above.
    if (isFirstViewing)
    {
        isFirstViewing = false;
        AdjustPreview();
    }
    else
    {
        AdjustUpgradeBars();
    }
    SyncToggleButtons();
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        // With a controller in use, focus moves to CONFIRM. The matching PopNav is in
        // OnUpgradeConfirm and OnUpgradeBack.
        PushNavBy(Utils::FindChildByName(charUpgrade.Get(), "CONFIRM", true));
    }
}

void CharacterRoomHandler::AdjustPreview()
{
    CharacterRoomHandlerHelper& helper = CachedHelper();
    upgradeAdon.speedAddOn = helper.lastSpeedAddOn;
    upgradeAdon.ollieAddOn = helper.lastOllieAddOn;
    upgradeAdon.balanceAddOn = helper.lastBalanceAddon;
    upgradeAdon.spinAddOn = helper.lastSpinAddOn;
    // The add-ons are moved, not copied: clearing them here keeps a later call from restoring the
    // same steps again. All four are in place before the loop, because each UpdateBar call prices
    // every stat.
    helper.lastSpeedAddOn = helper.lastOllieAddOn = helper.lastBalanceAddon = helper.lastSpinAddOn = 0.0f;
    for (Stat stat : {Stat::Spin, Stat::Speed, Stat::Ollie, Stat::Balance})
    {
        UpdateBar(stat, StatDefault(stat) + StatUpgrade(stat), StatPreview(stat), StatMax(stat), BoardBoost(stat),
                  HeldCost(stat));
    }
    // Zero, because the restored steps add no new cost.
    PreviewTotalPTS(0);
    helper.LOCKER_ROOM_STATE = static_cast<int>(State::PlayerSelection);
}

// The common path of the four stat buttons. It refuses a full stat first, then a step the
// experience cannot cover, and only then changes any state. The experience in the profile stays
// untouched here; it is reduced in SaveUpgrade.
void CharacterRoomHandler::PreviewAddOn(Stat aStat)
{
    const float amount = ClippedStep(aStat);
    if (StatIsFull(aStat))
    {
        PlaySoundById(static_cast<int>(UISound::LOCKED_SOUND));
        SetButtonGray(aStat, HeldCost(aStat));
        return;
    }
    const int cost = StepCost(aStat, amount);
    if (!CanDoMorePurchase(cost))
    {
        ShowNotEnoughExperience(cost);
        return;
    }
    PlaySoundById(static_cast<int>(UISound::PURCHASE_CONFIRM));
    ShowPTSDeduction(cost);
    PreviewTotalPTS(cost);
    // The add-on and its reserved cost grow together, and SaveUpgrade and CancelUpgrade clear them
    // together. Changing one alone would charge for a step that is not shown, or show one that is
    // not charged.
    StatPreview(aStat) += amount;
    PendingTotal(aStat) += cost;
    if (aStat == Stat::Speed)
    {
        engine::Log::Info("Speed step: " + std::to_string(amount) + ", level " +
                          std::to_string(StatDefault(aStat) + StatUpgrade(aStat)) + ", max " +
                          std::to_string(StatMax(aStat)));
    }
    UpdateBar(aStat, StatDefault(aStat) + StatUpgrade(aStat), StatPreview(aStat), StatMax(aStat), BoardBoost(aStat),
              HeldCost(aStat));
}

void CharacterRoomHandler::OnSpeedUpgrade()
{
    PreviewAddOn(Stat::Speed);
}

void CharacterRoomHandler::OnSpinUpgrade()
{
    PreviewAddOn(Stat::Spin);
}

void CharacterRoomHandler::OnOllieUpgrade()
{
    PreviewAddOn(Stat::Ollie);
}

void CharacterRoomHandler::OnBalanceUpgrade()
{
    PreviewAddOn(Stat::Balance);
}

// Values are fractions of the EMPTY bar's width. With a current value of 0.5, a board boost of
// 0.05 and an add-on of 0.04, the PREVIEW bar is cut to 59 percent of that width and the text
// reads 59.
void CharacterRoomHandler::UpdateBar(Stat aStat, float currentValue, float addOnValue, float maxValue, float boardValue,
                                     int cost)
{
    engine::SceneObject* root =
        Utils::FindChildByName(upgradePanel.Get(), STAT_VIEWS[static_cast<int>(aStat)].panelChild, true);
    engine::KitWidget* empty = BarOf(root, "EMPTY");
    const float fullWidth = empty != nullptr ? empty->GetWidth() : 0.0f;
    CutBar(BarOf(root, "MAX"), maxValue + boardValue, fullWidth);
    const float shown = currentValue + boardValue;
    const float total = shown + addOnValue;
    engine::KitWidget* preview = BarOf(root, "PREVIEW");
    // While a step is previewed the FULL bar keeps its width, so the longer PREVIEW bar shows what
    // would be gained. Without an add-on, PREVIEW is hidden and FULL is cut to the current value.
    if (addOnValue > 0.0f)
    {
        if (preview != nullptr)
        {
            preview->Hide(false);
            CutBar(preview, total, fullWidth);
        }
    }
    else
    {
        if (preview != nullptr)
        {
            preview->Hide(true);
        }
        CutBar(BarOf(root, "FULL"), std::max(shown, MIN_FULL_BAR), fullWidth);
    }
    const int label = static_cast<int>(
        std::clamp(RoundHalfEven(static_cast<double>(total) * 100.0), double{LABEL_MIN}, double{LABEL_MAX}));
    if (engine::SceneObject* text = Utils::FindChildByName(root, "TEXT", true))
    {
        if (auto* kitText = text->GetComponent<engine::KitText>())
        {
            kitText->SetText(std::to_string(label));
        }
    }
    if (label >= LABEL_MAX)
    {
        SetButtonGray(aStat, cost);
    }
    // Runs last because it prices all four stats again and then colours each button by StatIsFull,
    // which settles the button's final look.
    UpdateStatCost();
}

void CharacterRoomHandler::UpdateStatCost()
{
    for (Stat stat : {Stat::Speed, Stat::Spin, Stat::Ollie, Stat::Balance})
    {
        // At a full stat the clipped step is 0, so the price held is that of the level already
        // reached.
        HeldCost(stat) = StepCost(stat, ClippedStep(stat));
    }
    for (Stat stat : {Stat::Speed, Stat::Spin, Stat::Ollie, Stat::Balance})
    {
        engine::SceneObject* button = StatButton(stat);
        if (auto* extension = button != nullptr ? button->GetComponent<UIButtonExtention>() : nullptr)
        {
            extension->SetTextByForce(
                engine::TextFormat::Format(Localized("char_selection_btn_cost_exp"), std::to_string(HeldCost(stat))));
        }
    }
    // Has to follow the loop above, which gives every button the ordinary price text; a full stat
    // then gets its disabled text here.
    SetFullUpgradesGray();
}

void CharacterRoomHandler::SetFullUpgradesGray()
{
    for (Stat stat : {Stat::Speed, Stat::Spin, Stat::Ollie, Stat::Balance})
    {
        if (StatIsFull(stat))
        {
            SetButtonGray(stat, HeldCost(stat));
        }
        else
        {
            SetButtonWhite(stat, HeldCost(stat));
        }
    }
}

namespace
{

// Colours the button's own sprite, the labels on its NORMAL child and any TEXT below either. Each
// piece is optional, and a null button is ignored.
void SetButtonColor(engine::SceneObject* aButton, engine::Color aColor)
{
    if (aButton == nullptr)
    {
        return;
    }
    if (auto* sprite = aButton->GetComponent<engine::KitWidget>())
    {
        sprite->SetColor(aColor);
    }
    if (engine::SceneObject* normal = Utils::FindChildByName(aButton, "NORMAL", true))
    {
        // NORMAL is switched on while its labels are coloured and then put back as it was, so
        // recolouring does not change which face of the button is showing.
        const bool wasActive = normal->IsActiveSelf();
        normal->SetActive(true);
        if (auto* fitted = normal->GetComponent<TqTextController>())
        {
            fitted->SetColor(aColor);
        }
        if (auto* label = normal->GetComponent<engine::KitText>())
        {
            label->SetColor(aColor);
        }
        Utils::TrySetTqTextControllerColor(normal, "TEXT", aColor);
        normal->SetActive(wasActive);
    }
    Utils::TrySetTqTextControllerColor(aButton, "TEXT", aColor);
}

} // namespace

// Changes only the colour and the text. Nothing here disables the button, which is why
// PreviewAddOn checks for a full stat itself.
void CharacterRoomHandler::SetButtonGray(Stat aStat, int cost)
{
    engine::SceneObject* button = StatButton(aStat);
    SetButtonColor(button, GREY);
    if (auto* extension = button != nullptr ? button->GetComponent<UIButtonExtention>() : nullptr)
    {
        extension->SetTextByForce(
            engine::TextFormat::Format(Localized("char_selection_exp_disabled_text"), std::to_string(cost)));
    }
}

void CharacterRoomHandler::SetButtonWhite(Stat aStat, int cost)
{
    engine::SceneObject* button = StatButton(aStat);
    SetButtonColor(button, WHITE);
    if (auto* extension = button != nullptr ? button->GetComponent<UIButtonExtention>() : nullptr)
    {
        extension->SetTextByForce(
            engine::TextFormat::Format(Localized("char_selection_btn_cost_exp"), std::to_string(cost)));
    }
}

void CharacterRoomHandler::AdjustUpgradeBars()
{
    for (Stat stat : {Stat::Speed, Stat::Spin, Stat::Ollie, Stat::Balance})
    {
        // Draws with an add-on of 0 instead of reading StatPreview, which fits because SaveUpgrade
        // and CancelUpgrade both empty upgradeAdon before the panel is opened again. The prices
        // set through UpdateBar still read upgradeAdon.
        UpdateBar(stat, StatDefault(stat) + StatUpgrade(stat), 0.0f, StatMax(stat), BoardBoost(stat), HeldCost(stat));
    }
}

void CharacterRoomHandler::OnUpgradeConfirm()
{
    isUpgrading = false;
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    SaveUpgrade();
    SyncSlideOut(State::PlayerSelection);
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        PopNav();
    }
}

// Turns the preview into saved stats and charges the reserved sum once. With 250 reserved for
// speed and 500 for spin, a profile of 1000 is left with 250; if it had dropped to 700,
// CancelUpgrade would run instead.
void CharacterRoomHandler::SaveUpgrade()
{
    SnowboardPlayerProfile* profile = Profile();
    // Read before the pending totals are set to 0 further down, since this sum is what gets
    // charged.
    const int total = PendingSum();
    // The reserved steps were affordable when previewed; should the experience have gone
    // down since, nothing is saved or charged rather than charging below zero.
    if (profile == nullptr || profile->profileEXP < total)
    {
        engine::Log::Warning("CharacterRoomHandler: the previewed steps cost more than the experience left; "
                             "nothing is charged");
        CancelUpgrade();
        return;
    }
    if (SnowboardPlayerInfo* player = mainPlayerInfo())
    {
        // The stored value is the whole upgrade above the default, so the add-on is joined to the
        // saved part rather than sent alone. This has to happen before upgradeAdon is cleared.
        player->SetCurrentSpeedStat(characterID, StatUpgrade(Stat::Speed) + upgradeAdon.speedAddOn);
        player->SetCurrentJumpStat(characterID, StatUpgrade(Stat::Ollie) + upgradeAdon.ollieAddOn);
        player->SetCurrentBalanceStat(characterID, StatUpgrade(Stat::Balance) + upgradeAdon.balanceAddOn);
        player->SetCurrentSpinStat(characterID, StatUpgrade(Stat::Spin) + upgradeAdon.spinAddOn);
    }
    engine::Log::Info("Upgrade: " + std::to_string(upgradeAdon.speedAddOn));
    totalPTSDeducted = total;
    upgradeAdon = {};
    for (Stat stat : {Stat::Speed, Stat::Spin, Stat::Ollie, Stat::Balance})
    {
        PendingTotal(stat) = 0;
    }
    // Confirming with no step reserved shows no deduction and logs no event.
    if (totalPTSDeducted > 0)
    {
        if (expSubTextExt)
        {
            expSubTextExt->Hide(false);
            expSubTextExt->SetText(
                engine::TextFormat::Format(Localized("profile_exp_text"), "-" + Utils::FormatN0(totalPTSDeducted)));
        }
        // Spending is reported as a negative amount.
        SnowboardAnalyticsHelper::LogResourceEvent(-totalPTSDeducted,
                                                   SnowboardAnalyticsHelper::eResourceEventItemType::Stats, "");
    }
    profile->RemoveEXP(totalPTSDeducted);
    // Dropping a call that is still waiting leaves one refresh, timed from the latest confirm.
    CancelInvoke("UpdateProfileExp");
    Invoke("UpdateProfileExp", UPGRADE_REFRESH_DELAY);
}

void CharacterRoomHandler::OnUpgradeBack()
{
    isUpgrading = false;
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    CancelUpgrade();
    SyncSlideOut(State::PlayerSelection);
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        ItemDeselect();
        PopNav();
    }
}

// Serves both the back button and the refusal in SaveUpgrade. Previewed steps were only reserved,
// so clearing the add-ons and the pending totals gives the experience back without a refund.
void CharacterRoomHandler::CancelUpgrade()
{
    upgradeAdon = {};
    for (Stat stat : {Stat::Speed, Stat::Spin, Stat::Ollie, Stat::Balance})
    {
        PendingTotal(stat) = 0;
    }
    ConfigProfile();
}
