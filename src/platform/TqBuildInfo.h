/*
 * Describes one build as an asset: when it was made, its version and revision, its scenes and the
 * switches it was built with. GetInfo hands out the one shared object, the accessors read it, and
 * Configure sets all its stored values in one call. The stored fields start at zero, false or
 * empty, so an object that has been neither loaded nor configured reads as such.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tq_BuildInfo
{

// The build information asset, written by the build tooling and loaded from the resource
// "BuildInfo" on first use.
class TqBuildInfo : public engine::Asset
{
    ENGINE_CLASS(TqBuildInfo)

public:
    static constexpr std::string_view RESOURCE_NAME = "BuildInfo";

    struct BuildTime
    {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    // None, with one line, when the asset cannot be loaded; a later call tries again.
    static TqBuildInfo* GetInfo();

    // Seconds are not kept.
    BuildTime TimeOfBuild() const { return {yearOfBuild, monthOfBuild, dayOfBuild, hourOfBuild, minuteOfBuild, 0}; }
    bool DebugBuild() const { return debugBuild; }
    bool RunBuild() const { return runBuild; }
    bool CheatBuild() const { return cheatBuild; }
    bool AdTestBuild() const { return adTestBuild; }
    bool SolutionBuild() const { return solutionBuild; }
    bool BuildPackages() const { return buildPackages; }
    int Revision() const { return revision; }
    // Returns a reference into the asset, as Scenes() does, so it must not outlive the object and
    // shows later changes made by Configure.
    const std::string& GameVersion() const { return gameVersion; }
    bool IsContentBuild() const { return isContentBuild; }
    const std::vector<std::string>& Scenes() const { return scenes; }

    // Six of the flags stand next to each other with the same type, so the compiler does not
    // notice two that are swapped; check the order at each call.
    void Configure(const BuildTime& aTimeOfBuild, const std::string& aGameVersion, bool aDebugBuild, bool aRunBuild,
                   bool aCheatBuild, bool aAdTestBuild, bool aSolutionBuild, bool aBuildPackages,
                   std::vector<std::string> aScenes, bool contentBuild, int aRevision);

    // These fields are public and are listed by name in StaticClass. A new one needs an entry
    // there, and a parameter in Configure if it is to be set with the rest.
    int yearOfBuild = 0;
    int monthOfBuild = 0;
    int dayOfBuild = 0;
    int hourOfBuild = 0;
    int minuteOfBuild = 0;
    bool debugBuild = false;
    bool runBuild = false;
    bool cheatBuild = false;
    bool adTestBuild = false;
    bool solutionBuild = false;
    bool buildPackages = false;
    int revision = 0;
    std::string gameVersion;
    bool isContentBuild = false;
    std::vector<std::string> scenes;

private:
    // Empty until GetInfo first succeeds. Being inline, it is one object for the whole program,
    // however many sources include the header.
    static inline engine::Ref<TqBuildInfo> instance;
};

} // namespace Tq_BuildInfo

using Tq_BuildInfo::TqBuildInfo;
