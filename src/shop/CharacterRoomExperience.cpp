// The character room's experience panel: the total, the transient "-N" and "+N" line and
// its roll, and every way to more experience from the room (the shop, a rewarded video,
// the offer wall, pending rewards, achievements a purchase completes).

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "content/KEYS.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "platform/PluginDatabase.h"
#include "platform/TqApplication.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "shop/CharacterRoomHandler.h"
#include "shop/ExperiencePanel.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

using ExperiencePanel::ExperienceText;
using MenuServices::PlayMenuMusic;
using State = CharacterRoomHandler::LockerRoomState;

namespace
{

constexpr std::int64_t LOW_32_BITS = 0xFFFFFFFF;

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

} // namespace

void CharacterRoomHandler::ConfigProfile()
{
    SnowboardPlayerProfile* profile = Profile();
    if (profile == nullptr)
    {
        return;
    }
    ExperiencePanel::Show(profileGO.Get(), *profile, expText, expSubTextExt);
    engine::Log::Info("hiding expSubTextExt");
}

void CharacterRoomHandler::ChangeNameText(std::string nameText)
{
    ExperiencePanel::ShowName(profileGO.Get(), nameText);
}

void CharacterRoomHandler::UpdateProfileExpInfo(int exp)
{
    expText = ExperiencePanel::Label(profileGO.Get(), "PTS");
    if (const SnowboardPlayerProfile* profile = Profile(); profile != nullptr && expText)
    {
        expText->SetText(ExperienceText(profile->profileEXP));
    }
    MenuServices::ShowExperiencePopup(exp);
}

void CharacterRoomHandler::UpdateProfileExp()
{
    if (expSubTextExt)
    {
        expSubTextExt->Hide(true);
    }
    ConfigProfile();
}

void CharacterRoomHandler::PreviewTotalPTS(int currentAmount)
{
    const SnowboardPlayerProfile* profile = Profile();
    if (profile == nullptr || profile->_bool_prof_p3() || !expText)
    {
        return;
    }
    const auto low = static_cast<std::int64_t>(static_cast<std::int32_t>(profile->profileEXP & LOW_32_BITS));
    expText->SetText(ExperienceText(low - PendingSum() - currentAmount));
}

void CharacterRoomHandler::ShowPTSDeduction(int pts)
{
    if (expSubTextExt)
    {
        expSubTextExt->Hide(false);
        expSubTextExt->SetText(engine::TextFormat::Format(Localized("profile_exp_text"), "-" + Utils::FormatN0(pts)));
    }
    CancelInvoke("HidePTSDeduction");
    Invoke("HidePTSDeduction", DEDUCTION_SHOWN);
}

void CharacterRoomHandler::HidePTSDeduction()
{
    engine::Log::Info("HidePTSDeduction");
    if (expSubTextExt)
    {
        expSubTextExt->Hide(true);
    }
}

void CharacterRoomHandler::UpdateCashGain(std::int64_t amount)
{
    m_cashGainAmount = amount;
    ExperiencePanel::ShowGain(expSubTextExt.Get(), amount);
    CancelInvoke("HideCashGain");
    Invoke("HideCashGain", GAIN_SHOWN);
}

void CharacterRoomHandler::HideCashGain()
{
    isCalculatingEXP = true;
    amountToRoll = static_cast<float>(m_cashGainAmount);
}

void CharacterRoomHandler::CheckAchievementUnlock()
{
    SnowboardPlayerProfile* profile = Profile();
    SnowboardAchievementController::UnlockEarned(profile);
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
        database != nullptr && profile != nullptr)
    {
        engine::Log::Info("Unlocked riders: " + std::to_string(database->GetUnlockedCharacterCount()));
    }
    SnowboardAchievementController::ShowNextUnlocked();
}

void CharacterRoomHandler::OnAchievementUnlocked(int aExpValue)
{
    expToAdd = SnowboardEXPGenerator::GetEXPReward(Profile(), aExpValue);
    AddAchievementEXPToProfile();
}

void CharacterRoomHandler::AddAchievementEXPToProfile()
{
    if (SnowboardPlayerProfile* profile = Profile())
    {
        profile->AddEXP(expToAdd);
    }
    UpdateCashGain(expToAdd);
    expToAdd = 0;
}

void CharacterRoomHandler::OnBuyPoint()
{
    LogButton("BuyPoints");
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    CharacterRoomHandlerHelper& helper = CachedHelper();
    if (lockerState == State::PlayerUpgrade)
    {
        helper.lastSpeedAddOn = upgradeAdon.speedAddOn;
        helper.lastOllieAddOn = upgradeAdon.ollieAddOn;
        helper.lastBalanceAddon = upgradeAdon.balanceAddOn;
        helper.lastSpinAddOn = upgradeAdon.spinAddOn;
    }
    helper.LockerRoomPreviewCharacterID = characterID;
    helper.LOCKER_PREVIEW_OUTFIT = characterOutFitIndex;
    helper.LOCKER_ROOM_STATE = static_cast<int>(lockerState);
    helper.LastBoardID = boardID;
    StartCoroutine(LoadLevelByName(SnowboardConst::SKATE_SHOP, true));
}

void CharacterRoomHandler::OnGoToShopYes()
{
    Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::CharacterSelection_GoToShopWhenOutOfMoney),
                                 "CharacterSelectionGoToShopWhenOutOfMoney", "Yes");
    OnBuyPoint();
}

void CharacterRoomHandler::OnGoToShopNo()
{
    Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::CharacterSelection_GoToShopWhenOutOfMoney),
                                 "CharacterSelectionGoToShopWhenOutOfMoney", "No");
    TqMediationController* mediator = TqMediationController::Instance();
    const bool online =
        TqPlugin::TqApplication::internetReachability() != TqPlugin::TqApplication::NetworkReachability::NotReachable;
    if (!online || mediator == nullptr || isTV)
    {
        return;
    }
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeYesNoPopup(engine::TextFormat::Format(Localized("reward_popup_sessionresults_desc"),
                                                              Utils::FormatN0(mediator->RewardAmount())),
                                   Localized("reward_popup_sessionresults_title"), this, std::string("OnWatchVideo"),
                                   std::nullopt, false, 0);
    }
}

void CharacterRoomHandler::OnMoreExp()
{
    m_rewardedVideo.OfferExperience();
}

void CharacterRoomHandler::OnWatchVideo()
{
    m_rewardedVideo.WatchVideo();
}

void CharacterRoomHandler::OnShowOfferWall()
{
    m_rewardedVideo.ShowOfferWall();
}

void CharacterRoomHandler::ClearVideoInputLock()
{
    m_rewardedVideo.ClearInputLock();
}

void CharacterRoomHandler::HandleUserReward(int /*reward*/)
{
    PlayMenuMusic(true);
    const PluginDatabase* configuration = PluginDatabase::Instance();
    const int reward = configuration != nullptr ? configuration->DefaultReward() : 0;
    SnowboardPlayerProfile* profile = Profile();
    m_rewardedVideo.CreditReward(profile, SnowboardEXPGenerator::GetEXPReward(profile, reward));
    PreviewTotalPTS(0);
}
