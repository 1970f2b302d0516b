#pragma once

#include "engine/device/AndroidJava.h"

#include <cstdint>
#include <string>
#include <vector>

// The bridge to the Android system-information plugin, a Java object reached through the
// engine's Java bridge. Off Android (isAndroid false) every call answers its neutral value
// without touching Java. Headless the Java plugin is the device profile's fake: its answers
// come from the settable device facts, which describe a desktop until a test, a script or
// `--device` sets others.
class TqEtcetera
{
public:
    static constexpr int DESKTOP_RENDER_TARGETS = 8;
    static constexpr int DESKTOP_SHADER_LEVEL = 50;
    static constexpr int DESKTOP_PROCESSORS = 4;
    // The plugin's Java class; its static "instance" gives the plugin object.
    static constexpr const char* PLUGIN_CLASS = "org.snowboard.plugin.TqEtcetera";
    static constexpr const char* UNKNOWN_LAYOUT = "UNKNOWN";

    struct DeviceFacts
    {
        bool isAndroid = false;
        // What the plugin reports.
        std::string model;
        std::string manufacturer;
        bool isGoogleTV = false;
        bool isTablet = false;
        bool isLargeDevice = false;
        int renderTargetCount = 0;
        int memoryClass = 0;
        // OpenGL ES version, major number in the upper 16 bits.
        int glVersion = 0;
        std::string screenLayout = "NORMAL";
        int densityDpi = 0;
        int osSdkVersion = 0;
        std::int64_t availableMemory = 0;
        // Android permission names the player refuses.
        std::vector<std::string> refusedPermissions;
        // When set, asking the plugin for the model fails with this message.
        std::string queryError;
        // What the engine reports.
        std::string deviceModel = "Headless Desktop";
        std::string graphicsDeviceName = "Headless";
        int supportedRenderTargetCount = DESKTOP_RENDER_TARGETS;
        int graphicsShaderLevel = DESKTOP_SHADER_LEVEL;
        int processorCount = DESKTOP_PROCESSORS;
        int screenWidth = 1280;
        int screenHeight = 720;
        // Phones and tablets carry one; TV boxes and sticks do not.
        bool hasAccelerometer = false;
    };

    static const DeviceFacts& Facts() { return s_facts; }
    // A new device: the next call opens the plugin of that device.
    static void SetFacts(DeviceFacts aFacts);

    static bool IsGoogleTV();
    static bool isTablet();
    static bool isLargeDevice();
    static std::string getScreenLayoutString();
    static int getDensityDpi();
    static bool isGoogleTVFeature();
    static std::string getCPUInfo();
    static int OSSDKVersion();
    // Empty off Android (the plugin's null).
    static std::string getIPAddress();
    static std::string DeviceModel();
    static std::string DeviceManufacturer();
    static std::int64_t GetSystemAvailableMemory();
    static int GetGLVersion();
    static int GetRenderTargetCount();
    static bool IsActivitySpinnerVisible();
    static void SetActivitySpinnerVisible(bool aIsVisible, const std::string& aMessage, int aAutoCloseDelayMS);
    static bool IsLowMemory();
    static int GetMemoryClass();
    static void RequestPermission(const std::string& aPermission, int aRequestCode);
    static bool CheckApplicationPermission(const std::string& aPermission);
    static bool GetSharedPreferencesBoolean(const std::string& aKey);
    static bool ShouldShowPermissionDialog(const std::string& aPermission);
    // Hands the key and its text in the current language to the plugin.
    static void SetLocalizationMap(const std::string& aKey);

    // Whether the device can steer by tilt: a played device says; on a desktop the engine
    // answers (a test or an input script may give it one).
    static bool HasAccelerometer();
    static bool IsAmazonFireTV();
    static bool IsAmazonFireTVLite();
    static bool IsAmazonTV() { return IsAmazonFireTV() || IsAmazonFireTVLite(); }
    static bool IsAmazonCrapyOS();

    // The plugin object (null off Android), opened on first use.
    static engine::AndroidJavaObject Plugin();

private:
    static bool OnAndroid() { return s_facts.isAndroid; }

    static DeviceFacts s_facts;
    static engine::AndroidJavaObject _deviceInfoPlugin;
    static bool s_initialized;
};
