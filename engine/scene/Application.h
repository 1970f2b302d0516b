#pragma once

#include <string>
#include <vector>

namespace engine
{

// Application-wide state as game code reads it.
class Application
{
public:
    // True from the moment the application starts to quit, also inside disable hooks.
    static bool IsQuitting();
    // While an engine exists and plays (Engine::SetPlaying); false before and after.
    static bool IsPlaying();
    static bool IsEditor() { return false; }
    static void Quit();
    static const std::string& Version();
    static void SetVersion(std::string aVersion);

    // Headless a link is recorded, never opened; the record is the process's.
    static void OpenURL(const std::string& aUrl);
    static const std::vector<std::string>& OpenedURLs();
    static void ClearOpenedURLs();

    enum class NetworkReachability
    {
        NotReachable = 0,
        ReachableViaCarrierDataNetwork = 1,
        ReachableViaLocalAreaNetwork = 2,
    };
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability aReachability);
};

} // namespace engine
