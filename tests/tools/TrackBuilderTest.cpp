/*
 * Builds small tracks from feature lists written as JSON or made in code, and checks the scene
 * objects, components, colliders and log lines that come out. Most tests go through Build, then
 * fetch objects by path with At and read totals from the TrackSceneInfo. Features that cannot be
 * placed are expected to cost one log line each and leave the rest of the track standing. Names
 * are part of the contract under test, because objects are numbered by kind and looked up by those
 * names.
 */
#include "tools/TrackBuilder.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LensFlareBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "TrackFixture.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqParticleSystemHandler.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqSpawnPoint.h"
#include "presentation/SceneryAnimation.h"
#include "presentation/SceneryQuality.h"
#include "presentation/TqLenseFlares.h"
#include "rules/SnowboardLevelInfo.h"
#include "tools/TrackCentreLine.h"
#include "tools/TrackLayers.h"
#include "tools/TrackSceneInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using engine::SceneObject;
using engine::Vector3;
using Tq_GameplayFramework::TqSpawnPoint;

constexpr float TOLERANCE = 0.01f;
// A rail point may sit this far off its stated height on a coarse slope, m.
constexpr float RAIL_HEIGHT_TOLERANCE = 0.05f;
// A board's grind point over a rail, m.
constexpr float RIDER_ABOVE_RAIL = 0.3f;

// Adds to the fixture a one-step build and a lookup by path. Tests that need to change the
// description after parsing, or to add features made in code, call TrackBuilder::BuildNow
// themselves.
class TrackBuilderTest : public TrackFixture
{
protected:
    // An empty list still gives a complete run: the finish, the spawn points and the level info
    // come from the rest of the description, not from features.
    TrackSceneInfo* Build(const std::string& aFeatures) { return TrackBuilder::BuildNow(Parse(Describe(aFeatures))); }

    // Splits at the first slash only: the root is found by name in the scene and the remainder is
    // handed to its transform. For "Features/Rail_01/Segment_02" the root is "Features" and the
    // rest "Rail_01/Segment_02". Gives null when either part is absent, which some tests rely on
    // to show that nothing was built.
    static SceneObject* At(const char* aPath)
    {
        const std::string path(aPath);
        const std::size_t slash = path.find('/');
        SceneObject* root = SceneObject::Find(path.substr(0, slash));
        // A path without a slash has to return here: slash is npos, and npos + 1 would wrap to 0
        // and search for the root's name beneath itself.
        if (!root || slash == std::string::npos)
        {
            return root;
        }
        engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
        return found ? &found->GetSceneObject() : nullptr;
    }
};

// One or two of each kind, spread along the run. Several tests depend on the numbers: the rail
// comes before the box, so it is the first grind track; the halfpipe's middle lies at 145; and the
// second time gate is named by its given number. A rail point holds the distance along the run,
// the offset to the side and the height above the snow.
const char* const ALL_FEATURES = R"(
    {"kind": "kicker", "at": 40, "length": 6, "width": 6, "height": 1.5},
    {"kind": "rail", "points": [[80, -8, 0.5], [95, -8, 1.0], [110, -8, 1.0]]},
    {"kind": "box", "points": [[80, 8, 0.4], [92, 8, 0.4]]},
    {"kind": "halfpipe", "from": 120, "to": 170, "radius": 5, "vert": 0.5, "deck": 3},
    {"kind": "lane", "from": 10, "to": 100, "height": 1.2, "thickness": 0.5},
    {"kind": "loop", "at": 60, "offset": 5, "radius": 6, "width": 4},
    {"kind": "trees", "from": 10, "to": 190, "spacing": 20, "offset": 25, "height": 9, "radius": 0.5},
    {"kind": "blocker", "at": 50, "offset": 20, "size": [4, 2, 4]},
    {"kind": "wall", "at": 50, "offset": -20, "size": [1, 2, 10]},
    {"kind": "timegate", "at": 15, "initial": true, "size": [30, 6, 2]},
    {"kind": "timegate", "at": 100, "number": 2, "size": [30, 6, 2]},
    {"kind": "flag", "at": 70, "offset": 12, "size": [2, 3, 2]},
    {"kind": "secret", "at": 90, "offset": 30, "size": [10, 5, 20]},
    {"kind": "letter", "letter": "K", "at": 30, "height": 1.5},
    {"kind": "camera", "at": 60, "size": [20, 8, 4], "view": [10, 5, 20]},
    {"kind": "intro", "at": 20, "offset": 25, "height": 10, "look": 40})";
} // namespace

