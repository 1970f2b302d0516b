#include "TrackCommands.h"

#include "engine/scene/SceneManager.h"

#include "tools/TrackDrop.h"
#include "tools/TrackSceneInfo.h"

#include <iomanip>

namespace
{
const TrackSceneInfo* LoadTrack(const std::string& aScene, std::ostream& aOut)
{
    if (aScene.empty())
    {
        aOut << "snowboard: name a track scene, for example Level1\n";
        return nullptr;
    }
    const TrackSceneInfo* track = engine::SceneManager::LoadSceneNow(aScene) ? TrackSceneInfo::Instance() : nullptr;
    if (!track)
    {
        aOut << "snowboard: " << aScene << " is not a track scene\n";
    }
    return track;
}

void PrintPoint(std::ostream& aOut, const engine::Vector3& aPoint)
{
    aOut << "(" << aPoint.x << ", " << aPoint.y << ", " << aPoint.z << ")";
}
} // namespace

int RunTrackCommand(const std::string& aScene, std::ostream& aOut)
{
    const TrackSceneInfo* track = LoadTrack(aScene, aOut);
    if (!track)
    {
        return 1;
    }
    const TrackSceneInfo::Summary& summary = track->GetSummary();
    aOut << std::fixed << std::setprecision(0);
    aOut << "track " << aScene << " (" << track->DescriptionFile() << ")\n"
         << "  length " << summary.length << " m, drop " << summary.drop << " m, " << summary.triangleCount
         << " triangles, " << track->GrindTracks().size() << " grind tracks\n"
         << "  features:";
    for (const auto& [kind, count] : summary.features)
    {
        aOut << " " << kind << " " << count << ";";
    }
    aOut << "\n";
    return 0;
}

int RunDropCommand(engine::Engine& aEngine, const std::string& aScene, std::ostream& aOut)
{
    const TrackSceneInfo* track = LoadTrack(aScene, aOut);
    const std::optional<TrackDrop::Result> result = track ? TrackDrop::Run(aEngine) : std::nullopt;
    if (!result)
    {
        return 1;
    }
    aOut << std::fixed << std::setprecision(1) << "drop on " << aScene << ": from ";
    PrintPoint(aOut, result->start);
    aOut << " at " << result->startAt << " m to ";
    PrintPoint(aOut, result->position);
    aOut << " at " << result->at << " m of " << track->CentreLine().Length() << " m after " << result->seconds
         << " s, top speed " << result->topSpeed << " m/s\n"
         << "  " << (result->reachedFinish ? "reached the finish" : "did not reach the finish")
         << (result->outOfBounds ? ", left the course" : "") << "\n";
    return result->reachedFinish ? 0 : 1;
}
