// The headless platform's device profiles (Resources/Platform/DeviceProfiles.json):
// each profile is played, its device profiled and its permissions asked for.
#include "engine/device/AndroidJava.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

#include "platform/DEVICE.h"
#include "platform/TqAppPermission.h"
#include "platform/TqEtcetera.h"
#include "platform/TqHeadlessDevice.h"
#include "support/FuzzSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("DeviceProfiles.json", fuzz::Text(aData, aSize));
    // The folders must exist before the rename, which throws when its target directory is missing.
    std::filesystem::create_directories(file.parent_path() / "Resources/Platform");
    std::filesystem::rename(file, file.parent_path() / "Resources/Platform/DeviceProfiles.json");
    engine::Resources::SetAssetsRoot(file.parent_path());
    {
        // The inner block destroys the engine before the clean-up below clears the resources and
        // switches the asset root back.
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        if (const TqPlugin::TqDeviceProfiles* profiles = TqPlugin::TqDeviceProfiles::Load())
        {
            for (const TqPlugin::TqDeviceProfile& profile : profiles->profiles)
            {
                TqEtcetera::SetFacts(profile.ToFacts());
                DEVICE::ProfileDevice();
                (void)TqEtcetera::getScreenLayoutString();
                // The permission state is static, so it is reset for each profile; otherwise the
                // second would start with what the first was granted or refused.
                TqPlugin::TqAndroidAppPermission::Reset();
                TqPlugin::TqAndroidAppPermission::StartPermissionCheck(true, false);
                // Comes after the check has started, so that UI-thread tasks it queued run under
                // this profile and not the next.
                engine::AndroidBridge::RunUiThreadTasks();
            }
        }
    }
    // Device facts and permissions belong to the process, not the engine, and would carry over
    // into the next input.
    TqEtcetera::SetFacts({});
    TqPlugin::TqAndroidAppPermission::Reset();
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