TEST_F(TrackBuilderTest, BuiltFeaturesCarryTheTagsAndLayersTheRiderAndCourseRead)
{
    ASSERT_NE(Build(ALL_FEATURES), nullptr);
    struct Expected
    {
        const char* path;
        const char* tag;
        const char* layer;
    };
    // Each row pairs a path with the tag and layer it must carry. The numbering shows how parts
    // are made: a rail of three points has two segments, hence Segment_02, while the box of two
    // points has one. Halfpipe walls and guides share a tag but not a layer, which is what lets a
    // ray ask for the guides separately. Triggers sit on the layer that ordinary rays pass over.
    const Expected expected[] = {
        {"environment/Slope", "Untagged", "Default"},
        {"environment/OutOfBoundsFloor", "Untagged", "out_of_bounds"},
        {"environment/intro_01", "Untagged", "Default"},
        {"Features/Kicker_01", "Untagged", "Default"},
        {"Features/Rail_01/Segment_02", "collision_grind", "grind_rails"},
        {"Features/Box_01/Segment_01", "collision_grind", "grind_rails"},
        {"Features/Halfpipe_01/WallLeft", "collision_halfpipe", "Default"},
        {"Features/Halfpipe_01/WallRight", "collision_halfpipe", "Default"},
        {"Features/Halfpipe_01/GuideLeft", "collision_halfpipe", "halfpipe_guide"},
        {"Features/Halfpipe_01/GuideRight", "collision_halfpipe", "halfpipe_guide"},
        {"Features/Lane_01/WallRight_03", "collision_wall", "level_obstacles"},
        {"Features/Loop_01", "collision_loop", "Default"},
        {"Features/Loop_01/LoopTrigger", "Untagged", "Ignore Raycast"},
        {"Features/Trees_01/Tree_01", "collision_tree", "terrain_deco_trees"},
        {"Features/Blocker_01", "collision_blocker", "level_obstacles"},
        {"Features/Wall_01", "collision_wall", "level_obstacles"},
        {"Course/FinishTrigger", "Untagged", "Ignore Raycast"},
        {"Course/TimeGate_Start", "Untagged", "Ignore Raycast"},
        {"Course/TimeGate_02", "Untagged", "Ignore Raycast"},
        {"Course/Flag_01", "Untagged", "Ignore Raycast"},
        {"Course/SecretArea_01", "Untagged", "Ignore Raycast"},
        {"Course/Letter_K", "Untagged", "Ignore Raycast"},
        {"Course/ReplayCameraTrigger_01/ReplayCameraViewpoint", "Untagged", "Ignore Raycast"},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.path);
        const SceneObject* object = At(e.path);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetTag(), e.tag);
        EXPECT_EQ(SceneObject::LayerToName(object->GetLayer()), e.layer);
    }
    // The layer is defined twice, as a name in the scene's table and as a number in the physics
    // code; the two have to agree or triggers would start to block rays.
    EXPECT_EQ(SceneObject::NameToLayer("Ignore Raycast"), engine::Physics::IGNORE_RAYCAST_LAYER);
    // 513 is 512 + 1, so bits 9 and 0 are set and a ray with this mask meets just those two
    // layers. Renumbering a layer that belongs to the mask shows up here.
    EXPECT_EQ(TrackLayers::SOLID_LEVEL_MASK, 513);
}

