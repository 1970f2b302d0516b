#pragma once

#include "engine/reflection/ClassBuilder.h"

#include "platform/TqAdSystem.h"

#include <string>

namespace test
{

// An ad network whose video is loaded or not, and whose full-screen ad shows or not, as
// the test says; a request for a video that is not loaded fails at once.
class StandInAdSystem : public TqMediation::TqAdSystem
{
    ENGINE_CLASS(StandInAdSystem)

public:
    bool videoLoaded = false;
    bool fullScreenShowing = false;
    int videosShown = 0;
    int bannersShown = 0;

    std::string Name() const override { return "StandIn"; }
    bool IsActive(TqMediation::AdType /*aAdType*/) const override { return false; }
    bool IsShowingInterstitialOrVideo() const override { return fullScreenShowing; }
    void ShowBannerAd(bool /*skipLBBanner*/) override { ++bannersShown; }
    void ShowMediumAd() override {}
    void CloseBannerAd() override {}
    void CloseMediumAd() override {}
    bool HasBannerAdSupport() const override { return true; }
    bool HasVideoAdLoaded(int /*aIndex*/) const override { return videoLoaded; }
    void DisplayVideoAd(int /*aIndex*/) override { ++videosShown; }
    void RequestVideoAd(int /*aIndex*/) override
    {
        if (videoLoaded)
        {
            videoLoadedEvent.Raise(*this);
        }
        else
        {
            videoFailedEvent.Raise(*this);
        }
    }
    bool HasInterstitialLoaded() const override { return false; }
    void RequestFullScreenAd() override {}
    bool DisplayFullScreenAd() override { return false; }
    void CloseFullScreenAd() override {}
};

inline const engine::ClassInfo& StandInAdSystem::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<StandInAdSystem, TqMediation::TqAdSystem>("Tests.StandInAdSystem").Build();
    return info;
}

} // namespace test
