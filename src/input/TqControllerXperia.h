#pragma once

#include "engine/device/AndroidJava.h"

#include "input/TqControllerBase.h"

#include <string_view>

namespace Tq_SnowboardGame::LegacyInput
{

// The slide-out game pad of certain phones, with its rear touch pad as the stick. The
// pad is open while the activity's configuration reports its navigation keys exposed;
// opening and closing it raise onActive and onInactive once each.
class TqControllerXperia final : public TqControllerBase
{
public:
    static constexpr std::string_view SONY_ERICSSON_DEVICE_KEY = "SonyEricssonDevice";
    static constexpr int NAVIGATION_EXPOSED = 1;
    static constexpr int NAVIGATION_HIDDEN = 2;

    // Throws engine::AndroidJavaException when the bridge cannot reach the activity.
    TqControllerXperia();

    std::string Name() const override { return "Xperia"; }
    eControllerType Type() const override { return eControllerType::Xperia; }
    bool IsAvailable() const override { return mKeypadVisible; }
    void Update() override;

    bool GetKey(eKey aKey) const override;
    bool GetKeyUp(eKey aKey) const override;
    bool GetKeyDown(eKey aKey) const override;
    float GetAxis(eAxis aAxis) const override;
    bool HasActivity() const override;
    bool HasKeyActivity() const override;

    static void AdjustTimeScale(float aScale);

private:
    void FollowFocus();
    void FollowPad();
    void RaiseReleases();

    bool mKeypadVisible = false;
    bool mFocusState = true;
    int mSonyEricssonDevice = 0;
    engine::AndroidJavaObject mActivity;
    engine::AndroidJavaObject mCurrentConfig;
    eInputEvent m_navigationEvent;
};

} // namespace Tq_SnowboardGame::LegacyInput