TEST_F(TrackBuilderTest, TriggersAreTriggersAndSolidsCollide)
{
    ASSERT_NE(Build(ALL_FEATURES), nullptr);
    for (const char* path : {"Course/FinishTrigger", "Course/TimeGate_Start", "Course/SecretArea_01",
                             "Features/Loop_01/LoopTrigger", "Course/ReplayCameraTrigger_01"})
    {
        SCOPED_TRACE(path);
        const auto* box = At(path)->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsTrigger());
    }
    // Letters differ from the other course objects above: they have no collider at all, so nothing
    // can be stopped by one or enter it.
    EXPECT_EQ(At("Course/Letter_K")->GetComponent<engine::Collider>(), nullptr);
    EXPECT_NE(At("environment/Slope")->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_NE(At("Features/Trees_01/Tree_01")->GetComponent<engine::CapsuleCollider>(), nullptr);
    const auto* blocker = At("Features/Blocker_01")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->IsTrigger());
    // Having the component is not enough; the collider must also have been registered with the
    // physics world to stop a rider.
    EXPECT_TRUE(blocker->IsInWorld());
}

// Over each lip a band in the wall's plane: found by a ray that asks for the guide's layer,
// unseen by the probes that look for solid level and touched by nothing. The walls carry
// their edges' folds.
TEST_F(TrackBuilderTest, AHalfpipesGuideBandsStandOverItsLipsForTheGuidesRayAlone)
{
    ASSERT_NE(Build(ALL_FEATURES), nullptr);
    constexpr float RADIUS = 5.0f;
    constexpr float VERT = 0.5f;
    const TrackCentreLine& line = TrackSceneInfo::Instance()->CentreLine();
    // 145 is halfway between the pipe's ends at 120 and 170, well away from any effect of the ends
    // on the walls.
    const TrackCentreLine::Sample sample = line.SampleAt(145.0f);
    const engine::Vector3 right = line.FrameAt(145.0f, 0.0f).right;
    // The wall's curve starts at the edge of the flat floor and reaches out by one radius before
    // it stands upright, so the upright part lies half the floor's width plus 5 m from the centre.
    const float toLip = sample.width * 0.5f + RADIUS;
    // The ray starts 5 + 0.5 + 3 = 8.5 m above the floor, which is 3 m over the lip. At that
    // height it passes above the wall, so the guide band is what it can meet.
    const engine::Vector3 from = line.SurfacePoint(145.0f, 0.0f) + engine::Vector3::Up() * (RADIUS + VERT + 3.0f);
    // The default layer is included on purpose: the walls lie on it, so the name check below also
    // shows that no wall got in the ray's way first.
    const int guideMask = (1 << TrackLayers::DEFAULT) | (1 << TrackLayers::HALFPIPE_GUIDE);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(from, right, hit, toLip + 1.0f, guideMask));
    EXPECT_EQ(hit.GetCollider()->GetSceneObject().GetName(), "GuideRight");
    EXPECT_NEAR(hit.distance, toLip, 0.05f);
    // The same ray over the same distance, with the mask for solid level, must find nothing;
    // otherwise ground and wall probes would take the open air over the lip for a wall.
    EXPECT_FALSE(engine::Physics::Raycast(from, right, toLip + 1.0f, TrackLayers::SOLID_LEVEL_MASK));
    // Goes through the whole layer table, including the guides' own layer, because one layer left
    // out would let bodies bump into an invisible band.
    for (int layer = 0; layer < SceneObject::LAYER_COUNT; ++layer)
    {
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(TrackLayers::HALFPIPE_GUIDE, layer)) << layer;
    }
    // Smooth edges are wanted on the curved walls, which are made of flat facets, and not on the
    // slope, so the flag has to be set per collider.
    EXPECT_TRUE(At("Features/Halfpipe_01/WallRight")->GetComponent<engine::MeshCollider>()->GetSmoothEdges());
    EXPECT_FALSE(At("environment/Slope")->GetComponent<engine::MeshCollider>()->GetSmoothEdges());
}

