/*
 * Answers questions about the device by calling methods by name on one Java plugin object, and
 * turns a missing plugin or a Java exception into a neutral value. The getters go through AskBool,
 * AskInt, AskString or Tell, which all end in Ask, and Ask fetches the object from Plugin().
 * Plugin() opens that object once for the current facts, and SetFacts drops it so that the next
 * call opens a new one. The Amazon checks combine the model, manufacturer and SDK answers. The
 * facts, the plugin object and the opened flag are static, so all callers share one device.
 */
#include "platform/TqEtcetera.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include "platform/TqHeadlessDevice.h"
#include "platform/TqSystemStrings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace
{

constexpr std::string_view AMAZON_MANUFACTURER = "amazon";
constexpr std::string_view FIRE_TV_PREFIX = "aft";
// Extends the general prefix, so a model that matches this one matches FIRE_TV_PREFIX too. Both
// are lower case because they are compared with the output of Lower.
constexpr std::string_view FIRE_TV_LITE_PREFIX = "aftm";
constexpr int OLD_FIRE_OS_SDK_FIRST = 20;
constexpr int OLD_FIRE_OS_SDK_LAST = 21;

std::string Lower(std::string aText)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char aChar) { return static_cast<char>(std::tolower(aChar)); });
    return aText;
}

std::string BoolArg(bool aValue)
{
    return aValue ? "true" : "false";
}

// A plugin call that fails logs one line and answers the neutral value, so a broken
// Java side never stops the game.
template <class T, class Call>
T Ask(std::string_view aMethod, T aNeutral, Call aCall)
{
    const engine::AndroidJavaObject plugin = TqEtcetera::Plugin();
    // Null off Android, and also on Android when opening the plugin failed.
    if (plugin.IsNull())
    {
        return aNeutral;
    }
    // Only a Java exception becomes the neutral value; any other exception passes on to the
    // caller.
    try
    {
        return aCall(plugin);
    }
    catch (const engine::AndroidJavaException& error)
    {
        engine::Log::Error("TqEtcetera::" + std::string(aMethod) + " failed: " + error.what());
        return aNeutral;
    }
}

// A false answer can mean "no" as well as "could not ask"; only the log tells them apart.
bool AskBool(std::string_view aMethod, const engine::JavaArgs& aArgs = {})
{
    return Ask(aMethod, false,
               [&](const engine::AndroidJavaObject& aPlugin) { return aPlugin.CallBool(aMethod, aArgs); });
}

// Zero doubles as the failure value, so a caller that compares against a minimum sees a failed
// query as the lowest result.
int AskInt(std::string_view aMethod)
{
    return Ask(aMethod, 0, [&](const engine::AndroidJavaObject& aPlugin) { return aPlugin.CallInt(aMethod); });
}

std::string AskString(std::string_view aMethod, std::string aNeutral, const engine::JavaArgs& aArgs = {})
{
    return Ask(aMethod, std::move(aNeutral),
               [&](const engine::AndroidJavaObject& aPlugin) { return aPlugin.CallString(aMethod, aArgs); });
}

void Tell(std::string_view aMethod, const engine::JavaArgs& aArgs)
{
    // Ask needs a value of the neutral's type, so the lambda returns a 0 that nobody reads.
    Ask(aMethod, 0, [&](const engine::AndroidJavaObject& aPlugin) {
        aPlugin.Call(aMethod, aArgs);
        return 0;
    });
}

} // namespace

TqEtcetera::DeviceFacts TqEtcetera::s_facts;
engine::AndroidJavaObject TqEtcetera::_deviceInfoPlugin;
bool TqEtcetera::s_initialized = false;

void TqEtcetera::SetFacts(DeviceFacts aFacts)
{
    // All three steps belong together: with the flag left set, Plugin() would keep returning the
    // empty object and never open the new device.
    s_facts = std::move(aFacts);
    _deviceInfoPlugin = engine::AndroidJavaObject();
    s_initialized = false;
}

engine::AndroidJavaObject TqEtcetera::Plugin()
{
    if (!s_initialized)
    {
        // Set before the attempt, so a failed opening is logged once and not tried again until
        // SetFacts clears the flag. Until then the getters built on Ask give their neutral values.
        s_initialized = true;
        engine::Log::Info("TqEtcetera Initialized!");
        if (OnAndroid())
        {
            // Must come before the class lookup below, since it defines the class whose "instance"
            // is read there.
            TqPlugin::TqHeadlessDevice::InstallPlugin(s_facts);
            try
            {
                _deviceInfoPlugin = engine::AndroidJavaClass(PLUGIN_CLASS).CallObject("instance");
            }
            catch (const engine::AndroidJavaException& error)
            {
                engine::Log::Error(std::string("TqEtcetera: the system-information plugin is missing: ") +
                                   error.what());
            }
            if (!_deviceInfoPlugin.IsNull())
            {
                engine::Log::Info("TqEtcetera Created! ");
            }
        }
    }
    return OnAndroid() ? _deviceInfoPlugin : engine::AndroidJavaObject();
}

bool TqEtcetera::HasAccelerometer()
{
    return OnAndroid() ? s_facts.hasAccelerometer : engine::Input::AccelerometerSupported();
}

bool TqEtcetera::IsGoogleTV()
{
    return AskBool("IsGoogleTV");
}

bool TqEtcetera::isTablet()
{
    return AskBool("isTabletDevice");
}

bool TqEtcetera::isLargeDevice()
{
    return AskBool("isLargeDevice");
}

