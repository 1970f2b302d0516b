/*
 * Builds a fake Java side from the device facts: a plugin object that answers by method name, and
 * a requester object that plays the permission dialogs. InstallPlugin makes one PermissionState
 * for the device and shares it between the plugin, its requesters and LiveState, so a permission
 * granted through a requester shows up in the plugin's check. UseProfile finds a named profile in
 * the loaded asset, turns it into facts and hands them to TqEtcetera::SetFacts. The Java side
 * itself is built later, when TqEtcetera::Plugin() opens the device and calls InstallPlugin.
 */
#include "platform/TqHeadlessDevice.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"

#include "platform/TqApplication.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

ENGINE_REGISTER_CLASS(TqPlugin::TqDeviceProfiles);

namespace TqPlugin
{

namespace
{

using engine::AndroidJavaObject;
using engine::JavaArgs;
using engine::JavaValue;

// Storage and phone state form a requester's starting requirement; accounts and location are asked
// for only through their own methods.
constexpr const char* STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* PHONE_STATE = "android.permission.READ_PHONE_STATE";
constexpr const char* ACCOUNTS = "android.permission.GET_ACCOUNTS";
constexpr const char* LOCATION = "android.permission.ACCESS_COARSE_LOCATION";

// What the player has granted and refused; the Java side may touch it from its UI thread.
struct PermissionState
{
    // Guards the three permission sets below.
    std::mutex lock;
    // Filled from the device facts at installation and changed later by SetPermissionRefused.
    std::set<std::string> refused;
    std::set<std::string> granted;
    // Holds refused permissions as well as granted ones, because the plugin suggests a dialog only
    // for a permission that was both asked for and refused.
    std::set<std::string> asked;
    bool spinnerVisible = false;