// A rider riding the shoulder along a fence crosses the finish too.
TEST_F(TrackBuilderTest, TheFinishSpansTheSlopeFromShoulderToShoulder)
{
    ASSERT_NE(Build(""), nullptr);
    const auto* box = At("Course/FinishTrigger")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Half the bed, the berm and the shoulder of the fixture's slope.
    constexpr float OUTER_EDGE = 15.0f + 4.0f + 10.0f;
    const engine::Bounds bounds = box->GetBounds();
    // The fixture's run is centred on x = 0, so the box must reach from -29 to 29. The comparisons
    // are one-sided: a wider finish passes, a narrower one fails.
    EXPECT_LE(bounds.Min().x, -OUTER_EDGE + TOLERANCE);
    EXPECT_GE(bounds.Max().x, OUTER_EDGE - TOLERANCE);
}

TEST_F(TrackBuilderTest, RailsBecomeGrindTracksOfWorldPointsAboveTheSnow)
{
    const TrackSceneInfo* info = Build(ALL_FEATURES);
    ASSERT_NE(info, nullptr);
    // One track for the rail and one for the box, in the order of the description, which makes
    // index 0 the rail below.
    ASSERT_EQ(info->GrindTracks().size(), 2u);
    const std::vector<Vector3>& points = info->GrindTracks()[0].TrackPoints();
    ASSERT_EQ(points.size(), 3u);
    // Stored downhill end first, the way the rail is ridden.
    const float heights[] = {1.0f, 1.0f, 0.5f};
    // The ray starts 0.01 m above the point and that lift is taken off again afterwards: a point 1
    // m over the snow gives a hit at about 1.01 and a height of 1. Only the default layer is
    // asked, so the rail's own collider, on another layer, cannot be hit instead of the snow.
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(points[i] + Vector3::Up() * 0.01f, Vector3::Down(), hit, 5.0f,
                                             1 << TrackLayers::DEFAULT));
        EXPECT_NEAR(hit.distance - 0.01f, heights[i], RAIL_HEIGHT_TOLERANCE);
    }
    EXPECT_EQ(info->GetSummary().features.at("rails"), 1);
    EXPECT_EQ(info->GetSummary().features.at("boxes"), 1);

    // The rider's rail search finds them while the track is loaded.
    const Vector3 nearRail = points[1] + Vector3::Up() * RIDER_ABOVE_RAIL;
    // Compares addresses, so the search has to return the very object that the scene info holds,
    // not an equal copy of it.
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack(nearRail), &info->GrindTracks()[0]);
    const GrindTrackPoint closest = SnowboardGrindTrack::FindClosestPointAlongTrack(nearRail);
    EXPECT_TRUE(closest.IsValid);
    // The probe is 0.3 m straight above the middle point, so the nearest place on a sloping rail
    // is a little closer to that point than the probe itself.
    EXPECT_LT(Vector3::Distance(closest.Position, points[1]), RIDER_ABOVE_RAIL);
    // The rail gains 0.5 m over the snow between 80 and 95, but a 10-degree run falls about 2.6 m
    // over that stretch, so in the world the rail still descends.
    EXPECT_LT(closest.Direction.y, 0.0f) << "the riding direction runs down the rail";
}

TEST_F(TrackBuilderTest, SpawnPointsTakeTheirRolesFromTheirNames)
{
    ASSERT_NE(Build(""), nullptr);
    const auto* start = SceneObject::Find("start")->GetComponent<TqSpawnPoint>();
    const auto* first = SceneObject::Find("mp1")->GetComponent<TqSpawnPoint>();
    const auto* second = SceneObject::Find("mp2")->GetComponent<TqSpawnPoint>();
    const auto* task = SceneObject::Find("spawn_rails")->GetComponent<TqSpawnPoint>();
    // All four pointers are checked together before the first is used; a lost component then fails
    // here instead of crashing.
    ASSERT_TRUE(start && first && second && task);
    EXPECT_TRUE(start->IsSinglePlayerSpawn() && start->IsInitialSpawn());
    EXPECT_TRUE(first->IsMultiplayerSpawn1() && first->IsInitialSpawn() && !first->IsSinglePlayerSpawn());
    EXPECT_TRUE(second->IsMultiplayerSpawn2());
    // A spawn point named for a task is built like the others, but must not be picked when a run
    // begins.
    EXPECT_FALSE(task->IsInitialSpawn());
    // Facing down the run, standing above the snow.
    EXPECT_NEAR(start->GetTransform().Forward().z, 1.0f, TOLERANCE);
    // The right side is about -0.88, the height of a 10-degree slope 5 m down from a top at zero.
    // The test asks only that the start is higher, not by how much.
    EXPECT_GT(start->GetTransform().GetPosition().y, -5.0f * std::tan(10.0f * engine::Mathf::Deg2Rad()));
}

