/*
 * Builds the engine and platform state that the platform tests run on, and takes it down again.
 * The folder and settings open before the world is made and close after it is gone, with a
 * platform reset at both ends, so process-wide values do not pass from one test to the next. A
 * restart repeats that cycle over the same folder.
 */
#include "PlatformWorld.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"

#include "platform/OstrelBridge.h"
#include "platform/OstrelEvents.h"
#include "platform/OstrelHeadlessSdk.h"
#include "platform/TqAnalyticsSink.h"
#include "platform/TqAppPermission.h"
#include "platform/TqHeadlessDevice.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"

#include <cmath>

namespace test
{

namespace
{

constexpr float FRAME_SECONDS = 0.02f;

} // namespace

PlatformWorld::PlatformWorld()
{
    ResetPlatform();
    engine::DataPaths::SetDataFolder(m_folder.Path());
    engine::StoredSettings::Open(m_folder.Path());
    m_world = std::make_unique<TestWorld>(FRAME_SECONDS);
}

PlatformWorld::~PlatformWorld()
{
    m_world.reset();
    engine::StoredSettings::Close();
    engine::DataPaths::SetDataFolder({});
    ResetPlatform();
}

TqPlugin::TqPlugins& PlatformWorld::Registry()
{
    return *engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugin::TqPlugins>();
}

void PlatformWorld::UseDevice(const std::string& aProfile)
{
    TqPlugin::TqHeadlessDevice::UseProfile(aProfile);
}

void PlatformWorld::Restart()
{
    // ResetPlatform sets the device facts to their defaults, so the current ones are copied first
    // and put back; otherwise a restart would also change the device.
    const TqEtcetera::DeviceFacts device = TqEtcetera::Facts();
    m_world.reset();
    engine::StoredSettings::Close();
    ResetPlatform();
    TqEtcetera::SetFacts(device);
    engine::StoredSettings::Open(m_folder.Path());
    m_world = std::make_unique<TestWorld>(FRAME_SECONDS);
}

void PlatformWorld::Wait(float aSeconds)
{
    // Rounds up to whole frames, so the wait is not cut short: 0.05 seconds makes 3 frames, not 2.
    m_world->Step(static_cast<int>(std::ceil(aSeconds / FRAME_SECONDS)));
}

void PlatformWorld::ResetPlatform()
{
    TqEtcetera::SetFacts({});
    TqPlugin::TqAndroidAppPermission::Reset();
    TqPlugin::TqAnalyticsSink::Reset();
    TqPlugin::TqIAPStoreController::LOGDEBUG = false;
    TqPlugin::TqHeadlessServices::Clear();
    OstrelBridge::Reset();
    OstrelEvents::Reset();
    OstrelNative::Reset();
}

} // namespace test