    // Plays the player's reply: whatever is not refused is granted and stays granted. It takes the
    // lock itself and the mutex is not recursive, so a caller must not already hold it.
    bool Answer(const std::string& aPermission)
    {
        const std::lock_guard<std::mutex> guard(lock);
        asked.insert(aPermission);
        if (refused.count(aPermission) == 0)
        {
            granted.insert(aPermission);
            return true;
        }
        return false;
    }
};

// The state of the most recently installed device, empty until the first installation. Returned by
// reference so that InstallPlugin can replace it.
std::shared_ptr<PermissionState>& LiveState()
{
    static std::shared_ptr<PermissionState> state;
    return state;
}

// Gives the lambdas below the return type JavaValue, where a bare bool expression would make them
// return bool.
JavaValue Value(bool aValue)
{
    return aValue;
}

AndroidJavaObject MakeRequester(const std::shared_ptr<PermissionState>& aState,
                                std::shared_ptr<engine::AndroidJavaProxy> aListener)
{
    // Shared by the three lambdas that use it, so a requirement switched off on this requester is
    // gone when OnEngineReady runs. Each requester starts with a fresh set, and the switches must
    // come before OnEngineReady to have an effect.
    auto required = std::make_shared<std::set<std::string>>(std::set<std::string>{STORAGE, PHONE_STATE});
    AndroidJavaObject requester = AndroidJavaObject::Make();
    requester.SetMethod("DisableExternalStorageRequirement", [required](const JavaArgs&) {
        required->erase(STORAGE);
        return JavaValue();
    });
    requester.SetMethod("DisablePhoneStateRequirement", [required](const JavaArgs&) {
        required->erase(PHONE_STATE);
        return JavaValue();
    });
    const auto flow = [aState, aListener](std::set<std::string> aPermissions) {
        // With both requirements switched off the loop has nothing to ask, and the listener is
        // told "true".
        bool all = true;
        for (const std::string& permission : aPermissions)
        {
            // Answer stands to the left of && so that it runs for each permission even after a
            // refusal. With phone state refused and storage not, phone state gives false, storage
            // is still asked and granted, and the listener gets "false".
            all = aState->Answer(permission) && all;
        }
        if (aListener)
        {
            // Runs inside the requesting call, before it returns. Answer has released the lock by
            // then, so the listener may query the plugin's permissions.
            aListener->Invoke("onComplete", {all ? "true" : "false"});
        }
        return JavaValue();
    };
    requester.SetMethod("OnEngineReady", [flow, required](const JavaArgs&) { return flow(*required); });
    requester.SetMethod("AskAccountsPermission", [flow](const JavaArgs&) { return flow({ACCOUNTS}); });
    requester.SetMethod("AskLocationPermission", [flow](const JavaArgs&) { return flow({LOCATION}); });
    return requester;
}

// Most answers are fixed when the plugin is built, so new facts need a new plugin. The spinner and
// permission queries read the shared state at each call instead.
AndroidJavaObject MakePlugin(const TqEtcetera::DeviceFacts& aFacts, const std::shared_ptr<PermissionState>& aState)
{
    AndroidJavaObject plugin = AndroidJavaObject::Make();
    plugin.SetAnswer("IsGoogleTV", aFacts.isGoogleTV);
    plugin.SetAnswer("IsGoogleTVFeature", aFacts.isGoogleTV);
    plugin.SetAnswer("isTabletDevice", aFacts.isTablet);
    plugin.SetAnswer("isLargeDevice", aFacts.isLargeDevice);
    plugin.SetAnswer("getScreenLayoutString", aFacts.screenLayout);
    plugin.SetAnswer("getDensityDpi", aFacts.densityDpi);
    // A processor count of 4 gives "4 cores".
    plugin.SetAnswer("getCPUInfo", std::to_string(aFacts.processorCount) + " cores");
    plugin.SetAnswer("OSSDKVersion", aFacts.osSdkVersion);
    plugin.SetAnswer("getIPAddress", std::string("10.0.2.15"));
    if (aFacts.queryError.empty())
    {
        plugin.SetAnswer("DeviceModel", aFacts.model);
    }
    else
    {
        // Throws on each query, so TqEtcetera::DeviceModel logs the message and returns an empty
        // string.
        plugin.SetMethod("DeviceModel", [error = aFacts.queryError](const JavaArgs&) -> JavaValue {
            throw engine::AndroidJavaException(error);
        });
    }
    plugin.SetAnswer("DeviceManufac", aFacts.manufacturer);
    plugin.SetAnswer("GetSystemAvailableMemory", aFacts.availableMemory);
    plugin.SetAnswer("GetGLVersion", aFacts.glVersion);
    plugin.SetAnswer("GetRenderTargetCount", aFacts.renderTargetCount);
    plugin.SetAnswer("IsLowMemory", false);
    plugin.SetAnswer("GetMemoryClass", aFacts.memoryClass);
    plugin.SetAnswer("GetSharedPreferencesBoolean", false);
    // Accepts the call but grants nothing; in this fake, permissions are granted only through a
    // requester.
    plugin.SetAnswer("RequestPermission", JavaValue());
    plugin.SetAnswer("SetLocalizationMap", JavaValue());
    plugin.SetMethod("IsActivitySpinnerVisible", [aState](const JavaArgs&) { return Value(aState->spinnerVisible); });
    plugin.SetMethod("SetActivitySpinnerVisible", [aState](const JavaArgs& aArgs) {
        // Arguments arrive as text, and only the exact word "true" shows the spinner; a call
        // without arguments hides it.
        aState->spinnerVisible = !aArgs.empty() && aArgs[0] == "true";
        return JavaValue();
    });
    plugin.SetMethod("CheckApplicationPermission", [aState](const JavaArgs& aArgs) {
        const std::lock_guard<std::mutex> guard(aState->lock);
        // A permission nobody has asked for yet is not granted, even if the player would not
        // refuse it.
        return Value(!aArgs.empty() && aState->granted.count(aArgs[0]) != 0);
    });
    plugin.SetMethod("ShouldShowPermissionDialog", [aState](const JavaArgs& aArgs) {
        const std::lock_guard<std::mutex> guard(aState->lock);
        return Value(!aArgs.empty() && aState->refused.count(aArgs[0]) != 0 && aState->asked.count(aArgs[0]) != 0);
    });
    return plugin;
}

} // namespace

const engine::ClassInfo& TqDeviceProfile::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDeviceProfile>("TqPlugin.TqDeviceProfile")
            .Field("name", &TqDeviceProfile::name)
            .Field("description", &TqDeviceProfile::description)
            .Field("model", &TqDeviceProfile::model)
            .Field("manufacturer", &TqDeviceProfile::manufacturer)
            .Field("memoryClass", &TqDeviceProfile::memoryClass)
            .Field("glVersion", &TqDeviceProfile::glVersion)
            .Field("renderTargetCount", &TqDeviceProfile::renderTargetCount)
            .Field("supportedRenderTargetCount", &TqDeviceProfile::supportedRenderTargetCount)
            .Field("graphicsDeviceName", &TqDeviceProfile::graphicsDeviceName)
            .Field("graphicsShaderLevel", &TqDeviceProfile::graphicsShaderLevel)
            .Field("processorCount", &TqDeviceProfile::processorCount)
            .Field("isTablet", &TqDeviceProfile::isTablet)
            .Field("isLargeDevice", &TqDeviceProfile::isLargeDevice)
            .Field("isGoogleTV", &TqDeviceProfile::isGoogleTV)
            .Field("hasAccelerometer", &TqDeviceProfile::hasAccelerometer)
            .Field("screenWidth", &TqDeviceProfile::screenWidth)
            .Field("screenHeight", &TqDeviceProfile::screenHeight)
            .Field("densityDpi", &TqDeviceProfile::densityDpi)
            .Field("osSdkVersion", &TqDeviceProfile::osSdkVersion)
            .Field("refusedPermissions", &TqDeviceProfile::refusedPermissions)
            .Build();
    return info;
}