TEST_F(TrackBuilderTest, LevelInfoCarriesTheLevelNameAndOverrides)
{
    ASSERT_NE(Build(""), nullptr);
    const auto* level = Tq_GameplayFramework::TqLevelInfo::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ToString(), "Test Run Info");
    ASSERT_EQ(level->LevelOverrides().size(), 1u);
    // The mode is held as text, so its spelling has to match the name used in the description.
    EXPECT_EQ(level->LevelOverrides()[0].eSnowboardGameMode(), "Freestyle");
    EXPECT_NEAR(level->LevelOverrides()[0].TimeLimit(), 2.5f, TOLERANCE);
    // Both components share one object, so whoever finds one can reach the other through it, and
    // they live and die together.
    EXPECT_EQ(&level->GetSceneObject(), &TrackSceneInfo::Instance()->GetSceneObject());
}

TEST_F(TrackBuilderTest, SceneryCarriesItsQualityBehaviours)
{
    // Features are numbered from 0 in log lines, so the fourth entry, with the unknown template,
    // is reported as feature 3. The single decoration that can be built is still Decoration_01.
    TrackDescription track = Parse(Describe(R"(
        {"kind": "trees", "from": 10, "to": 50, "spacing": 20, "offset": 25, "height": 9, "radius": 0.5, "side": "left"},
        {"kind": "crowd", "at": 150, "offset": 19, "count": 4, "spacing": 1.5},
        {"kind": "decoration", "template": "Scenery/Snowman", "at": 60, "offset": 18, "minQuality": "High"},
        {"kind": "decoration", "template": "Scenery/Nothing", "at": 70, "offset": 18})"));
    track.precipitation = "Particles/Weather/Snowfall";
    const TrackSceneInfo* info = TrackBuilder::BuildNow(track);
    ASSERT_NE(info, nullptr);

    const SceneObject* tree = At("Features/Trees_01/Tree_01");
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(tree->GetComponent<TreeConfigurator>(), nullptr);
    for (const char* level : {"LOD0", "LOD1", "LOD2"})
    {
        EXPECT_NE(tree->GetTransform().Find(level), nullptr) << level;
    }
    const SceneObject* crowd = At("Features/Crowd_01");
    ASSERT_NE(crowd, nullptr);
    EXPECT_NE(crowd->GetComponent<SnowboardCrowdSpawner>(), nullptr);
    ASSERT_EQ(crowd->GetTransform().GetChildCount(), 4u);
    // Child 1 is the second of the four spectators, and the one whose gender is pinned here. Its
    // animator must also have been given a controller, or it would stand still.
    const SceneObject& spectator = crowd->GetTransform().GetChild(1)->GetSceneObject();
    EXPECT_EQ(spectator.GetComponent<SnowboardCrowdAnimator>()->gender, eCrowdGender::female);
    EXPECT_TRUE(spectator.GetComponent<engine::Animator>()->runtimeAnimatorController);
    // The summary counts the people as well as the crowd, so one crowd feature adds four here.
    EXPECT_EQ(info->GetSummary().features.at("spectators"), 4);

    const SceneObject* decoration = At("Features/Decoration_01");
    ASSERT_NE(decoration, nullptr);
    const auto* spawner = decoration->GetComponent<DecorationSpawner>();
    EXPECT_EQ(spawner->minLevelGeometryQuality, Tq_GameplayFramework::eQualityLevel::High);
    EXPECT_TRUE(spawner->decoration);
    // Matches the whole message, so the file, index, kind and reason are all fixed by the test,
    // and it must appear exactly once.
    EXPECT_EQ(world.Logs().Count(std::string("TrackBuilder: ") + TEST_FILE +
                                 ": feature 3 (decoration): no template \"Scenery/Nothing\"; skipped"),
              1)
        << world.Logs().Dump();

    // The shared instance is typed as the framework's base class; the cast gives null if the
    // builder attached the plain class, which has no weather or effect settings.
    const auto* level = dynamic_cast<const SnowboardLevelInfo*>(Tq_GameplayFramework::TqLevelInfo::Instance());
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->precipitationInfo.precipitationTemplate);
    EXPECT_TRUE(level->effectInfo.speedBlur.IsEnabled());
}

