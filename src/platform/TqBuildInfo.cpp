/*
 * Loads the build information asset on demand and lets it be filled in. GetInfo caches the loaded
 * asset in a shared reference, so later calls return the same object without loading it again.
 * Configure writes the values into the object it is called on and does not touch that cache.
 */
#include "platform/TqBuildInfo.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"

ENGINE_REGISTER_CLASS(Tq_BuildInfo::TqBuildInfo);

namespace Tq_BuildInfo
{

const engine::ClassInfo& TqBuildInfo::StaticClass()
{
    // The strings are the names by which reflection knows the fields. Renaming one side alone
    // would break the match with assets already written.
    static const engine::ClassInfo info = engine::ClassBuilder<TqBuildInfo, engine::Asset>("TqBuildInfo")
                                              .Field("yearOfBuild", &TqBuildInfo::yearOfBuild)
                                              .Field("monthOfBuild", &TqBuildInfo::monthOfBuild)
                                              .Field("dayOfBuild", &TqBuildInfo::dayOfBuild)
                                              .Field("hourOfBuild", &TqBuildInfo::hourOfBuild)
                                              .Field("minuteOfBuild", &TqBuildInfo::minuteOfBuild)
                                              .Field("debugBuild", &TqBuildInfo::debugBuild)
                                              .Field("runBuild", &TqBuildInfo::runBuild)
                                              .Field("cheatBuild", &TqBuildInfo::cheatBuild)
                                              .Field("adTestBuild", &TqBuildInfo::adTestBuild)
                                              .Field("solutionBuild", &TqBuildInfo::solutionBuild)
                                              .Field("buildPackages", &TqBuildInfo::buildPackages)
                                              .Field("revision", &TqBuildInfo::revision)
                                              .Field("gameVersion", &TqBuildInfo::gameVersion)
                                              .Field("isContentBuild", &TqBuildInfo::isContentBuild)
                                              .Field("scenes", &TqBuildInfo::scenes)
                                              .Build();
    return info;
}

TqBuildInfo* TqBuildInfo::GetInfo()
{
    // An empty reference is the only state that leads to a load, so a failure is not remembered
    // and the next call tries again.
    if (!instance)
    {
        instance = engine::Resources::Load<TqBuildInfo>(RESOURCE_NAME);
        // Told once until the asset is there, however often it is asked for.
        static bool reported = false;
        if (!instance && !reported)
        {
            engine::Log::Error("Build information missing: Resources/" + std::string(RESOURCE_NAME) + ".json");
        }
        // Follows the outcome of each attempt: two failures in a row give one error line, and a
        // success sets the flag back to false, so a failure after that would be logged again.
        reported = !instance;
    }
    // Null after a failed load, so callers must check the result. The reference stays with the
    // class; the caller gets a plain pointer.
    return instance.Get();
}

void TqBuildInfo::Configure(const BuildTime& aTimeOfBuild, const std::string& aGameVersion, bool aDebugBuild,
                            bool aRunBuild, bool aCheatBuild, bool aAdTestBuild, bool aSolutionBuild,
                            bool aBuildPackages, std::vector<std::string> aScenes, bool contentBuild, int aRevision)
{
    // The time is stored as separate fields, and aTimeOfBuild.second is dropped: 14:05:59 is kept
    // as 14 and 5, and TimeOfBuild() gives it back as 14:05:00.
    yearOfBuild = aTimeOfBuild.year;
    monthOfBuild = aTimeOfBuild.month;
    dayOfBuild = aTimeOfBuild.day;
    hourOfBuild = aTimeOfBuild.hour;
    minuteOfBuild = aTimeOfBuild.minute;
    gameVersion = aGameVersion;
    debugBuild = aDebugBuild;
    runBuild = aRunBuild;
    cheatBuild = aCheatBuild;
    adTestBuild = aAdTestBuild;
    solutionBuild = aSolutionBuild;
    buildPackages = aBuildPackages;
    // The list was taken by value, so moving it avoids a second copy of the strings.
    scenes = std::move(aScenes);
    isContentBuild = contentBuild;
    revision = aRevision;
}

} // namespace Tq_BuildInfo
