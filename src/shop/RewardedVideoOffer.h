#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>

class SnowboardPlayerProfile;
class TqMediationController;
class UIController;

// The rider room's and the shop's free experience: a rewarded video or the offer wall.
// While a video is on its way the menu's input stays locked (for the screen's lock time at
// most) under the spinner; the menu music stops while a video or the wall plays. The
// screen keeps the method names that popups and its delayed call reach ("OnWatchVideo",
// "OnShowOfferWall", "ClearVideoInputLock") and hands them on to this.
class RewardedVideoOffer
{
public:
    RewardedVideoOffer(UIController& aScreen, float aInputLock, float aSpinnerAutoClose);
    RewardedVideoOffer(const RewardedVideoOffer&) = delete;
    RewardedVideoOffer& operator=(const RewardedVideoOffer&) = delete;

    // The mediator's video and offer-wall answers reach this between the two, and its
    // pending rewards the screen's CheckPendingReward.
    void Bind(TqMediationController& aMediator);
    void Unbind(TqMediationController& aMediator);

    // The screen's "more experience" button: the video, or a choice of the video and the
    // offer wall where the offer-wall SDK is on.
    void OfferExperience();
    void WatchVideo();
    void ShowOfferWall();
    void ClearInputLock();
    // The reward a watched video earned, once the screen has worked out aGain: logged,
    // counted, credited to the profile, shown, and the banner back.
    void CreditReward(SnowboardPlayerProfile* aProfile, std::int64_t aGain);

private:
    static constexpr const char* CLEAR_INPUT_LOCK = "ClearVideoInputLock";
    static constexpr std::size_t ANSWER_COUNT = 5;

    void OnVideoReady();
    void OnVideoFailed();
    void OnVideoCancelled();
    void OnOfferWallFailed();
    void OnOfferWallFinished();

    UIController& m_screen;
    float m_inputLock;
    float m_spinnerAutoClose;
    bool m_wantedToWatch = false;
    engine::Ref<TqMediationController> m_boundMediator;
    std::array<engine::EventToken, ANSWER_COUNT> m_answerTokens{};
};
