#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"

#include "foundation/TqSingleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace TqPlugin
{

// The application as the game sees it: platform identity, reachability, scenes, links and
// a quit that waits for a running cloud upload. Placed in a scene, the component relays
// the device back key (Escape released) to OnDeviceBack.
class TqApplication : public TqPattern::TqSingleton<TqApplication>
{
    ENGINE_CLASS(TqApplication)

public:
    enum class ePlatform : std::int32_t
    {
        iOS = 0,
        TVOS = 1,
        GooglePlay = 2,
        AmazonStore = 3,
        WindowsStore = 4,
        Standalone = 5,
        LeiaLoft = 6,
    };
    enum class eDeviceType : std::int32_t
    {
        Unknown = 0,
        Phone = 1,
        Tablet = 2,
        TV = 3,
    };
    enum class eSocialPlatform : std::int32_t
    {
        none = 0,
        facebook = 1,
        twitter = 2,
        instagram = 3,
        discord = 4,
        youtube = 5,
    };
    // The engine's kinds; the game keeps its own reading of them.
    using NetworkReachability = engine::Application::NetworkReachability;

    static bool isEditor();
    // Always running: there is no editor edit mode.
    static bool isPlaying();
    static bool isWebPlayer() { return false; }
    // The Google Play build on every device; tests may pose as another store.
    static ePlatform Platform() { return s_platform; }
    static void SetPlatform(ePlatform aPlatform) { s_platform = aPlatform; }
    static eDeviceType DeviceType();
    static bool PlatformSupportsQualitySettings() { return true; }
    static bool PlatformSupportsIAP() { return true; }
    static bool DoesPlatformSupportMemoryCleanup() { return true; }
    // Headless the network is there unless a test or the command line says otherwise.
    // The device's network reachability as the engine reports it: one flag for the game.
    static NetworkReachability internetReachability() { return engine::Application::InternetReachability(); }
    static void SetInternetReachability(NetworkReachability aReachability)
    {
        engine::Application::SetInternetReachability(aReachability);
    }
    static std::string activeSceneName();
    static void LoadScene(const std::string& aSceneName);
    static void LoadSceneAsync(const std::string& aSceneName);
    static bool DoesBuildContainsScene(const std::string& aSceneName);
    // Headless there is no browser: the link is logged and kept.
    static void OpenURL(const std::string& aURL);
    static const std::string& LastOpenedURL() { return s_lastURL; }
    static void CaptureScreenshot(const std::string& aFileName, int aSuperSize);
    static engine::Routine CleanupMemory();
    static engine::Routine WaitForSeconds(float aSeconds);
    // At once, unless signed in and uploading to the cloud: then behind the spinner until
    // the upload ends or fails.
    static void Quit();

    void Update() override;

    std::function<void()> OnDeviceBack;

private:
    static void QuitNow();

    static inline ePlatform s_platform = ePlatform::GooglePlay;
    static inline std::string s_lastURL;
};

ENGINE_ENUM(TqPlugin::TqApplication::ePlatform, "TqApplication+ePlatform", iOS, TVOS, GooglePlay, AmazonStore,
            WindowsStore, Standalone, LeiaLoft)
ENGINE_ENUM(TqPlugin::TqApplication::eDeviceType, "TqApplication+eDeviceType", Unknown, Phone, Tablet, TV)
ENGINE_ENUM(TqPlugin::TqApplication::eSocialPlatform, "TqApplication+eSocialPlatform", none, facebook, twitter,
            instagram, discord, youtube)

} // namespace TqPlugin

using TqPlugin::TqApplication;
