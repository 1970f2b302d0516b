#pragma once

#include <string_view>

namespace engine
{
class Scene;
} // namespace engine

struct TrackDescription;
class TrackSceneInfo;

// Turns a track description into the scene objects of a track scene. One generic builder
// serves every track: it is registered under the name "Track", and a track scene file
// names it and its description:
//   {"scene": "Level1", "builder": "Track", "track": "Tracks/Level1", "objects": []}
// so a scene and its low-resolution variant share one description. The built scene:
//   LevelInfo     TqLevelInfo (name, per-mode overrides) and TrackSceneInfo (summary, rails)
//   environment   Slope (mesh), OutOfBoundsFloor, intro_NN camera markers (those with
//                 seconds are the level info's intro fly-by, in description order),
//                 FlareMarker_NN lens-flare spawners
//   Features      kickers, rollers, rails and boxes, halfpipe walls, lane walls, loops,
//                 trees, blockers, walls, crowds, decorations, AnimatedProp_NN props
//   Course        FinishTrigger and the markers of gates, flags, pickups, secret areas,
//                 camera triggers, reverb volumes and the props' PropTrigger_NN volumes
//   start, mp1, mp2, ...   spawn points, named by their roles
// Layers and tags follow TrackLayers. A feature that cannot be placed logs one line
// naming the file and the feature and is left out; the rest is built.
class TrackBuilder
{
public:
    static constexpr std::string_view BUILDER_NAME = "Track";

    // The registered builder: reads the scene file's "track" entry and builds it.
    static void BuildScene(engine::Scene& aScene);
    // Builds into the active scene; inside a scene load the objects wake with the scene.
    // Null when there is nothing to build.
    static TrackSceneInfo* Build(const TrackDescription& aTrack);
    // Builds and wakes at once, for tools and tests outside a scene load.
    static TrackSceneInfo* BuildNow(const TrackDescription& aTrack);
};
