/*
 * Answers application-wide questions from two sources: quitting and playing are asked of the
 * current engine, while version, opened links and reachability live in function-local statics.
 * Those are created on first use and belong to the process, so a new engine does not reset them,
 * and a test that changes them has to put them back.
 */
#include "engine/scene/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine
{

namespace
{
std::string& VersionText()
{
    static std::string version = "0.0.0";
    return version;
}

std::vector<std::string>& OpenedLinks()
{
    static std::vector<std::string> links;
    return links;
}

// Reachable unless a test or script says otherwise.
Application::NetworkReachability& Reachability()
{
    static Application::NetworkReachability reachability =
        Application::NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}
} // namespace

bool Application::IsQuitting()
{
    // The instance test comes first and short-circuits, so with no engine the answer is false and
    // Instance is not called.
    return Engine::HasInstance() && Engine::Instance().IsQuitting();
}

bool Application::IsPlaying()
{
    return Engine::HasInstance() && Engine::Instance().IsPlaying();
}

void Application::Quit()
{
    Engine::Instance().Quit();
}

const std::string& Application::Version()
{
    // A reference to the stored text, so a later SetVersion shows through it.
    return VersionText();
}

void Application::SetVersion(std::string aVersion)
{
    VersionText() = std::move(aVersion);
}

void Application::OpenURL(const std::string& aUrl)
{
    Log::Info("OpenURL: " + aUrl);
    OpenedLinks().push_back(aUrl);
}

const std::vector<std::string>& Application::OpenedURLs()
{
    // This is the live list: later OpenURL calls extend it and ClearOpenedURLs empties it. Copy it
    // to keep a snapshot.
    return OpenedLinks();
}

void Application::ClearOpenedURLs()
{
    OpenedLinks().clear();
}

Application::NetworkReachability Application::InternetReachability()
{
    return Reachability();
}

void Application::SetInternetReachability(NetworkReachability aReachability)
{
    Reachability() = aReachability;
}

} // namespace engine
