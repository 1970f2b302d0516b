/*
 * Runs the three console commands that work on track scenes. A command loads a scene by name
 * through LoadTrack, takes the TrackSceneInfo found there, and prints its summary or the outcome
 * of a drop run. An InspectionScope is made before the first load and lasts until the command
 * returns. Reports go to the caller's stream and errors to stderr, and the return value is the
 * exit code of the program.
 */
#include "TrackCommands.h"

#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneManager.h"

#include "CommandLine.h"
#include "content/SnowboardGameDatabase.h"
#include "framework/TqWorldInfo.h"
#include "tools/TrackDrop.h"
#include "tools/TrackSceneInfo.h"

#include <iomanip>
#include <iostream>

using Tq_GameplayFramework::TqWorldInfo;

namespace
{
// Null, with one line on stderr, when the name is not a track scene.
const TrackSceneInfo* LoadTrack(const std::string& aScene)
{
    // The build list is asked first, so an unknown name never reaches the loader. Instance() is
    // read only after a successful load, and a null from it ends in the same message as an unknown
    // name.
    const TrackSceneInfo* track =
        engine::SceneManager::BuildIndexOf(aScene) >= 0 && engine::SceneManager::LoadSceneNow(aScene)
            ? TrackSceneInfo::Instance()
            : nullptr;
    if (!track)
    {
        std::cerr << "snowboard: \"" << aScene << "\" is not a track scene (see 'snowboard --help' for the tracks)\n";
    }
    return track;
}

// Writes no line end, which is left to the caller. Counts of 3 and 2 for kinds A and B give "A 3,
// B 2"; an empty list gives nothing.
void PrintFeatures(const TrackSceneInfo::Summary& aSummary, std::ostream& aOut)
{
    const char* separator = "";
    for (const auto& [kind, count] : aSummary.features)
    {
        aOut << separator << kind << " " << count;
        separator = ", ";
    }
}

// Uses the number format already set on the stream, so the caller chooses the decimals first.
void PrintPoint(std::ostream& aOut, const engine::Vector3& aPoint)
{
    aOut << "(" << aPoint.x << ", " << aPoint.y << ", " << aPoint.z << ")";
}
} // namespace

int RunTrackCommand(const std::string& aScene, std::ostream& aOut)
{
    const TqWorldInfo::InspectionScope inspection;
    const TrackSceneInfo* track = LoadTrack(aScene);
    if (!track)
    {
        return CommandLine::USAGE_ERROR;
    }
    const TrackSceneInfo::Summary& summary = track->GetSummary();
    // Both settings stay on the stream for later output. A length of 1234.6 prints as 1235.
    aOut << std::fixed << std::setprecision(0);
    aOut << "track " << aScene << " (" << track->DescriptionFile() << ")\n"
         << "  length " << summary.length << " m, drop " << summary.drop << " m, " << summary.triangleCount
         << " triangles, " << track->GrindTracks().size() << " grind tracks\n"
         << "  features: ";
    PrintFeatures(summary, aOut);
    aOut << "\n";
    return CommandLine::SUCCESS;
}

int RunTracksCommand(std::ostream& aOut)
{
    const TqWorldInfo::InspectionScope inspection;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (!database)
    {
        std::cerr << "snowboard: the content database did not load\n";
        return CommandLine::RUN_FAILED;
    }
    aOut << std::fixed << std::setprecision(0);
    for (const SnowboardLevelDefinition& level : database->LevelDefinitions)
    {
        // Each pass loads another scene, so the pointer and the summary are fetched anew. A level
        // that fails ends the list, with the lines before it already printed.
        const TrackSceneInfo* track = LoadTrack(level.SceneName());
        if (!track)
        {
            return CommandLine::RUN_FAILED;
        }
        const TrackSceneInfo::Summary& summary = track->GetSummary();
        // A width holds for one value only and is set again per column, while left and right stay
        // until changed.
        aOut << std::left << std::setw(16) << level.SceneName() << std::setw(14) << engine::EnumName(level.Type())
             << std::right << std::setw(5) << summary.length << " m  ";
        PrintFeatures(summary, aOut);
        aOut << '\n';
    }
    return CommandLine::SUCCESS;
}

int RunDropCommand(engine::Engine& aEngine, const std::string& aScene, std::ostream& aOut)
{
    const TqWorldInfo::InspectionScope inspection;
    const TrackSceneInfo* track = LoadTrack(aScene);
    if (!track)
    {
        return CommandLine::USAGE_ERROR;
    }
    // The drop receives only the engine, so the track has to be loaded before this call.
    const std::optional<TrackDrop::Result> result = TrackDrop::Run(aEngine);
    if (!result)
    {
        return CommandLine::RUN_FAILED;
    }
    aOut << std::fixed << std::setprecision(1) << "drop on " << aScene << ": from ";
    PrintPoint(aOut, result->start);
    aOut << " at " << result->startAt << " m to ";
    PrintPoint(aOut, result->position);
    aOut << " at " << result->at << " m of " << track->CentreLine().Length() << " m after " << result->seconds
         << " s, top speed " << result->topSpeed << " m/s\n"
         << "  " << (result->reachedFinish ? "reached the finish" : "did not reach the finish")
         << (result->outOfBounds ? ", left the course" : "") << "\n";
    // Only the finish decides the exit code; leaving the course is reported in the text alone.
    return result->reachedFinish ? CommandLine::SUCCESS : CommandLine::RUN_FAILED;
}