// The test run's berm tops stand 19 m out; props and flares keep beyond them.
TEST_F(TrackBuilderTest, AnimatedPropsAndFlaresStandOffTheCourseWithTheirBehaviours)
{
    // Counted from 0, the last two entries are meant to be refused: the prop's offset of 17 is
    // inside the 19 m berm tops, and the flare's offset of 0 is on the centre line. The five
    // before them keep 25 m or more to the side.
    const TrackSceneInfo* info = Build(R"(
        {"kind": "prop", "motion": "rotate", "at": 30, "offset": 25, "height": 4, "size": [1.5, 1.5, 1.5]},
        {"kind": "prop", "motion": "spin", "at": 60, "offset": -25, "size": [3, 3, 0.4], "spin": [0, 0, 90]},
        {"kind": "prop", "motion": "triggered", "at": 120, "offset": 25, "height": 15, "size": [8, 3, 3],
         "seconds": 6, "trigger": 100, "hides": true, "burst": true},
        {"kind": "prop", "motion": "afterintro", "at": 10, "offset": -25, "size": [1, 1, 1], "seconds": 3},
        {"kind": "flare", "template": "Effects/Flares/SunFlare", "at": 150, "offset": -80, "height": 45},
        {"kind": "prop", "motion": "rotate", "at": 80, "offset": 17, "size": [1, 1, 1]},
        {"kind": "flare", "template": "Effects/Flares/SunFlare", "at": 90, "offset": 0, "height": 40})");
    ASSERT_NE(info, nullptr);
    for (const int feature : {5, 6})
    {
        EXPECT_EQ(
            world.Logs().Count(std::string("TrackBuilder: ") + TEST_FILE + ": feature " + std::to_string(feature)), 1)
            << world.Logs().Dump();
    }
    EXPECT_TRUE(world.Logs().Contains("stands on the course")) << world.Logs().Dump();

    EXPECT_NE(At("Features/AnimatedProp_01")->GetComponent<AutoRotate>(), nullptr);
    EXPECT_EQ(At("Features/AnimatedProp_02")->GetComponent<AutoSpin>()->m_spinAxis, Vector3(0.0f, 0.0f, 90.0f));

    // The trigger spans the run and finds its prop by name; the prop's clip ends hiding it
    // and starts its burst.
    const SceneObject* prop = At("Features/AnimatedProp_03");
    // The number 03 comes from the prop, not from a count of triggers: the first two props have
    // none, so this is the only trigger on the run.
    const SceneObject* trigger = At("Course/PropTrigger_03");
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->GetComponent<engine::BoxCollider>()->IsTrigger());
    // 38 is twice the 19 m to a berm top, so a rider cannot pass beside the trigger while on the
    // run.
    EXPECT_NEAR(trigger->GetComponent<engine::BoxCollider>()->GetSize().x, 38.0f, TOLERANCE);
    const auto* triggered = trigger->GetComponent<SnowboardTriggeredAnimation>();
    // The trigger holds a reference that is looked up by name; comparing it with the prop's own
    // component proves that the lookup lands on the right object.
    EXPECT_EQ(triggered->TriggeredAnimation.Get(), prop->GetComponent<engine::Animation>());
    EXPECT_NE(prop->GetComponent<Hider>(), nullptr);
    const engine::AnimationClip& clip = prop->GetComponent<engine::Animation>()->clips.at(0);
    // The events are listed in the order they were added, not by time: hiding is at 6 s, the
    // clip's full length, and the burst at 0 s comes second.
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].functionName, "DoHide");
    EXPECT_NEAR(clip.events[0].time, 6.0f, TOLERANCE);
    EXPECT_EQ(clip.events[1].functionName, "Play");
    EXPECT_NEAR(clip.events[1].time, 0.0f, TOLERANCE);
    using Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler;
    const auto* burst = prop->GetComponent<TqParticleSystemHandler>();
    ASSERT_NE(burst, nullptr);
    // At the test's low effects quality the handler forgets its burst, so the event plays nothing.
    EXPECT_FALSE(burst->IsEnabled());
    EXPECT_TRUE(burst->m_arParticleSystems.empty());
    const SceneObject* particles = At("Features/AnimatedProp_03/Burst");
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(particles->GetComponent<engine::ParticleSystem>(), nullptr);
    // Effects quality decides whether the handler plays the burst, but the particle system must
    // not start by itself in either case.
    EXPECT_FALSE(particles->GetComponent<engine::ParticleSystem>()->IsPlaying());

    const SceneObject* opener = At("Features/AnimatedProp_04");
    EXPECT_EQ(opener->GetComponent<SnowboardAfterIntroAnimation>()->afterIntroAnimation.Get(),
              opener->GetComponent<engine::Animation>());
    // This prop did not ask to be hidden, so the behaviour must be absent; otherwise the prop
    // could vanish when its clip ends.
    EXPECT_EQ(opener->GetComponent<Hider>(), nullptr);

    const SceneObject* flare = At("environment/FlareMarker_01");
    ASSERT_NE(flare, nullptr);
    EXPECT_TRUE(flare->GetComponent<TqLenseFlareInterface::TqFlareSpawner>()->LenseFlareTemplate);
    // Only the flare that was placed is counted; the refused one adds nothing to the summary.
    EXPECT_EQ(info->GetSummary().features.at("flares"), 1);
    // A refused prop leaves no object behind, not even an empty one.
    EXPECT_EQ(At("Features/AnimatedProp_05"), nullptr);
}