std::string TqEtcetera::getScreenLayoutString()
{
    return AskString("getScreenLayoutString", UNKNOWN_LAYOUT);
}

int TqEtcetera::getDensityDpi()
{
    return AskInt("getDensityDpi");
}

bool TqEtcetera::isGoogleTVFeature()
{
    return AskBool("IsGoogleTVFeature");
}

std::string TqEtcetera::getCPUInfo()
{
    return AskString("getCPUInfo", "");
}

int TqEtcetera::OSSDKVersion()
{
    return AskInt("OSSDKVersion");
}

std::string TqEtcetera::getIPAddress()
{
    return AskString("getIPAddress", "", {BoolArg(true)});
}

std::string TqEtcetera::DeviceModel()
{
    return AskString("DeviceModel", "");
}

std::string TqEtcetera::DeviceManufacturer()
{
    return AskString("DeviceManufac", "");
}

// Calls Ask directly because the amount is 64 bits wide; the typed zero makes Ask return
// std::int64_t, where AskInt would cut the value to int.
std::int64_t TqEtcetera::GetSystemAvailableMemory()
{
    return Ask("GetSystemAvailableMemory", std::int64_t{0},
               [](const engine::AndroidJavaObject& aPlugin) { return aPlugin.CallLong("GetSystemAvailableMemory"); });
}

int TqEtcetera::GetGLVersion()
{
    return AskInt("GetGLVersion");
}

int TqEtcetera::GetRenderTargetCount()
{
    return AskInt("GetRenderTargetCount");
}

bool TqEtcetera::IsActivitySpinnerVisible()
{
    return AskBool("IsActivitySpinnerVisible");
}

void TqEtcetera::SetActivitySpinnerVisible(bool aIsVisible, const std::string& aMessage, int aAutoCloseDelayMS)
{
    Tell("SetActivitySpinnerVisible", {BoolArg(aIsVisible), aMessage, std::to_string(aAutoCloseDelayMS)});
}

bool TqEtcetera::IsLowMemory()
{
    return AskBool("IsLowMemory");
}

int TqEtcetera::GetMemoryClass()
{
    return AskInt("GetMemoryClass");
}

// Only sends the request; the player's decision does not come back through this call.
void TqEtcetera::RequestPermission(const std::string& aPermission, int aRequestCode)
{
    Tell("RequestPermission", {aPermission, std::to_string(aRequestCode)});
}

bool TqEtcetera::CheckApplicationPermission(const std::string& aPermission)
{
    return AskBool("CheckApplicationPermission", {aPermission});
}

bool TqEtcetera::GetSharedPreferencesBoolean(const std::string& aKey)
{
    return AskBool("GetSharedPreferencesBoolean", {aKey});
}

bool TqEtcetera::ShouldShowPermissionDialog(const std::string& aPermission)
{
    return AskBool("ShouldShowPermissionDialog", {aPermission});
}

void TqEtcetera::SetLocalizationMap(const std::string& aKey)
{
    // Leaves before the text lookup, which would be wasted work without a plugin.
    if (!OnAndroid())
    {
        return;
    }
    // A key without a text is still sent, paired with an empty string.
    Tell("SetLocalizationMap", {aKey, TqPlugin::TqSystemStrings::GetKey(aKey).value_or("")});
}

// Case does not matter: model "AFTB" with manufacturer "Amazon" gives true. A failed query yields
// an empty string and so false.
bool TqEtcetera::IsAmazonFireTV()
{
    const std::string model = DeviceModel();
    const std::string manufacturer = DeviceManufacturer();
    if (model.empty() || manufacturer.empty() || model.size() < FIRE_TV_PREFIX.size())
    {
        return false;
    }
    return Lower(model).starts_with(FIRE_TV_PREFIX) && Lower(manufacturer) == AMAZON_MANUFACTURER;
}

// Talks to the plugin directly instead of through Ask, so that one handler covers both queries and
// the length check. An "AFTM" model from the same manufacturer passes this check and
// IsAmazonFireTV alike.
bool TqEtcetera::IsAmazonFireTVLite()
{
    const engine::AndroidJavaObject plugin = Plugin();
    if (plugin.IsNull())
    {
        return false;
    }
    try
    {
        const std::string model = plugin.CallString("DeviceModel");
        const std::string manufacturer = plugin.CallString("DeviceManufac");
        engine::Log::Info("Model: " + model + " Manu: " + manufacturer);
        if (model.empty() || manufacturer.empty())
        {
            return false;
        }
        if (model.size() < FIRE_TV_LITE_PREFIX.size())
        {
            // Lands in the handler below: a model "AFT" has 3 characters against a prefix of 4, so
            // the error is logged and the answer is false.
            throw std::out_of_range("the model is shorter than the Fire TV Lite prefix");
        }
        return Lower(model).starts_with(FIRE_TV_LITE_PREFIX) && Lower(manufacturer) == AMAZON_MANUFACTURER;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Unable to fetch amazon fire tv lite:") + error.what());
        return false;
    }
}

// Both SDK bounds are inclusive: 20 and 21 match, 19 and 22 do not. A failed version query gives 0
// and therefore false.
bool TqEtcetera::IsAmazonCrapyOS()
{
    const std::string manufacturer = DeviceManufacturer();
    const int version = OSSDKVersion();
    engine::Log::Info("Manuf: " + manufacturer + " SDK: " + std::to_string(version));
    return Lower(manufacturer) == AMAZON_MANUFACTURER && version >= OLD_FIRE_OS_SDK_FIRST &&
           version <= OLD_FIRE_OS_SDK_LAST;
}
