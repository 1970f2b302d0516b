#pragma once

#include "platform/TqEtcetera.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <string>

namespace TqPlugin
{
class TqPlugins;
}

namespace test
{

// A fresh engine with stored settings and the data folder in a temporary folder, and the
// platform's process-wide state (device, permissions, analytics) back to the desktop.
class PlatformWorld
{
public:
    PlatformWorld();
    ~PlatformWorld();
    PlatformWorld(const PlatformWorld&) = delete;
    PlatformWorld& operator=(const PlatformWorld&) = delete;

    // The registry on a new object, as the first scene makes it.
    TqPlugin::TqPlugins& Registry();
    // Plays a device profile of the project's assets.
    void UseDevice(const std::string& aProfile);
    // Closes the engine and the stored settings and opens them again over the same folder.
    void Restart();
    // Steps frames for this many seconds of unscaled time.
    void Wait(float aSeconds);

    TestWorld& World() { return *m_world; }
    LogCapture& Logs() { return m_world->Logs(); }
    const TempDir& Folder() const { return m_folder; }

private:
    static void ResetPlatform();

    TempDir m_folder;
    std::unique_ptr<TestWorld> m_world;
};

} // namespace test
