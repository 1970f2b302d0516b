// The device database asset (Resources/TqDeviceDatabase.json): its reference devices
// replace the built-in table; every one is graded and the running device profiled.
#include "platform/TqDeviceDatabase.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

#include "platform/DEVICE.h"
#include "support/FuzzSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("TqDeviceDatabase.json", fuzz::Text(aData, aSize));
    std::filesystem::create_directories(file.parent_path() / "Resources");
    std::filesystem::rename(file, file.parent_path() / "Resources/TqDeviceDatabase.json");
    engine::Resources::SetAssetsRoot(file.parent_path());
    {
        const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
        TqPlugin::TqDeviceDatabase* database = TqPlugin::TqDeviceDatabase::Instance();
        database->deviceAndroidDefinition.DebugDevices();
        DEVICE::ProfileDevice();
    }
    engine::Resources::Clear();
    fuzz::UseProjectAssets();
    return 0;
}
