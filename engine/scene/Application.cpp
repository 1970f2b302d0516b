#include "engine/scene/Application.h"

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
} // namespace

bool Application::IsQuitting()
{
    return Engine::HasInstance() && Engine::Instance().IsQuitting();
}

void Application::Quit()
{
    Engine::Instance().Quit();
}

const std::string& Application::Version()
{
    return VersionText();
}

void Application::SetVersion(std::string aVersion)
{
    VersionText() = std::move(aVersion);
}

} // namespace engine
