/*
 * Thin wrappers that forward spinner, menu music and banner requests to the platform and sound
 * singletons. The instance is looked up on each call and nothing is cached here, so a service that
 * appears or goes away between calls is handled by the null tests.
 */
#include "shop/ShopScreenServices.h"

#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "ui/UISoundController.h"

namespace ShopScreenServices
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

} // namespace ShopScreenServices
