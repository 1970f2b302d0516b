#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "ui/UIController.h"
#include "ui/UISound.h"

namespace engine
{
class EventSystem;
}

class SnowboardPlayerProfile;

// The base of screens built from the engine's own UI controls. It wires the input
// singleton's menu events, the popup events and the ad mediator to hooks a screen
// overrides, keeps the engine UI's event system off while a kit popup covers the screen,
// and runs the rewarded video that earns experience.
class UIMenuBase : public UIController
{
    ENGINE_CLASS(UIMenuBase)

public:
    static constexpr int VIDEO_PLACEMENT = 0;
    static constexpr float VIDEO_INPUT_LOCK_SECONDS = 5.0f;
    // The busy spinner of a video request closes itself after this long at the latest.
    static constexpr float SPINNER_AUTO_CLOSE_SECONDS = 10.0f;
    static constexpr const char* GET_EXP_EVENT = "GetExpClicked";

    void Awake() override;
    void LateUpdate() override;

    engine::Routine LoadLevelByName(std::string levelName, bool hasBackground) override;
    void CheckPendingReward() override {}
    void EnableImpl() override;
    void DisableImpl() override;

    virtual bool AreAdsAvailable() { return false; }
    virtual void TryWatchVideo();
    virtual void ShowBannerAd();
    virtual void CloseBannerAd();
    virtual void OnChangeNavigation(Navigation /*nDirection*/, InputEvent& /*evt*/) override {}
    virtual void OnItemSelect(InputEvent& /*evt*/) override {}
    virtual void OnControllerBack(InputEvent& /*evt*/) {}
    virtual void OnPopupOpen() {}
    virtual void OnPopupDone() {}
    virtual void AchievementUnlocked(int /*aExpValue*/) {}
    virtual void OnItemSelect() {}
    virtual void HandleVideoAdReady();
    virtual void HandleVideoAdFailed();
    virtual void HandleOfferWallFailed() {}
    virtual void HandleOfferWallFinished() {}
    virtual void MediationController_videoAdRequestCancelledEvent() {}

    SnowboardPlayerProfile* currentProfile() const;
    static bool HasSpriteUIOverlay();
    void PlaySound(UISound aSound);

    bool m_wantedToWatch = false;
    bool isLoading = false;
    engine::Ref<engine::EventSystem> m_eventSystem;

private:
    void BindMediator(bool aBind);

    engine::EventToken m_navToken{};
    engine::EventToken m_okToken{};
    engine::EventToken m_cancelToken{};
    engine::EventToken m_backToken{};
};
