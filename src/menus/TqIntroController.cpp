/*
 * Carries the game's first screen through three states held in a state machine that Update drives.
 * Start registers the states and enters the permission wait, which is left only when storage
 * access is granted or the device is not Android. The next state prepares the globals and the
 * popup screen, and the last one starts a coroutine that adjusts the display, waits a frame and
 * loads the next scene. Control only moves forward, so the global setup comes before the code that
 * uses it to adjust the resolution.
 */
#include "menus/TqIntroController.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardDeviceQuality.h"
#include "content/SnowboardGlobalInit.h"
#include "platform/DEVICE.h"
#include "platform/TqAppPermission.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqPlugins.h"
#include "ui/PopUpController.h"

#include <cmath>

ENGINE_REGISTER_CLASS(TqIntroController);

using TqPlugin::TqAppPermissionType;

const engine::ClassInfo& TqIntroController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqIntroController, UIController>("TqIntroController").Build();
    return info;
}

void TqIntroController::Awake()
{
    // The prefix is set before the base Awake runs, so it is already in place for anything the
    // base does there.
    templateName = LAYOUT_PREFIX;
    UIController::Awake();
}

void TqIntroController::Start()
{
    UIController::Start();
    m_stateMachine.AddState(eState::loadPermissions, TqPlugin::TqPattern::TqState([this] { InitLoadPermissions(); },
                                                                                  [this] { UpdateLoadPermissions(); }));
    m_stateMachine.AddState(eState::init,
                            TqPlugin::TqPattern::TqState([this] { InitInit(); }, [this] { UpdateInit(); }));
    m_stateMachine.AddState(eState::videos, TqPlugin::TqPattern::TqState([this] { InitVideos(); }));
    m_stateMachine.SetState(eState::loadPermissions);
}

void TqIntroController::Update()
{
    m_stateMachine.UpdateState();
}

void TqIntroController::InitLoadPermissions()
{
    TqPlugin::TqAndroidAppPermission::StartPermissionCheck(true, false);
}

void TqIntroController::UpdateLoadPermissions()
{
    const TqPlugin::TqPlugins* registry = TqPlugin::TqPlugins::Instance();
    // A missing registry or permission object counts as not permitted on Android, so the state
    // simply asks again at the next update.
    TqPlugin::TqAppPermission* permission = registry != nullptr ? registry->AppPermission() : nullptr;
    // No time-out: the game stays here until the storage permission is there. Off Android
    // there is no permission model, so nothing is waited for.
    const bool permitted = !TqEtcetera::Facts().isAndroid ||
                           (permission != nullptr && permission->IsPermitted(TqAppPermissionType::STORAGE));
    if (permitted)
    {
        m_stateMachine.SetState(eState::init);
    }
}

void TqIntroController::InitInit()
{
    DEVICE::ProfileDevice();
    SnowboardGlobalInit::InitGlobal();
    // The popup screen outlives this one, so a second one is made only when none exists yet.
    if (PopUpController::Existing() == nullptr)
    {
        engine::SceneObject::Create("")->AddComponent<PopUpController>();
    }
}

void TqIntroController::UpdateInit()
{
    m_stateMachine.SetState(eState::videos);
}

void TqIntroController::InitVideos()
{
    StartCoroutine(PlayVideos());
}

int TqIntroController::CorrectedWidth(int aWidth, int aHeight)
{
    // Keeps the aspect ratio: 1920x1080 gives 1920 * 720 / 1080 = 1280, and 1366x768 gives
    // 1280.625, rounded to 1281. The height must not be zero; PlayVideos checks that before
    // calling.
    const float width = static_cast<float>(aWidth) * static_cast<float>(TARGET_HEIGHT) / static_cast<float>(aHeight);
    return static_cast<int>(std::nearbyint(width));
}

engine::Routine TqIntroController::PlayVideos()
{
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width >= LARGE_SCREEN_WIDTH && TqEtcetera::Facts().isAndroid && !SnowboardDeviceQuality::HasShieldEffects() &&
        height > 0)
    {
        engine::Log::Info("Old Screen Size: " + std::to_string(width) + "x" + std::to_string(height), this);
        const int corrected = CorrectedWidth(width, height);
        engine::Log::Info("Applying new size: " + std::to_string(corrected) + "x720", this);
        engine::Screen::SetResolution(corrected, TARGET_HEIGHT, true);
        // The ratio is adjusted with the same corrected size that was just applied, so the two
        // calls must stay in step.
        SnowboardGlobalInit::AdjustDeltaRatio(corrected, TARGET_HEIGHT);
    }
    if (SnowboardDeviceQuality::HasShieldEffects())
    {
        engine::QualitySettings::SetAntiAliasing(SHIELD_ANTI_ALIASING);
        engine::QualitySettings::SetTargetFrameRate(SHIELD_FRAME_RATE);
    }
    // The size is read again after a frame, so the log line reports what the screen has then
    // rather than the values taken at the top.
    co_await engine::NextFrame{};
    engine::Log::Info("Screen Size: " + std::to_string(engine::Screen::Width()) + "x" +
                          std::to_string(engine::Screen::Height()),
                      this);
    LoadMainMenu();
}

void TqIntroController::LoadMainMenu()
{
    TqApplication::LoadScene(SnowboardConst::INTRO_LOADING);
}
