/*
 * Passes requests from menu screens on to the plugins, sound, ad, kit and popup services. It holds
 * no state of its own: each function looks its service up again on every call, so a service that
 * appears or goes away between calls is noticed.
 */
#include "ui/MenuServices.h"

#include "engine/localization/Localization.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitManager.h"

#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "ui/PopUpController.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

namespace MenuServices
{

void SetSpinner(bool aEnabled, float aAutoClose)
{
    TqPlugins* plugins = TqPlugins::Instance();
    if (TqPlugin::TqActivityView* spinner = plugins != nullptr ? plugins->ActivityView() : nullptr)
    {
        spinner->SetActivityViewEnabled(aEnabled, aAutoClose);
    }
}

void PlayMenuMusic(bool aPlay)
{
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        if (aPlay)
        {
            sounds->PlayUIMusic(false);
        }
        else
        {
            sounds->StopUIMusic(false);
        }
    }
}

void ShowBanner()
{
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->ShowBannerAd();
    }
}

void LockKitInput(bool aLocked)
{
    if (!engine::KitManager::Exists())
    {
        return;
    }
    engine::KitManager& kit = engine::KitManager::Instance();
    if (aLocked)
    {
        kit.LockInput();
        return;
    }
    // Unlocks until the kit reports no lock left, because a single unlock may not free the input
    // when several locks were taken. Locks taken by other callers are lifted too, so none of them
    // outlasts this call.
    while (kit.IsInputLocked())
    {
        kit.UnlockInput();
    }
}

void ShowExperiencePopup(int aAmount, engine::Component* aTarget, std::optional<std::string> aDone)
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        engine::Localization& texts = engine::Localization::Instance();
        popup->ShowSmallInfoPopup(
            engine::TextFormat::Format(texts.Get("popup_experience_points_text"), Utils::FormatN0(aAmount)),
            texts.Get("popup_sucessful_title"), aTarget, std::move(aDone), false);
    }
}

} // namespace MenuServices