// Descriptions made in code can hold what JSON cannot: NaN and infinite values.

// From medium effects up the burst stays with its handler, and the clip's first frame plays it.
TEST_F(TrackBuilderTest, ABurstingPropsClipPlaysItsSnowFromMediumEffects)
{
    using Tq_GameplayFramework::TqQualitySettings;
    // The quality is a static setting shared by all tests in the process, so the old value is kept
    // to be put back.
    const Tq_GameplayFramework::eQualityLevel effects = TqQualitySettings::effectsQuality;
    TqQualitySettings::effectsQuality = Tq_GameplayFramework::eQualityLevel::Med;
    const TrackSceneInfo* info = Build(R"(
        {"kind": "prop", "motion": "afterintro", "at": 10, "offset": -25, "size": [1, 1, 1], "seconds": 3,
         "burst": true})");
    // Restored before the first assertion, since a failed ASSERT leaves the test at once and would
    // pass medium quality on to later tests. The build is the only step here that needs the raised
    // setting.
    TqQualitySettings::effectsQuality = effects;
    ASSERT_NE(info, nullptr);
    SceneObject* prop = At("Features/AnimatedProp_01");
    const SceneObject* burst = At("Features/AnimatedProp_01/Burst");
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(burst, nullptr);
    const auto* particles = burst->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(prop->GetComponent<Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler>()->IsEnabled());
    EXPECT_FALSE(particles->IsPlaying()) << "the burst waits for the clip";
    prop->GetComponent<engine::Animation>()->Play();
    // Playing the clip does not fire its events by itself; the world has to advance for the event
    // at time 0 to be reached.
    world.Step(2);
    EXPECT_TRUE(particles->IsPlaying());
}
TEST_F(TrackBuilderTest, FeaturesThatCannotBePlacedAreSkippedWithOneLineAndTheRestBuilt)
{
    // This good kicker takes index 0, so the bad features below are numbered from 1 to 6, and the
    // good one added last is 7.
    TrackDescription track = Parse(Describe(R"({"kind": "kicker", "at": 40, "length": 6, "width": 6, "height": 1.5})"));
    const float nan = std::nanf("");
    // Each bad feature is paired with the message it should cause, covering a NaN height, a rail
    // of no length, a rail with one point, an infinite radius, a place beyond the 200 m run and a
    // NaN position. The order matters, because the index is part of the text.
    const std::vector<std::pair<TrackFeature, std::string>> bad = {
        {TrackKicker{{60.0f, 0.0f}, 6.0f, 6.0f, nan, false}, "feature 1 (kicker): degenerate or non-finite geometry"},
        {TrackRail{{{80.0f, 0.0f, 0.5f}, {80.0f, 0.0f, 0.5f}}, 0.1f, false},
         "feature 2 (rail): degenerate or non-finite geometry"},
        {TrackRail{{{80.0f, 0.0f, 0.5f}}, 0.1f, false}, "feature 3 (rail): a rail needs at least two points"},
        {TrackHalfpipe{100.0f, 150.0f, INFINITY, 0.0f, 0.0f},
         "feature 4 (halfpipe): degenerate or non-finite geometry"},
        {TrackObstacle{eTrackObstacleKind::Blocker, {500.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f},
         "feature 5 (blocker): lies outside the slope (0 to 200 m)"},
        {TrackLoop{{nan, 0.0f}, 6.0f, 4.0f}, "feature 6 (loop): degenerate or non-finite geometry"},
    };
    for (const auto& [feature, line] : bad)
    {
        track.features.push_back(feature);
    }
    // Placed after the bad ones, so it is built only if the builder carries on past all of them.
    track.features.push_back(TrackKicker{{120.0f, 0.0f}, 6.0f, 6.0f, 1.0f, false});
    const TrackSceneInfo* info = TrackBuilder::BuildNow(track);

    ASSERT_NE(info, nullptr);
    // The total must equal the number of bad features, so a second error for the same feature
    // fails even when the expected lines are all there.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "TrackBuilder: "), static_cast<int>(bad.size()))
        << world.Logs().Dump();
    for (const auto& [feature, line] : bad)
    {
        EXPECT_EQ(world.Logs().Count(std::string("TrackBuilder: ") + TEST_FILE + ": " + line + "; skipped"), 1) << line;
    }
    EXPECT_EQ(info->GetSummary().features.at("kickers"), 2);
    // A skipped feature uses up no number: the bad kicker at 60 is passed over and the one at 120
    // becomes Kicker_02.
    EXPECT_NE(At("Features/Kicker_02"), nullptr);
    EXPECT_EQ(At("Features/Kicker_03"), nullptr);
    // Neither bad rail may leave a track registered, or the rider's search could lock on to a rail
    // that was never built.
    EXPECT_TRUE(info->GrindTracks().empty());
}

TEST_F(TrackBuilderTest, SceneFileAndItsLowResolutionVariantShareOneDescription)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level1"));
    const TrackSceneInfo* full = TrackSceneInfo::Instance();
    ASSERT_NE(full, nullptr);
    // The name and the triangle count are copied out now, because the second load replaces the
    // scene that owns this info.
    const std::string file = full->DescriptionFile();
    const int triangles = full->GetSummary().triangleCount;

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level1_LOWRES"));
    const TrackSceneInfo* low = TrackSceneInfo::Instance();
    ASSERT_NE(low, nullptr);
    // The name has no _LOWRES in it, so both scenes were built from the one file and a change to
    // it reaches both.
    EXPECT_EQ(low->DescriptionFile(), "Tracks/Level1.json");
    EXPECT_EQ(low->DescriptionFile(), file);
    EXPECT_EQ(low->GetSummary().triangleCount, triangles);
    // The log is not cleared between the loads, so this covers both scenes.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Track"), 0) << world.Logs().Dump();
}