// Facts without a profile field keep their defaults: the available memory stays 0 and the query
// error stays empty.
TqEtcetera::DeviceFacts TqDeviceProfile::ToFacts() const
{
    TqEtcetera::DeviceFacts facts;
    // Set for each profile, since this flag is what makes TqEtcetera open the plugin at all.
    facts.isAndroid = true;
    facts.model = model;
    facts.manufacturer = manufacturer;
    facts.isGoogleTV = isGoogleTV;
    facts.isTablet = isTablet;
    facts.isLargeDevice = isLargeDevice;
    facts.renderTargetCount = renderTargetCount;
    facts.memoryClass = memoryClass;
    facts.glVersion = glVersion;
    // Derived from the size flag alone; the tablet flag has no influence on it.
    facts.screenLayout = isLargeDevice ? "LARGE" : "NORMAL";
    facts.densityDpi = densityDpi;
    facts.osSdkVersion = osSdkVersion;
    facts.refusedPermissions = refusedPermissions;
    // Maker "Acme" with model "X1" gives "Acme X1"; an empty maker gives "X1" without a leading
    // space.
    facts.deviceModel = manufacturer.empty() ? model : manufacturer + " " + model;
    facts.graphicsDeviceName = graphicsDeviceName;
    facts.supportedRenderTargetCount = supportedRenderTargetCount;
    facts.graphicsShaderLevel = graphicsShaderLevel;
    facts.processorCount = processorCount;
    facts.screenWidth = screenWidth;
    facts.screenHeight = screenHeight;
    facts.hasAccelerometer = hasAccelerometer;
    return facts;
}

const engine::ClassInfo& TqDeviceProfiles::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDeviceProfiles, engine::Asset>("TqPlugin.TqDeviceProfiles")
            .Field("profiles", &TqDeviceProfiles::profiles)
            .Build();
    return info;
}

// Returns null after logging when the asset cannot be loaded, so callers must check the result.
const TqDeviceProfiles* TqDeviceProfiles::Load()
{
    const TqDeviceProfiles* loaded = engine::Resources::Load<TqDeviceProfiles>(RESOURCE_PATH);
    if (loaded == nullptr)
    {
        engine::Log::Error("Device profiles missing: Resources/" + std::string(RESOURCE_PATH) + ".json");
    }
    return loaded;
}

// The name must match exactly, including case, and the first of several equal names wins. The
// result points into the profiles list and is valid only while that list stays unchanged.
const TqDeviceProfile* TqDeviceProfiles::Find(std::string_view aName) const
{
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [aName](const TqDeviceProfile& aProfile) { return aProfile.name == aName; });
    return found == profiles.end() ? nullptr : &*found;
}

void TqHeadlessDevice::InstallPlugin(const TqEtcetera::DeviceFacts& aFacts)
{
    auto state = std::make_shared<PermissionState>();
    // Refusals are in place before the state is shared, so the first question already meets them.
    state->refused.insert(aFacts.refusedPermissions.begin(), aFacts.refusedPermissions.end());
    // Later calls to SetPermissionRefused now reach this device; requesters made for an earlier
    // one keep their own old state.
    LiveState() = state;
    AndroidJavaObject statics = AndroidJavaObject::Make();
    statics.SetObject("instance", MakePlugin(aFacts, state));
    engine::AndroidBridge::DefineClass(TqEtcetera::PLUGIN_CLASS, statics);
    // Captures the same state as the plugin above; with a separate one, grants made through a
    // requester would never reach CheckApplicationPermission.
    engine::AndroidBridge::DefineConstructor(
        REQUESTER_CLASS, [state](const JavaArgs&, std::shared_ptr<engine::AndroidJavaProxy> aListener) {
            return MakeRequester(state, std::move(aListener));
        });
}

bool TqHeadlessDevice::UseProfile(std::string_view aName)
{
    const TqDeviceProfiles* profiles = TqDeviceProfiles::Load();
    // A missing asset and an unknown name both end in null, and the current device then stays as
    // it was.
    const TqDeviceProfile* profile = profiles == nullptr ? nullptr : profiles->Find(aName);
    if (profile == nullptr)
    {
        engine::Log::Error("No device profile named \"" + std::string(aName) + "\"");
        return false;
    }
    TqEtcetera::SetFacts(profile->ToFacts());
    return true;
}

void TqHeadlessDevice::SetPermissionRefused(const std::string& aPermission, bool aRefused)
{
    // Opening the bridge installs the device's Java side, if it is an Android device.
    TqEtcetera::Plugin();
    // Still empty if no Android device has been installed, in which case there is nothing to
    // change.
    const std::shared_ptr<PermissionState>& state = LiveState();
    if (!state)
    {
        return;
    }
    const std::lock_guard<std::mutex> guard(state->lock);
    if (aRefused)
    {
        state->refused.insert(aPermission);
        // Takes back an earlier grant, so the plugin's permission check turns false at once.
        state->granted.erase(aPermission);
    }
    else
    {
        // Lifting a refusal grants nothing by itself; the permission has to be asked for again.
        state->refused.erase(aPermission);
    }
}

bool TqHeadlessDevice::IsOffline()
{
    return TqApplication::internetReachability() == TqApplication::NetworkReachability::NotReachable;
}

} // namespace TqPlugin
