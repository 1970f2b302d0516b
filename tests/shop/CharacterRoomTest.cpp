/*
 * Drives the character room scene through its public button handlers and checks the profile, the
 * popups and what the labels show. The fixture puts a player with a known profile in the world,
 * and Open loads the scene, lets it settle and keeps the handler that the lookup helpers search
 * under. Most purchase tests follow one path: page to an item, ask to buy, answer the popup, then
 * compare experience and ownership. Upgrade tests instead gather pending costs in a cached record
 * until they are confirmed or dropped. Slides take time, so a test steps the world before it
 * relies on a new state.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/localization/Localization.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitPlayer.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqCameraToCameraTransform.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "rider/SnowboardBoardRotater.h"
#include "shop/CharacterRoomHandler.h"
#include "shop/ExperiencePanel.h"
#include "shop/SnowboardUICharacterDresser.h"
#include "support/TestWorld.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

using State = CharacterRoomHandler::LockerRoomState;

namespace
{

// World steps given to a slide or a scene opening to finish before its result is checked.
constexpr int SETTLE_FRAMES = 40;
constexpr const char* FRED = "DB_CHARACTER_FRED";
constexpr const char* DARRYL = "DB_CHARACTER_DARRYL";
constexpr const char* MAVERICK = "DB_CHARACTER_MAVERICK";

// Hears, beside the stage placement on its object, the resize message the room sends it.
class ResizeProbe : public engine::Component
{
    ENGINE_CLASS(ResizeProbe)

public:
    void OnUIResize(const Tq_GameplayFramework::FrameworkEventArgs& aArgs)
    {
        // The any_cast throws unless the first argument is exactly a Vector3, so a changed message
        // payload does not pass unnoticed.
        scales.push_back(std::any_cast<engine::Vector3>(aArgs.at(0)));
    }
    std::vector<engine::Vector3> scales;
};

const engine::ClassInfo& ResizeProbe::StaticClass()
{
    // The handler is registered by name, which lets a message reach it although the room knows
    // nothing of this type.
    static const engine::ClassInfo info = engine::ClassBuilder<ResizeProbe, engine::Component>("Tests.ResizeProbe")
                                              .Method("OnUIResize", &ResizeProbe::OnUIResize)
                                              .Build();
    return info;
}
ENGINE_REGISTER_CLASS(ResizeProbe);

// The room scene as the main menu opens it: a main player with a profile that has seen
// the first-visit tips, and the popup screen of the scene.
class CharacterRoomTest : public ::testing::Test
{
protected:
    // The tips are marked as seen because their popup would otherwise be open when the scene
    // settles and get in the way of each test. A test that wants them clears the mark before Open.
    void SetUp() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        engine::Screen::SetResolution(1280, 720, false);
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        owned->SetHasShownCharacterRoomHandlerTip(true);
        owned->SetHasShownCharacterRoomHandlerBoardTip(true);
        owned->SetCurrentCharacterID(FRED);
        owned->SetCurrentBoardID("snowboard_01");
        // Taken before the move below hands the profile to the player info. It does not own the
        // profile and is valid only as long as that player keeps it.
        profile = owned.get();
        Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<SnowboardPlayerInfo>("local", false, false, false, std::move(owned)));
    }
    void TearDown() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        // The popup events are static, so handlers left by a closed room would be called in a
        // later test.
        PopUpController::onPopupOpen.Clear();
        PopUpController::onPopupDone.Clear();
    }

    // Must come before the lookup helpers, which all search below the room it stores. Profile
    // values that the room reads while opening have to be set before this call; experience can
    // also be changed later, as the buying tests do.
    CharacterRoomHandler& Open()
    {
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("character_mod"));
        world.Step(SETTLE_FRAMES);
        room = engine::FindObjectOfType<CharacterRoomHandler>();
        EXPECT_NE(room, nullptr);
        return *room;
    }

    // An object that does not exist counts as inactive, and so does one whose parent is switched
    // off.
    bool Active(const char* aName) const
    {
        engine::SceneObject* found = Utils::FindChildByName(room->templateGO.Get(), aName, true);
        return found != nullptr && found->IsActiveInHierarchy();
    }

    // Gives an empty string when the object or its text component is absent, so a search for a
    // price in it then fails and does not crash.
    std::string Shown(const char* aName) const
    {
        engine::SceneObject* found = Utils::FindChildByName(room->templateGO.Get(), aName, true);
        const auto* label = found != nullptr ? found->GetComponent<engine::KitText>() : nullptr;
        return label != nullptr ? label->ShownText() : std::string();
    }

    PopUpController& Popup() { return *PopUpController::GetInstance(); }

    engine::SceneObject& Layout(const char* aName) const
    {
        engine::SceneObject* found = Utils::FindChildByName(room->templateGO.Get(), aName, true);
        EXPECT_NE(found, nullptr) << aName;
        return *found;
    }
    // Searches inside one named parent, because names such as GLOW occur under several buttons and
    // a search from the root could return another button's.
    engine::SceneObject& Under(const char* aParent, const char* aName) const
    {
        return *Utils::FindChildByName(&Layout(aParent), aName, true);
    }

    // The yes of the popup on show, as the player presses it.
    void Yes()
    {
        // The step after the answer lets work that the popup puts off to the next frame happen
        // before the test goes on.
        ASSERT_TRUE(Popup().IsPopupActive());
        Popup().OnYes();
        world.Step();
    }

    void Settle() { world.Step(SETTLE_FRAMES); }

    test::TestWorld world;
    SnowboardPlayerProfile* profile = nullptr;
    CharacterRoomHandler* room = nullptr;
};

TEST_F(CharacterRoomTest, RidersPageByOrderBothWaysLockedIncludedAndAnOwnedOneIsCurrentAtOnce)
{
    CharacterRoomHandler& screen = Open();
    ASSERT_EQ(screen.lockerState, State::PlayerSelection);
    EXPECT_EQ(screen.characterID, FRED);

    screen.PrevCharacter();
    EXPECT_EQ(screen.characterID, MAVERICK) << "back from the first rider shows the last, locked or not";
    EXPECT_TRUE(screen.isLocked);
    EXPECT_TRUE(Active("LOCK_PAD"));
    EXPECT_FALSE(Active("BTN_PURCHASE")) << "the all-others rider cannot be bought";
    EXPECT_TRUE(Active("BTN_CONTINUE"));
    EXPECT_EQ(profile->GetCurrentCharacterID(), FRED);

    // The first step wraps from the last rider to Fred and the second reaches Joyce. A third one,
    // below, arrives at Darryl, who is locked.
    screen.NextCharacter();
    screen.NextCharacter();
    EXPECT_EQ(screen.characterID, "DB_CHARACTER_JOYCE");
    EXPECT_EQ(profile->GetCurrentCharacterID(), "DB_CHARACTER_JOYCE") << "an owned rider is used without a button";
    EXPECT_FALSE(Active("LOCK_PAD"));

    screen.NextCharacter();
    EXPECT_EQ(screen.characterID, DARRYL);
    EXPECT_TRUE(Active("BTN_PURCHASE"));
    EXPECT_FALSE(Active("BTN_CONTINUE"));
    EXPECT_FALSE(Active("BTN_UPGRADE"));
    EXPECT_EQ(profile->GetCurrentCharacterID(), "DB_CHARACTER_JOYCE") << "a locked rider changes nothing";
    EXPECT_NE(Shown("COST_TEXT").find("4,000"), std::string::npos) << Shown("COST_TEXT");
}

TEST_F(CharacterRoomTest, AWatchedVideoCreditsTheBoostedRewardAndThePanelShowsTheNewTotal)
{
    profile->profileEXP = 1000;
    profile->Set_bool_prof_p1(true);
    CharacterRoomHandler& screen = Open();
    screen.HandleUserReward(1);
    // With the flag set above, the credit is twice the plugin's default reward. The 1 passed to
    // the handler does not enter the sum.
    const std::int64_t total = 1000 + 2 * PluginDatabase::Instance()->DefaultReward();
    EXPECT_EQ(profile->profileEXP, total) << "the reward event's own amount is not used";
    EXPECT_EQ(Shown("PTS"), ExperiencePanel::ExperienceText(total));
}

TEST_F(CharacterRoomTest, ARiderIsBoughtWithTheExactPriceOnceAndOnePointLessOffersTheShop)
{
    profile->profileEXP = 3999;
    CharacterRoomHandler& screen = Open();
    // Two steps from Fred, past Joyce, to the first rider that has a price.
    screen.NextCharacter();
    screen.NextCharacter();
    ASSERT_EQ(screen.characterID, DARRYL);

    screen.OnUnlockCharacter();
    ASSERT_TRUE(Popup().IsPopupActive());
    // The popup's target tells the two outcomes apart: at 3,999 the yes leads to the shop, at
    // 4,000 it leads to the purchase. The price itself is affordable, so the comparison must let
    // equality through.
    EXPECT_EQ(Popup().targetYesFunc, "OnGoToShopYes") << "not enough experience offers the shop";
    EXPECT_EQ(profile->profileEXP, 3999);
    Popup().OnNo();
    world.Step();

    profile->profileEXP = 4000;
    screen.OnUnlockCharacter();
    EXPECT_EQ(Popup().targetYesFunc, "UnlockCharacter");
    Yes();
    EXPECT_EQ(profile->profileEXP, 0);
    EXPECT_TRUE(profile->GetCharacterProgress(DARRYL).isPurchased);
    EXPECT_EQ(profile->GetCurrentCharacterID(), DARRYL);
    EXPECT_NE(Shown("EXP").find("-4,000"), std::string::npos) << Shown("EXP");

    // A second yes (a repeated answer) charges nothing more.
    profile->profileEXP = 5000;
    // Calls the purchase directly, without the popup. The balance was refilled to 5,000 first, so
    // a second charge would show and not be hidden by an empty account.
    screen.UnlockCharacter();
    EXPECT_EQ(profile->profileEXP, 5000);
}

TEST_F(CharacterRoomTest, BuyingTheLastRiderAnnouncesTheAllOthersRiderOnce)
{
    for (const char* owned :
         {DARRYL, "DB_CHARACTER_RACHEL", "DB_CHARACTER_LUCAS", "DB_CHARACTER_ZOEY", "DB_CHARACTER_TYLER"})
    {
        // With these five marked, one priced rider is left to buy, and buying that one completes
        // the set.
        profile->GetCharacterProgress(owned).isPurchased = true;
    }
    profile->profileEXP = 24000;
    CharacterRoomHandler& screen = Open();
    // Back from Fred shows the all-others rider first, and one more step back shows Vicky.
    screen.PrevCharacter();
    screen.PrevCharacter();
    ASSERT_EQ(screen.characterID, "DB_CHARACTER_VICKY");
    screen.OnUnlockCharacter();
    Yes();
    // Yes closes the purchase question, so the popup found active here is a new one, the
    // announcement.
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_EQ(Popup().targetDone, "CheckAchievementUnlock");
    EXPECT_TRUE(profile->SawShredPopup());
    screen.NextCharacter();
    EXPECT_EQ(screen.characterID, MAVERICK);
    EXPECT_FALSE(screen.isLocked) << "every other rider is owned";
}

TEST_F(CharacterRoomTest, ADoubleTapOnTheLockPadBuysTheItemOnShowAndASingleTapDoesNot)
{
    profile->profileEXP = 5000;
    CharacterRoomHandler& screen = Open();
    screen.NextCharacter();
    screen.NextCharacter();
    ASSERT_TRUE(Active("LOCK_PAD"));
    // The tap position is derived from the live button, so the test follows the layout if the pad
    // moves.
    const engine::Vector2 pad = engine::KitPlayer::ScreenPointOf(*screen.lockPadGO->GetComponent<engine::KitButton>());
    const std::string at = "[" + std::to_string(pad.x) + ", " + std::to_string(pad.y + 30.0f) + "]";
    // Frame 1 carries a single tap and frame 20 a double one. The first ten steps cover only the
    // former; the next fifteen bring the count to 25 and take in the latter.
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(
        R"({"events": [{"frame": 1, "tap": )" + at + R"(}, {"frame": 20, "tap": )" + at + R"(, "count": 2}]})",
        "taps.json"));
    world.Step(10);
    EXPECT_FALSE(Popup().IsPopupActive()) << "one tap buys nothing";
    world.Step(15);
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_EQ(Popup().targetYesFunc, "UnlockCharacter");
    Yes();
    EXPECT_EQ(profile->profileEXP, 1000);
}

TEST_F(CharacterRoomTest, AFingerOnTheStageStopsAndTurnsTheBoardAndItSpinsAgainTwoSecondsAfter)
{
    CharacterRoomHandler& screen = Open();
    screen.OnBoard();
    Settle();
    auto* rotater = screen.boardProductGO->GetComponent<SnowboardBoardRotater>();
    ASSERT_NE(rotater, nullptr);
    EXPECT_EQ(rotater->rotationsPerMinute, 7.0f);
    const engine::Vector2 pad = engine::KitPlayer::ScreenPointOf(*screen.lockPadGO->GetComponent<engine::KitButton>());
    // The drag runs 120 pixels sideways, from 60 left of the pad's centre to 60 right of it, held
    // 100 away from it vertically.
    const std::string from = "[" + std::to_string(pad.x - 60.0f) + ", " + std::to_string(pad.y + 100.0f) + "]";
    const std::string to = "[" + std::to_string(pad.x + 60.0f) + ", " + std::to_string(pad.y + 100.0f) + "]";
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(
        R"({"events": [{"frame": 1, "drag": [)" + from + ", " + to + R"(], "frames": 20}]})", "drag.json"));
    const engine::Quaternion before = screen.boardRotateNode->GetTransform().GetLocalRotation();
    // The drag lasts 20 frames, so after 10 the finger is still down.
    world.Step(10);
    EXPECT_EQ(rotater->rotationsPerMinute, 0.0f) << "the finger stops the spin";
    EXPECT_FALSE(screen.leftArrowBTN->GetControlIsEnabled());
    // At 25 frames the finger is up. The arrows return at once, but the spin stays at 0 until its
    // delay has passed.
    world.Step(15);
    EXPECT_NE(screen.boardRotateNode->GetTransform().GetLocalRotation(), before) << "the finger turns the board";
    EXPECT_TRUE(screen.leftArrowBTN->GetControlIsEnabled()) << "lifting the finger gives the arrows back";
    EXPECT_EQ(rotater->rotationsPerMinute, 0.0f);
    world.Step(110);
    EXPECT_EQ(rotater->rotationsPerMinute, 7.0f) << "the spin resumes 2 s after the finger lifts";
}

TEST_F(CharacterRoomTest, StatStepCostsFollowTheBandsTimesTheRidersFactor)
{
    struct Case
    {
        int percent;
        float factor;
        int cost;
    };
    // At factor 1 the bands are 0 to 34 for 250, 35 to 67 for 500, and 68 to 100 for 750; the
    // pairs 34/35 and 67/68 pin the edges. The factor multiplies the band: 44% at 1.5 gives 500 x
    // 1.5 = 750. A fraction is lost, as 750 x 1.15 = 862.5 is expected as 862.
    const Case cases[] = {{0, 1.0f, 250},   {34, 1.0f, 250},  {35, 1.0f, 500},  {67, 1.0f, 500},
                          {68, 1.0f, 750},  {100, 1.0f, 750}, {11, 1.5f, 375},  {44, 1.5f, 750},
                          {78, 1.5f, 1125}, {50, 1.1f, 550},  {90, 1.15f, 862}, {0, 0.0f, 0}};
    for (const Case& entry : cases)
    {
        EXPECT_EQ(CharacterRoomHandler::StatUpgradeCost(entry.percent, entry.factor), entry.cost)
            << entry.percent << "% x " << entry.factor;
    }
    // The other overload takes an amount and its full range: 0.2 of 0.4 is 50% and costs 500, 0.4
    // of 0.4 is 100% and costs 750.
    EXPECT_EQ(CharacterRoomHandler::StatUpgradeCost(0.2f, 0.4f, 1.0f), 500);
    EXPECT_EQ(CharacterRoomHandler::StatUpgradeCost(0.4f, 0.4f, 1.0f), 750);
}

TEST_F(CharacterRoomTest, NineStepsFillAStatConfirmChargesTheSumOnceAndATenthStepIsRefused)
{
    profile->profileEXP = 10000;
    CharacterRoomHandler& screen = Open();
    screen.OnUpgrade();
    Settle();
    ASSERT_EQ(screen.lockerState, State::PlayerUpgrade);
    // Three steps fall in each band. That fits a price set by the fill a step reaches: the third
    // ends at 33% and costs 250, the fourth at 44% and costs 500.
    const int expected[] = {250, 250, 250, 500, 500, 500, 750, 750, 750};
    int reserved = 0;
    for (int cost : expected)
    {
        // Read before the step, since the held cost is the price of the step to come and changes
        // once it is taken.
        EXPECT_EQ(screen.heldSpeedCost, cost);
        screen.OnSpeedUpgrade();
        reserved += cost;
        EXPECT_EQ(CharacterRoomHandler::CachedHelper().PENDING_SPEED_TOTAL, reserved);
    }
    EXPECT_EQ(reserved, 4500);
    EXPECT_EQ(profile->profileEXP, 10000) << "previews charge nothing";
    // 10,000 less the 4,500 reserved. Only the label reflects the reservation; the profile is
    // untouched until the confirmation.
    EXPECT_NE(Shown("PTS").find("5,500"), std::string::npos) << "the total shows what is left: " << Shown("PTS");

    screen.OnSpeedUpgrade();
    EXPECT_EQ(CharacterRoomHandler::CachedHelper().PENDING_SPEED_TOTAL, 4500) << "a full stat takes no step";

    screen.OnUpgradeConfirm();
    EXPECT_EQ(profile->profileEXP, 5500);
    const SnowboardCharacterDefinition* fred = SnowboardGameDatabase::Instance()->GetCharacterDefinition(FRED);
    // The profile stores the gain over the rider's default, not the full value, so a filled stat
    // is the maximum minus the default.
    EXPECT_NEAR(profile->GetCharacterProgress(FRED).speedUpgradeStat, fred->MaxSpeed() - fred->DefaultSpeed(), 1e-4f);
    EXPECT_EQ(CharacterRoomHandler::CachedHelper().PENDING_SPEED_TOTAL, 0);
    Settle();
    EXPECT_EQ(screen.lockerState, State::PlayerSelection);
    // Saving again finds the pending total already cleared to 0, so there is nothing to charge.
    screen.SaveUpgrade();
    EXPECT_EQ(profile->profileEXP, 5500) << "confirming twice charges once";
}

TEST_F(CharacterRoomTest, PreviewsAddUpAgainstTheExperienceAndCancelOrBackChargeNothing)
{
    profile->profileEXP = 600;
    CharacterRoomHandler& screen = Open();
    screen.OnUpgrade();
    Settle();
    screen.OnSpeedUpgrade();
    screen.OnSpinUpgrade();
    EXPECT_FALSE(Popup().IsPopupActive());
    // Two steps reserve 250 + 250 = 500 of the 600. A third would make 750, so it is refused
    // although 600 alone would cover its price; the check has to include what other stats have
    // pending.
    screen.OnOllieUpgrade();
    ASSERT_TRUE(Popup().IsPopupActive()) << "a third step would take the experience below zero";
    EXPECT_EQ(Popup().targetYesFunc, "OnGoToShopYes");
    EXPECT_EQ(CharacterRoomHandler::CachedHelper().PENDING_OLLIE_TOTAL, 0);
    Popup().OnNo();
    world.Step();

    screen.OnUpgradeBack();
    EXPECT_EQ(profile->profileEXP, 600);
    EXPECT_EQ(profile->GetCharacterProgress(FRED).speedUpgradeStat, 0.0f);
    EXPECT_NE(Shown("PTS").find("600"), std::string::npos) << Shown("PTS");

    Settle();
    screen.OnUpgrade();
    Settle();
    screen.OnSpeedUpgrade();
    // Leaves by the general back handler instead of the upgrade's own, which must drop the pending
    // cost just the same.
    screen.OnBack();
    EXPECT_EQ(CharacterRoomHandler::CachedHelper().PENDING_SPEED_TOTAL, 0);
    EXPECT_EQ(profile->profileEXP, 600);
}

TEST_F(CharacterRoomTest, OutfitsWrapAndABoughtOutfitIsChargedOnceAndWorn)
{
    profile->profileEXP = 2000;
    CharacterRoomHandler& screen = Open();
    screen.OnOutfit();
    Settle();
    ASSERT_EQ(screen.lockerState, State::OutfitSelection);
    EXPECT_EQ(screen.characterOutFitIndex, 0);
    // Fred has two outfits here, so stepping back from index 0 lands on 1 and stepping on from
    // there returns to 0.
    screen.PrevOutFit();
    EXPECT_EQ(screen.characterOutFitIndex, 1) << "back from the first outfit shows the last";
    EXPECT_TRUE(screen.isLocked);
    EXPECT_TRUE(Active("BTN_PURCHASE"));
    screen.NextOutFit();
    EXPECT_EQ(screen.characterOutFitIndex, 0);
    screen.NextOutFit();

    screen.OnOutFitUnlock();
    EXPECT_EQ(Popup().targetYesFunc, "UnlockOutfit");
    Yes();
    EXPECT_TRUE(profile->GetCharacterProgress(FRED).isSecondOutfitPurchased);
    EXPECT_EQ(profile->GetCharacterProgress(FRED).outfitIndex, 1);
    // The outfit costs 1,500 of the 2,000. One yes both buys it and puts it on, so no separate
    // step is needed to wear it.
    EXPECT_EQ(profile->profileEXP, 500);
    EXPECT_FALSE(screen.isLocked);
    screen.UnlockOutfit();
    EXPECT_EQ(profile->profileEXP, 500) << "an owned outfit is not charged again";
    EXPECT_EQ(screen.characterDresser->m_currentCharacterOutfitIndex, 1);
}

TEST_F(CharacterRoomTest, BoardsWrapShowTheirBoostsAndABoughtBoardIsAddedOnce)
{
    profile->profileEXP = 1800;
    CharacterRoomHandler& screen = Open();
    screen.OnBoard();
    Settle();
    ASSERT_EQ(screen.lockerState, State::BoardSelection);
    EXPECT_FALSE(screen.m_characterHolder->IsActiveSelf()) << "the rider is hidden on the board stage";
    // Wraps to the last board, and the two steps on that follow bring back the first board and
    // then show the second, which is owned.
    screen.PrevBoard();
    EXPECT_EQ(screen.boardID, "snowboard_23") << "back from the first board shows the last";
    screen.NextBoard();
    EXPECT_EQ(screen.boardID, "snowboard_01");
    screen.NextBoard();
    EXPECT_EQ(profile->GetCurrentBoardID(), "snowboard_02") << "an owned board is used at once";
    // The label is looked up inside the SPEED row first, so the boost read is the one for speed.
    const std::string speed =
        Utils::FindChildByName(Utils::FindChildByName(screen.upgradePanel.Get(), "SPEED", true), "BOARD_TEXT", true)
            ->GetComponent<engine::KitText>()
            ->ShownText();
    EXPECT_EQ(speed, "+1.2");

    screen.NextBoard();
    ASSERT_TRUE(screen.isLocked);
    EXPECT_EQ(screen.m_itemPrice, 1800);
    screen.OnPurchase();
    EXPECT_EQ(Popup().targetYesFunc, "OnPurchaseConfirm");
    Yes();
    EXPECT_EQ(profile->profileEXP, 0);
    EXPECT_TRUE(profile->BoardIsPurchased("snowboard_03"));
    EXPECT_EQ(profile->GetCurrentBoardID(), "snowboard_03");
    // The purchase emptied the balance, so it is filled again to the exact price; otherwise a
    // repeated charge could not be told from a refused one.
    profile->profileEXP = 1800;
    screen.OnPurchaseConfirm();
    EXPECT_EQ(profile->profileEXP, 1800) << "an owned board is not charged again";
}

TEST_F(CharacterRoomTest, TheGainRollsInSixtyFramesAndTheShopOfferKeepsThePreviewForTheReturn)
{
    profile->profileEXP = 1600;
    CharacterRoomHandler& screen = Open();
    screen.UpdateCashGain(600);
    EXPECT_NE(Shown("EXP").find("+"), std::string::npos);
    screen.HideCashGain();
    // After 59 frames the count must still be running, and two more carry it past the sixtieth.
    // Together the checks bracket the length without depending on the exact frame it ends.
    world.Step(59);
    EXPECT_TRUE(screen.isCalculatingEXP);
    world.Step(2);
    EXPECT_FALSE(screen.isCalculatingEXP);
    EXPECT_NE(Shown("PTS").find("1,600"), std::string::npos) << Shown("PTS");

    screen.OnBoard();
    Settle();
    // Two steps lead to the third board, which is locked. The profile therefore does not hold it
    // as current, and the record has to remember what was on show.
    screen.NextBoard();
    screen.NextBoard();
    screen.OnGoToShopYes();
    const CharacterRoomHandlerHelper& record = CharacterRoomHandler::CachedHelper();
    EXPECT_EQ(record.LOCKER_ROOM_STATE, static_cast<int>(State::BoardSelection));
    EXPECT_EQ(record.LastBoardID, "snowboard_03");
    // The scene change is not checked straight after the call; it gets a few steps to go through.
    world.Step(5);
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, SnowboardConst::SKATE_SHOP);
}

TEST_F(CharacterRoomTest, ForcedBoardStateOpensOnTheBoardsOnceAndATabInTheUpgradeStateWarns)
{
    // Has to be called before the room opens, because the request waits in the cached record and
    // is taken from there on opening. Clearing it afterwards keeps the next visit from landing on
    // the boards too.
    CharacterRoomHandler::ForceBoardState();
    CharacterRoomHandler& screen = Open();
    EXPECT_EQ(screen.lockerState, State::BoardSelection);
    EXPECT_EQ(CharacterRoomHandler::CachedHelper().LOCKER_ROOM_STATE, 0) << "the forced state is used once";
    EXPECT_FALSE(Active("BTN_STANCE_GOOFY"));
    EXPECT_FALSE(Active("BTN_STANCE_REGULAR"));

    screen.OnCharacter();
    Settle();
    EXPECT_EQ(screen.lockerState, State::PlayerSelection);
    EXPECT_TRUE(screen.m_characterHolder->IsActiveSelf());
    EXPECT_TRUE(Active("BTN_STANCE_REGULAR"));
    // The button bears the name of the present stance, and pressing it switches to the other:
    // regular becomes goofy, and the goofy button takes its place.
    screen.OnRegularStance();
    EXPECT_EQ(profile->GetCurrentStance(), eStanceType::Goofy);
    EXPECT_TRUE(Active("BTN_STANCE_GOOFY"));

    screen.OnUpgrade();
    Settle();
    screen.OnOutfit();
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_EQ(screen.lockerState, State::PlayerUpgrade) << "a tab during an upgrade changes nothing";
}

TEST_F(CharacterRoomTest, TheFirstVisitsTipsLiftEachTipsButtonsAboveThePopupAndPutThemBack)
{
    // Undoes what SetUp marked, so opening the room starts the queue of tips.
    profile->SetHasShownCharacterRoomHandlerTip(false);
    CharacterRoomHandler& screen = Open();
    const int uiLayer = engine::SceneObject::NameToLayer("UI");
    // The room saves where the tab stood before lifting it. Should nothing be saved, the fallback
    // of -1 on each axis makes the position checks below fail.
    const engine::Vector3 outfitHome = screen.outFitOldPos.value_or(engine::Vector3(-1, -1, -1));
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_NE(
        Popup().largeBodyText->Text().find(engine::Localization::Instance().Get("popup_tips_customize_rider_board")),
        std::string::npos);
    EXPECT_TRUE(profile->GetHasShownCharacterRoomHandlerTip());
    for (const char* tab : {"OUTFIT_BTN", "BOARDS_BTN"})
    {
        // Lifting changes both the layer and z, for the tab and its children, since a child left
        // on the old layer would not come up with its parent.
        EXPECT_EQ(Layout(tab).GetLayer(), 1) << tab;
        EXPECT_EQ(Under(tab, "GLOW").GetLayer(), 1) << tab;
        EXPECT_FLOAT_EQ(Layout(tab).GetTransform().GetLocalPosition().z, -18.0f) << tab;
    }
    EXPECT_FLOAT_EQ(Layout("OUTFIT_BTN").GetTransform().GetLocalPosition().y, outfitHome.y) << "x and y are kept";
    EXPECT_EQ(Layout("BTN_UPGRADE").GetLayer(), 0) << "the upgrade button waits for its own tip";

    // Closing the first tip opens the second within the same call, so the tabs must already be
    // back and the upgrade button lifted without any step of the world.
    Popup().OnDone();
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_NE(Popup().largeBodyText->Text().find(engine::Localization::Instance().Get("popup_tips_charselect")),
              std::string::npos);
    EXPECT_EQ(Layout("OUTFIT_BTN").GetLayer(), uiLayer);
    EXPECT_EQ(Under("BOARDS_BTN", "GLOW").GetLayer(), uiLayer);
    EXPECT_EQ(Layout("OUTFIT_BTN").GetTransform().GetLocalPosition(), outfitHome);
    EXPECT_EQ(Layout("BOARDS_BTN").GetTransform().GetLocalPosition(), engine::Vector3(170, 250, 0));
    EXPECT_FALSE(Under("BOARDS_BTN", "GLOW").IsActiveSelf());
    engine::SceneObject& upgrade = Layout("BTN_UPGRADE");
    EXPECT_EQ(upgrade.GetLayer(), 1);
    EXPECT_EQ(Under("BTN_UPGRADE", "NORMAL").GetLayer(), 1);
    EXPECT_TRUE(Under("BTN_UPGRADE", "GLOW").IsActiveSelf());
    EXPECT_FLOAT_EQ(upgrade.GetTransform().GetLocalPosition().z, -18.0f);

    Popup().OnDone();
    EXPECT_FALSE(Popup().IsPopupActive()) << "the pending-reward step finds nothing and the queue ends";
    EXPECT_EQ(upgrade.GetLayer(), uiLayer);
    EXPECT_EQ(Under("BTN_UPGRADE", "NORMAL").GetLayer(), uiLayer);
    EXPECT_FALSE(Under("BTN_UPGRADE", "GLOW").IsActiveSelf());
    EXPECT_EQ(upgrade.GetTransform().GetLocalPosition(), engine::Vector3(0, -100, 0));
    // The saved position is given up once it is restored, so it cannot be mistaken for that of a
    // later lift.
    EXPECT_FALSE(screen.upgradeOldPos.has_value());
}

TEST_F(CharacterRoomTest, EachStateAndBoardChangeHandsTheStageModelsTheLayoutsScale)
{
    CharacterRoomHandler& screen = Open();
    engine::SceneObject& holder = *screen.m_characterHolder;
    const engine::Vector3 stage = holder.GetTransform().GetPosition();
    auto* follower = holder.GetComponent<Tq_GameplayFramework::Support::TqCameraToCameraTransform>();
    ASSERT_NE(follower, nullptr) << "the scene's rider holder follows the lock pad";
    // Set to a value the room would not produce, so the 1.0 expected later can only come from a
    // refresh.
    follower->SetDefaultScale(3.0f);
    // Added after the room has opened, so whatever was sent during opening is not in the list and
    // the count starts from zero.
    auto* probe = holder.AddComponent<ResizeProbe>();

    screen.OnUpgrade();
    Settle();
    ASSERT_EQ(probe->scales.size(), 1u) << "the upgrade slide-in refreshes the rider's placement";
    // The message carries the layout's local scale as its payload.
    EXPECT_EQ(probe->scales[0], screen.templateGO->GetTransform().GetLocalScale());
    EXPECT_FLOAT_EQ(follower->DefaultScale(), 1.0f);
    // The lock pad sits mid-screen, so the rider stays where the scene stood it, at scale 1.
    const engine::Vector3 placed = holder.GetTransform().GetPosition();
    EXPECT_NEAR(placed.x, stage.x, 1e-3f);
    EXPECT_NEAR(placed.y, stage.y, 1e-3f);
    EXPECT_NEAR(placed.z, stage.z, 1e-3f);
    EXPECT_EQ(holder.GetTransform().GetLocalScale(), engine::Vector3::One());
    screen.OnUpgradeBack();
    Settle();
    EXPECT_EQ(probe->scales.size(), 2u) << "and so does the rider's own";

    ASSERT_TRUE(screen.boardRotateNode);
    // The board node is given a follower and a probe of its own, so the refreshes of rider and
    // board can be counted apart.
    screen.boardRotateNode->AddComponent<Tq_GameplayFramework::Support::TqCameraToCameraTransform>();
    auto* boardProbe = screen.boardRotateNode->AddComponent<ResizeProbe>();
    screen.OnBoard();
    Settle();
    // The counts are taken once the slide has ended, so the checks below measure just the one
    // board change and do not depend on how many refreshes the slide itself made.
    const std::size_t beforeBoards = probe->scales.size();
    const std::size_t boardRefreshes = boardProbe->scales.size();
    EXPECT_GE(boardRefreshes, 1u) << "the board list's slide-in shows a board";
    screen.NextBoard();
    EXPECT_EQ(boardProbe->scales.size(), boardRefreshes + 1) << "each board change refreshes the board";
    EXPECT_EQ(probe->scales.size(), beforeBoards) << "the hidden rider is left alone";
}

TEST_F(CharacterRoomTest, TheTutorialAndStorePageHandlersALayoutMayBind)
{
    CharacterRoomHandler& screen = Open();
    screen.OnAmazonMobile();
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_EQ(Popup().targetConfirmFunc, "GoToAmazon");
    // Confirming closes the popup and calls its target by name. The error count below is what
    // shows that the name was found.
    Popup().OnSmallConfirm();
    world.Step();
    EXPECT_FALSE(Popup().IsPopupActive());
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << "the confirmation's handler exists and opens nothing";

    const bool lowRes = Tq_GameplayFramework::TqQualitySettings::UseLowResScene();
    // Switched on so the choice of scene becomes visible: the tutorial is then expected under its
    // _LOWRES name. The old setting is put back right after the steps, before any fatal assertion
    // can leave the test.
    Tq_GameplayFramework::TqQualitySettings::SetUseLowResScene(true);
    const eSnowboardGameMode mode = SnowboardConst::GAME_MODE;
    const eSnowboardGameMode preTutorialMode = SnowboardConst::PRE_TUTORIAL_GAME_MODE;
    // A mode picked for the test, so that finding it later as the mode before the tutorial proves
    // the handler copied it and did not leave an older value.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Halfpipe;
    screen.OnGoToTutorial();
    world.Step(3);
    Tq_GameplayFramework::TqQualitySettings::SetUseLowResScene(lowRes);
    const auto* pending = Tq_GameplayFramework::TqWorldInfo::Instance()->GetPendingGame();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->GameModeTemplate, "SnowboardTutorialGame");
    // A finished and an abandoned tutorial both lead to the main menu, while the menu record below
    // names this room as the previous scene.
    EXPECT_EQ(pending->GameOverScene, "main_menu");
    EXPECT_EQ(pending->GameQuitScene, "main_menu");
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, "tutorial_LOWRES");
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_PREV_SCENE, "character_mod") << "the tutorial comes back here";
    EXPECT_EQ(SnowboardConst::PRE_TUTORIAL_GAME_MODE, eSnowboardGameMode::Halfpipe);
    SnowboardConst::GAME_MODE = mode;
    SnowboardConst::PRE_TUTORIAL_GAME_MODE = preTutorialMode;
}

} // namespace
