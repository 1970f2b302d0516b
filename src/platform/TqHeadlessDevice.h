#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "platform/TqEtcetera.h"

#include <string>
#include <string_view>
#include <vector>

namespace TqPlugin
{

// One device the headless platform can play: what its Java plugin and its engine report.
class TqDeviceProfile
{
    ENGINE_RECORD(TqDeviceProfile)

public:
    TqEtcetera::DeviceFacts ToFacts() const;

    std::string name;
    std::string description;
    std::string model;
    std::string manufacturer;
    int memoryClass = 0;
    int glVersion = 0;
    int renderTargetCount = 0;
    int supportedRenderTargetCount = 0;
    std::string graphicsDeviceName;
    int graphicsShaderLevel = 0;
    int processorCount = 0;
    bool isTablet = false;
    bool isLargeDevice = false;
    bool isGoogleTV = false;
    bool hasAccelerometer = false;
    int screenWidth = 0;
    int screenHeight = 0;
    int densityDpi = 0;
    int osSdkVersion = 0;
    std::vector<std::string> refusedPermissions;
};

// The device profiles asset (Resources/Platform/DeviceProfiles.json).
class TqDeviceProfiles : public engine::Asset
{
    ENGINE_CLASS(TqDeviceProfiles)

public:
    static constexpr std::string_view RESOURCE_PATH = "Platform/DeviceProfiles";

    // Null, with one line, when the asset is missing.
    static const TqDeviceProfiles* Load();
    const TqDeviceProfile* Find(std::string_view aName) const;

    std::vector<TqDeviceProfile> profiles;
};

// The headless Android side: the system-information plugin and the permission requester
// as Java fakes over the engine's bridge, answering as the device facts say. The
// requester grants each permission the flow asks for unless the player refuses it.
class TqHeadlessDevice
{
public:
    static constexpr const char* REQUESTER_CLASS = "org.snowboard.plugin.TqPermissionRequester";

    // Defines the plugin's Java class (and the requester's constructor) for this device.
    static void InstallPlugin(const TqEtcetera::DeviceFacts& aFacts);
    // Plays the named profile; false, with one line, when no profile has that name.
    static bool UseProfile(std::string_view aName);
    // The player's answer to a permission from now on, on the installed device.
    static void SetPermissionRefused(const std::string& aPermission, bool aRefused);
    // Whether the device has no network, as the engine reports it: the headless store,
    // game service and saved games then answer as their real counterparts do offline.
    static bool IsOffline();
};

} // namespace TqPlugin
