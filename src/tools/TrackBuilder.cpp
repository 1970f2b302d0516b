/*
 * Turns a track description into a scene of colliders, triggers, spawn points and decoration.
 * BuildScene reads the description's name from the scene file and goes on to Build; BuildNow also
 * brackets the work with the engine's build calls and activates the result. Both builds hand over
 * to SceneWriter, whose Write runs its steps in a fixed order over one shared centre line. The
 * steps collect counts, culling records and intro shots in members, and the last steps pass these
 * to the components on the level object. A feature that cannot be built is logged and skipped.
 */
#include "tools/TrackBuilder.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LensFlareBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqParticleSystemHandler.h"
#include "framework/TqSpawnPoint.h"
#include "presentation/SceneryAnimation.h"
#include "presentation/SceneryQuality.h"
#include "presentation/SnowboardReplayCameraTrigger.h"
#include "presentation/SnowboardReplayCameraViewpoint.h"
#include "presentation/TqLenseFlares.h"
#include "rules/BoardercrossCourseElements.h"
#include "rules/CullableCollision.h"
#include "rules/CullableSceneObject.h"
#include "rules/SnowboardFinishTrigger.h"
#include "rules/SnowboardLevelAudioController.h"
#include "rules/SnowboardLevelInfo.h"
#include "rules/SnowboardLoopTheLoopController.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPickupSpawner.h"
#include "rules/SnowboardSecretAreaController.h"
#include "rules/SnowflakeRandomGenerator.h"
#include "tools/TrackDescription.h"
#include "tools/TrackGeometry.h"
#include "tools/TrackLayers.h"
#include "tools/TrackSceneInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

namespace
{

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr std::string_view TAG_HALFPIPE = "collision_halfpipe";
// How far above a halfpipe's lip its guide band reaches, m: higher than any air rises.
constexpr float PIPE_GUIDE_HEIGHT = 12.0f;
constexpr std::string_view TAG_LOOP = "collision_loop";
constexpr std::string_view TAG_GRIND = "collision_grind";
constexpr std::string_view TAG_TREE = "collision_tree";
constexpr std::string_view TAG_BLOCKER = "collision_blocker";
constexpr std::string_view TAG_WALL = "collision_wall";
// The looping wind every track plays at the sound-effect volume.
constexpr const char* AMBIENCE_CLIP = "Audio/GameSounds/ambience_wind";
// A tree's detail levels, nearest first.
constexpr std::string_view TREE_DETAIL_LEVELS[] = {"LOD0", "LOD1", "LOD2"};
constexpr std::string_view CROWD_CONTROLLER = "Animators/CrowdController";
// The clip an intro marker's viewpoint plays for as long as the fly-by holds on it.
constexpr const char* INTRO_SHOT_CLIP = "intro_shot";
// The clip an animated prop plays once, by trigger or after the intro.
constexpr const char* PROP_CLIP = "prop_motion";
constexpr float PROP_BURST_SECONDS = 1.5f;
// A prop's trigger spans the run between the berm tops, this high and this deep, m.
constexpr float PROP_TRIGGER_HEIGHT = 6.0f;
constexpr float PROP_TRIGGER_DEPTH = 2.0f;
// Every track offers its screen effects; only the devices with extra effects show them.
constexpr const char* SPEED_BLUR_SHADER = "Hidden/SpeedBlur";
constexpr const char* BLOOM_SHADER = "Hidden/FastBloom";

// Height of a box's grind surface above its base, m (a rail is as deep as it is wide).
constexpr float GRIND_BOX_DEPTH = 0.3f;
// Rail points closer than this make a segment with no direction, m.
constexpr float MIN_SEGMENT_LENGTH = 0.05f;
// Obstacles reach this far below the snow, so that they stand on a sloping surface, m.
constexpr float OBSTACLE_SINK = 0.5f;
// The loop's trigger: a cube this big just under the top of the loop, m.
constexpr float LOOP_TRIGGER_SIZE = 2.0f;
// The out-of-bounds floor is a slab this thick, m.
constexpr float OUT_OF_BOUNDS_THICKNESS = 1.0f;

// Registers the builder as part of static initialisation, so no other code here has to do it; the
// variable exists only to run the lambda.
[[maybe_unused]] const bool REGISTERED = [] {
    engine::SceneManager::RegisterBuilder(std::string(TrackBuilder::BUILDER_NAME), &TrackBuilder::BuildScene);
    return true;
}();

// Fences reach this far under the snow, so that no gap opens where the slope bends, m.
constexpr float BOUNDARY_SINK = 2.0f;
// Fence pieces overlap their neighbours by this many thicknesses, closing the corners.
constexpr float BOUNDARY_OVERLAP = 1.0f;
// Respawn points closer than this are one point, m.
constexpr float MIN_RESPAWN_GAP = 5.0f;
// A tree's canopy, the decoration the cameras cull by height, starts this share up the trunk.
constexpr float CANOPY_START = 0.3f;

// World bounds of a box of that size at that pose.
engine::Bounds BoxBounds(Vector3 aCentre, Quaternion aRotation, Vector3 aSize)
{
    // The eight corners are rotated and gathered into an axis-aligned box. A 2 x 1 x 4 box turned
    // 90 degrees about the vertical has half sizes (1, 0.5, 2) and comes out as 4 x 1 x 2.
    // Starting from a zero-sized box at the centre adds nothing, as the centre lies inside.
    const Vector3 half = aSize * 0.5f;
    engine::Bounds bounds(aCentre, Vector3::Zero());
    for (const float x : {-1.0f, 1.0f})
    {
        for (const float y : {-1.0f, 1.0f})
        {
            for (const float z : {-1.0f, 1.0f})
            {
                bounds.Encapsulate(aCentre + aRotation * Vector3(half.x * x, half.y * y, half.z * z));
            }
        }
    }
    return bounds;
}

// Where a feature the rider can fall at begins along the run; none for the rest.
std::optional<float> FeatureStart(const TrackFeature& aFeature)
{
    if (const auto* kicker = std::get_if<TrackKicker>(&aFeature))
    {
        return kicker->place.at;
    }
    // A rail without points has no start and falls through to none, as front() must not be called
    // on an empty list. Its points hold the distance along the run in x, the sideways offset in y
    // and the height above the snow in z.
    if (const auto* rail = std::get_if<TrackRail>(&aFeature); rail && !rail->points.empty())
    {
        return rail->points.front().x;
    }
    if (const auto* loop = std::get_if<TrackLoop>(&aFeature))
    {
        return loop->place.at;
    }
    if (const auto* pipe = std::get_if<TrackHalfpipe>(&aFeature))
    {
        return pipe->from;
    }
    return std::nullopt;
}

constexpr const char* DEGENERATE = "degenerate or non-finite geometry";

bool IsFinite(Vector3 aVector)
{
    return std::isfinite(aVector.x) && std::isfinite(aVector.y) && std::isfinite(aVector.z);
}

std::string Numbered(std::string_view aPrefix, int aNumber)
{
    char digits[16];
    // Pads to two digits and lets longer numbers grow: 7 after "Fence" gives "Fence_07", 123 gives
    // "Fence_123". Sixteen bytes hold the longest int with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%02d", aNumber);
    return std::string(aPrefix) + "_" + digits;
}

// Builds one description into the active scene. Each feature handler returns the
// problem that kept it out, or an empty text once it is built.
class SceneWriter
{
public:
    // The description is kept by reference and has to outlive the writer; the centre line is the
    // writer's own and is changed by Write before use.
    explicit SceneWriter(const TrackDescription& aTrack)
        : m_track(aTrack)
        , m_line(aTrack.slope)
    {
    }

    TrackSceneInfo* Write();
    const std::vector<SceneObject*>& Roots() const { return m_roots; }

    // std::visit in MakeFeatures picks one of these by the feature's type. A new alternative in
    // TrackFeature needs an overload here or the visit does not compile.
    std::string operator()(const TrackKicker& aKicker);
    std::string operator()(const TrackRoller& aRoller);
    std::string operator()(const TrackRail& aRail);
    std::string operator()(const TrackHalfpipe& aPipe);
    std::string operator()(const TrackLane& aLane);
    std::string operator()(const TrackLoop& aLoop);
    std::string operator()(const TrackTrees& aTrees);
    std::string operator()(const TrackObstacle& aObstacle);
    std::string operator()(const TrackMarker& aMarker);
    std::string operator()(const TrackCrowd& aCrowd);
    std::string operator()(const TrackDecoration& aDecoration);
    std::string operator()(const TrackProp& aProp);
    std::string operator()(const TrackFlare& aFlare);

private:
    SceneObject* Root(const std::string& aName);
    // The pose is in world space whatever the parent, so callers holding a local point convert it
    // with TransformPoint first.
    SceneObject* Child(const std::string& aName, SceneObject* aParent, Vector3 aPosition, Quaternion aRotation,
                       std::string_view aTag = {}, int aLayer = TrackLayers::DEFAULT);
    static bool IsPlaceable(const TrackMesh& aMesh, Vector3 aPosition)
    {
        return aMesh.IsUsable() && IsFinite(aPosition);
    }
    // A child with a mesh collider; the mesh is placeable.
    SceneObject* MeshChild(const std::string& aName, SceneObject* aParent, Vector3 aPosition, Quaternion aRotation,
                           TrackMesh aMesh, std::string_view aTag = {});
    std::string CheckRange(float aFrom, float aTo) const;
    Quaternion Upright(float aAt, float aYaw = 0.0f) const;
    // Scenery reaching aReach from its place must stand outside the berm tops, so that
    // it never blocks the riding line.
    std::string CheckOffCourse(const TrackPlace& aPlace, float aReach) const;
    // The clip the prop plays once; with "hides" it ends by switching the prop off.
    engine::Animation* AddPropClip(SceneObject& aProp, const TrackProp& aData);
    // Counts from 1 per kind, since a new map entry starts at 0; the numbers go into object names,
    // apart from the totals kept by Count.
    int Next(const std::string& aKind) { return ++m_counters[aKind]; }
    void Count(const std::string& aKind, int aAmount = 1) { m_summary.features[aKind] += aAmount; }

    void MakeLevelInfo();
    void MakeSlope();
    void MakeOutOfBounds(const TrackMesh& aSlope);
    void MakeFinish();
    void MakeSpawns();
    void MakeBoundary();
    void MakeRespawns();
    void AddRespawn(float aAt, int aNumber);
    void MakeFeatures();
    void MakeAmbience();
    void MakeSnowflakeGenerator();
    // The intro marker becomes a view of the level's fly-by, held for its seconds.
    void AddIntroShot(SceneObject& aMarker, float aSeconds);
    // The level's fly-by, in the order of the description's intro markers.
    void ListIntroShots();
    // The course element, pickup or secret area a marker stands for, on its object.
    void AddMarkerBehaviour(SceneObject& aObject, const TrackMarker& aMarker);
    void MakeRailSegment(SceneObject& aRail, const TrackRail& aData, Vector3 aFrom, Vector3 aTo, int aIndex);
    struct WallPiece
    {
        Vector3 centre;
        Quaternion rotation;
        float length;
    };
    std::vector<WallPiece> LaneSide(const TrackLane& aLane, float aSide) const;
    void Skip(const std::string& aWhat, const std::string& aProblem) const;
    // A solid obstacle that the collision culler may switch off: never a riding surface,
    // so culling can never open a hole in the course.
    SceneObject* CullableBox(const std::string& aName, SceneObject* aParent, Vector3 aCentre, Quaternion aRotation,
                             Vector3 aSize, std::string_view aTag = {});
    void BakeCulling();

    const TrackDescription& m_track;
    TrackCentreLine m_line;
    TrackSceneInfo::Summary m_summary;
    // Null until MakeLevelInfo has run; the finish, the rails and the closing steps write through
    // it.
    TrackSceneInfo* m_info = nullptr;
    SceneObject* m_environment = nullptr;
    SceneObject* m_features = nullptr;
    SceneObject* m_course = nullptr;
    std::vector<SceneObject*> m_roots;
    std::map<std::string, int> m_counters;
    std::vector<CullableCollision> m_cullable;
    std::vector<CullableSceneObject> m_decoration;
    std::vector<engine::ObjectId> m_introShots;
};

TrackSceneInfo* SceneWriter::Write()
{
    // Berms are flattened along the halfpipes before anything reads the line, as the slope mesh,
    // the fences and the features all take their places and widths from it. A pipe with a bad
    // range is passed over here and reported when its own handler refuses it.
    for (const TrackFeature& feature : m_track.features)
    {
        const auto* pipe = std::get_if<TrackHalfpipe>(&feature);
        if (pipe && CheckRange(pipe->from, pipe->to).empty())
        {
            m_line.FlattenBerms(pipe->from, pipe->to);
        }
    }
    // First of the steps, because it creates m_info; the three roots follow as parents for the
    // objects made next.
    MakeLevelInfo();
    m_environment = Root("environment");
    m_features = Root("Features");
    m_course = Root("Course");
    MakeSlope();
    MakeFinish();
    MakeSpawns();
    MakeBoundary();
    MakeRespawns();
    MakeFeatures();
    MakeAmbience();
    // Has to follow MakeFeatures, which counts the snowflakes; the intro shots and culling records
    // are likewise complete only after it.
    MakeSnowflakeGenerator();
    ListIntroShots();
    BakeCulling();
    m_info->Fill(m_track.file, m_summary, m_line);
    return m_info;
}

void SceneWriter::MakeAmbience()
{
    // The mountain's wind, heard the same everywhere on the track.
    SceneObject* object = Child("Ambience", m_environment, Vector3::Zero(), Quaternion::Identity());
    auto* source = object->AddComponent<engine::AudioSource>();
    // A missing clip is not an error: the source is still made, with no clip assigned here.
    if (engine::Resources::Exists(AMBIENCE_CLIP))
    {
        source->clip = engine::Resources::Load<engine::AudioClip>(AMBIENCE_CLIP);
    }
    source->loop = true;
    object->AddComponent<SnowboardLevelAudioController>();
}

SceneObject* SceneWriter::Root(const std::string& aName)
{
    SceneObject* object = SceneObject::Create(aName);
    m_roots.push_back(object);
    return object;
}

SceneObject* SceneWriter::Child(const std::string& aName, SceneObject* aParent, Vector3 aPosition, Quaternion aRotation,
                                std::string_view aTag, int aLayer)
{
    SceneObject* object = SceneObject::Create(aName);
    // The pose is written after the parent is set, so a parent standing elsewhere does not move
    // the object off aPosition.
    object->GetTransform().SetParent(&aParent->GetTransform(), true);
    object->GetTransform().SetPositionAndRotation(aPosition, aRotation);
    if (!aTag.empty())
    {
        object->SetTag(std::string(aTag));
    }
    object->SetLayer(aLayer);
    return object;
}

SceneObject* SceneWriter::MeshChild(const std::string& aName, SceneObject* aParent, Vector3 aPosition,
                                    Quaternion aRotation, TrackMesh aMesh, std::string_view aTag)
{
    // Counted before the next lines move the vertex and triangle arrays out of aMesh, after which
    // its count would no longer be the mesh's.
    m_summary.triangleCount += aMesh.TriangleCount();
    SceneObject* object = Child(aName, aParent, aPosition, aRotation, aTag);
    object->AddComponent<engine::MeshCollider>()->SetMesh(std::move(aMesh.vertices), std::move(aMesh.triangles));
    return object;
}

std::string SceneWriter::CheckRange(float aFrom, float aTo) const
{
    // Tested on its own because comparisons with NaN are false, and the range test below would let
    // one through.
    if (!std::isfinite(aFrom) || !std::isfinite(aTo))
    {
        return DEGENERATE;
    }
    // Both ends of the slope are allowed. On a 1200 m slope a kicker of 10 m at 1195 ends at 1205
    // and is refused; the text gives the length with its decimals cut off.
    if (aFrom < 0.0f || aTo > m_line.Length())
    {
        return "lies outside the slope (0 to " + std::to_string(static_cast<int>(m_line.Length())) + " m)";
    }
    return {};
}

Quaternion SceneWriter::Upright(float aAt, float aYaw) const
{
    // The yaw, in degrees, is applied on the left and so turns the object about the world's
    // vertical after it has been lined up with the run.
    return Quaternion::AngleAxis(aYaw, Vector3::Up()) * Quaternion::LookRotation(m_line.HeadingAt(aAt), Vector3::Up());
}

void SceneWriter::Skip(const std::string& aWhat, const std::string& aProblem) const
{
    engine::Log::Error("TrackBuilder: " + m_track.file + ": " + aWhat + ": " + aProblem + "; skipped");
}

SceneObject* SceneWriter::CullableBox(const std::string& aName, SceneObject* aParent, Vector3 aCentre,
                                      Quaternion aRotation, Vector3 aSize, std::string_view aTag)
{
    // The collider and the culling record are made from the same centre, rotation and size;
    // changing one alone would have the culler judge the obstacle by a box it does not fill.
    SceneObject* object = Child(aName, aParent, aCentre, aRotation, aTag, TrackLayers::OBSTACLES);
    object->AddComponent<engine::BoxCollider>()->SetSize(aSize);
    m_cullable.emplace_back(object, BoxBounds(aCentre, aRotation, aSize));
    return object;
}

// The culler's records in height order of their centres, and a lookup of
// collisionCullingDataLookupMultiplicator slices per record: each slice's entry is the
// first record at or above the slice's middle height.
void SceneWriter::BakeCulling()
{
    auto* level = m_info->GetSceneObject().GetComponent<SnowboardLevelInfo>();
    // A stable sort keeps records of equal height in build order, so the same description gives
    // the same list.
    std::stable_sort(m_cullable.begin(), m_cullable.end(), [](const CullableCollision& a, const CullableCollision& b) {
        return a.bounds.center.y < b.bounds.center.y;
    });
    level->heightCullingData = std::move(m_decoration);
    // Copied, not moved, because the lookup below still reads the records.
    level->collisionCullingData = m_cullable;
    level->collisionCullingDataLookup.clear();
    // With no records there is no lowest or highest one; the lookup stays empty.
    if (m_cullable.empty())
    {
        return;
    }
    const float low = m_cullable.front().bounds.center.y;
    const float high = m_cullable.back().bounds.center.y;
    // For records at heights 0, 10 and 20 and, say, two slices each, the six middles are 1.67, 5,
    // 8.33, 11.67, 15 and 18.33, and the entries become 1, 1, 1, 2, 2, 2.
    const std::size_t slices = m_cullable.size() * SnowboardLevelInfo::collisionCullingDataLookupMultiplicator;
    std::size_t index = 0;
    for (std::size_t k = 0; k < slices; ++k)
    {
        const float middle = low + (high - low) * (static_cast<float>(k) + 0.5f) / static_cast<float>(slices);
        // The middles rise from slice to slice, so index only moves forward and one pass serves
        // them all. The size check keeps it on the last record should rounding put a middle above
        // it.
        while (index + 1 < m_cullable.size() && m_cullable[index].bounds.center.y < middle)
        {
            ++index;
        }
        level->collisionCullingDataLookup.push_back(static_cast<int>(index));
    }
}

void SceneWriter::MakeLevelInfo()
{
    SceneObject* object = Root("LevelInfo");
    auto* level = object->AddComponent<SnowboardLevelInfo>();
    const engine::ClassInfo& levelClass = level->GetClass();
    engine::Value::List overrides;
    for (const TrackOverride& entry : m_track.overrides)
    {
        overrides.emplace_back(engine::Value::Record{{"gameMode", engine::Value(entry.gameMode)},
                                                     {"timeLimit", engine::Value(entry.timeLimit)}});
    }
    // These fields are written by name through the class info, not directly; each name has to
    // match a registered field, since the result of FindField is dereferenced at once.
    void* target = levelClass.FromObject(level);
    levelClass.SetValue(target, *levelClass.FindField("levelName"), engine::Value(m_track.levelName));
    levelClass.SetValue(target, *levelClass.FindField("levelOverrides"), engine::Value(std::move(overrides)));
    level->effectInfo.speedBlur.SetEnabled(true);
    level->effectInfo.speedBlur.shader = SPEED_BLUR_SHADER;
    level->effectInfo.bloom.SetEnabled(true);
    level->effectInfo.bloom.fastBloomShader = BLOOM_SHADER;
    if (!m_track.precipitation.empty())
    {
        engine::SceneObject* snow = engine::Resources::LoadTemplate(m_track.precipitation);
        // A missing template is reported but does not stop the level: the reference is then set to
        // nothing.
        if (snow == nullptr)
        {
            Skip("precipitation", "no template \"" + m_track.precipitation + "\"");
        }
        level->precipitationInfo.precipitationTemplate = engine::Ref<SceneObject>(snow);
    }
    const TrackDrawDistances& view = m_track.drawDistances;
    for (const auto& [field, distance] :
         {std::pair("minimumDrawDistance", view.minimum), std::pair("lowDrawDistance", view.low),
          std::pair("mediumDrawDistance", view.medium), std::pair("highDrawDistance", view.high),
          std::pair("ultraDrawDistance", view.ultra)})
    {
        // Zero or less means the description sets no distance of its own, and the field keeps the
        // value it has.
        if (distance > 0.0f)
        {
            levelClass.SetValue(target, *levelClass.FindField(field), engine::Value(distance));
        }
    }
    // Sits on the same object as the level info, which is how BakeCulling and ListIntroShots find
    // that component again.
    m_info = object->AddComponent<TrackSceneInfo>();
}

void SceneWriter::MakeSlope()
{
    const std::vector<TrackCentreLine::Sample>& samples = m_line.Samples();
    // The length is the sum of straight steps between samples, the drop the height of the first
    // less that of the last. From (0, 100, 0) to (0, 70, 40) gives a length of 50 and a drop of
    // 30.
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
    {
        m_summary.length += Vector3::Distance(samples[i].centre, samples[i + 1].centre);
    }
    m_summary.drop = samples.front().centre.y - samples.back().centre.y;
    TrackMesh mesh = TrackGeometry::Slope(m_line);
    // An unusable mesh leaves out the slope and the floor below it, while the other steps still
    // run.
    if (!IsPlaceable(mesh, Vector3::Zero()))
    {
        Skip("slope", DEGENERATE);
        return;
    }
    // Reads the vertices, so it has to come before the mesh is moved into the slope's collider.
    MakeOutOfBounds(mesh);
    MeshChild("Slope", m_environment, Vector3::Zero(), Quaternion::Identity(), std::move(mesh));
}

void SceneWriter::MakeOutOfBounds(const TrackMesh& aSlope)
{
    const TrackOutOfBounds& bounds = m_track.outOfBounds;
    if (bounds.depth <= 0.0f || aSlope.vertices.empty())
    {
        return;
    }
    // Component-wise minimum and maximum, seeded with a real vertex so that the origin does not
    // count as part of the slope.
    Vector3 low = aSlope.vertices.front();
    Vector3 high = low;
    for (const Vector3& vertex : aSlope.vertices)
    {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    // The floor's top face lies exactly the depth below the lowest vertex. With that at 20 m, a
    // depth of 30 and a slab 1 m thick, the centre is at -10.5 and the top at -10.
    const Vector3 centre((low.x + high.x) * 0.5f, low.y - bounds.depth - OUT_OF_BOUNDS_THICKNESS * 0.5f,
                         (low.z + high.z) * 0.5f);
    SceneObject* floor =
        Child("OutOfBoundsFloor", m_environment, centre, Quaternion::Identity(), {}, TrackLayers::OUT_OF_BOUNDS);
    floor->AddComponent<engine::BoxCollider>()->SetSize(
        {high.x - low.x + 2.0f * bounds.margin, OUT_OF_BOUNDS_THICKNESS, high.z - low.z + 2.0f * bounds.margin});
}

void SceneWriter::MakeFinish()
{
    const TrackFinish& finish = m_track.finish;
    // No height means a track without a finish; m_info is then given none.
    if (finish.height <= 0.0f)
    {
        return;
    }
    if (const std::string problem = CheckRange(finish.at, finish.at); !problem.empty())
    {
        Skip("finish", problem);
        return;
    }
    const Vector3 centre = m_line.SurfacePoint(finish.at, 0.0f) + Vector3::Up() * (finish.height * 0.5f);
    SceneObject* object = Child("FinishTrigger", m_course, centre, Upright(finish.at), {}, TrackLayers::IGNORE_RAYCAST);
    auto* box = object->AddComponent<engine::BoxCollider>();
    // Edge to edge, shoulders too: a rider pressed against a fence still crosses the line.
    const float halfWidth = m_line.BermHalfWidth(finish.at) + m_track.slope.shoulder;
    // With berm tops at 12 m and a shoulder of 3 m the box is 30 m wide.
    box->SetSize({2.0f * halfWidth, finish.height, finish.depth});
    box->SetIsTrigger(true);
    object->AddComponent<SnowboardFinishTrigger>();
    m_info->SetFinish(object);
}

void SceneWriter::MakeSpawns()
{
    for (std::size_t i = 0; i < m_track.spawns.size(); ++i)
    {
        const TrackSpawn& spawn = m_track.spawns[i];
        // A bad spawn is dropped alone; the index in the message counts from 0 in the
        // description's order.
        if (const std::string problem = CheckRange(spawn.place.at, spawn.place.at); !problem.empty())
        {
            Skip("spawn " + std::to_string(i) + " (" + spawn.name + ")", problem);
            continue;
        }
        SceneObject* object = Root(spawn.name);
        object->GetTransform().SetPositionAndRotation(m_line.SurfacePoint(spawn.place.at, spawn.place.offset) +
                                                          Vector3::Up() * spawn.height,
                                                      Upright(spawn.place.at));
        object->AddComponent<Tq_GameplayFramework::TqSpawnPoint>()->SetIsInitialSpawn(spawn.initial);
        Count("spawn points");
    }
}

// One fence piece per centre-line step along each outer edge, just inside it, tilted with
// the slope and reaching under the snow, and one across each end of the slope.
void SceneWriter::MakeBoundary()
{
    const TrackBoundary& fence = m_track.boundary;
    const std::vector<TrackCentreLine::Sample>& samples = m_line.Samples();
    // An end fence needs two columns and a side fence two samples; last below would wrap round if
    // there were no column.
    if (fence.height <= 0.0f || samples.size() < 2 || m_line.ColumnCount() < 2)
    {
        return;
    }
    SceneObject* group = Child("Boundary", m_environment, samples.front().centre, Upright(0.0f));
    // A 3 m fence is 5 m tall with the part under the snow. Its centre is lifted by 3 - 2.5 = 0.5
    // m, so it reaches from 2 m below the surface to 3 m above.
    const float tall = fence.height + BOUNDARY_SINK;
    int count = 0;
    const auto piece = [&](Vector3 aFrom, Vector3 aTo, Vector3 aOutward) {
        const float length = Vector3::Distance(aFrom, aTo);
        // Written as a negated comparison so that a NaN length is refused as well. A refused piece
        // takes no number, as count grows only below.
        if (!IsFinite(aFrom) || !IsFinite(aTo) || !(length >= MIN_SEGMENT_LENGTH))
        {
            return;
        }
        // Standing on the slope's last strip, so there is snow under a rider pressed to it.
        const Vector3 centre = (aFrom + aTo) * 0.5f + Vector3::Up() * (fence.height - tall * 0.5f) -
                               aOutward.Normalized() * (fence.thickness * 0.5f);
        SceneObject* wall = Child(Numbered("Fence", ++count), group, centre,
                                  Quaternion::LookRotation(aTo - aFrom, Vector3::Up()), {}, TrackLayers::OBSTACLES);
        // Half the overlap falls at either end: a 10 m step with 0.5 m thickness gives a 10.5 m
        // box.
        wall->AddComponent<engine::BoxCollider>()->SetSize(
            {fence.thickness, tall, length + fence.thickness * BOUNDARY_OVERLAP});
    };
    const std::size_t last = m_line.ColumnCount() - 1;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
    {
        const Vector3 leftFrom = m_line.ColumnPoint(samples[i], 0);
        const Vector3 leftTo = m_line.ColumnPoint(samples[i + 1], 0);
        const Vector3 rightFrom = m_line.ColumnPoint(samples[i], last);
        const Vector3 rightTo = m_line.ColumnPoint(samples[i + 1], last);
        // Points from the left edge to the right one, so its negative is outward for the left
        // fence. The piece lambda shifts the box inwards by half its thickness, which puts the
        // outer face on the slope's edge.
        const Vector3 across = rightFrom - leftFrom;
        piece(leftFrom, leftTo, -across);
        piece(rightFrom, rightTo, across);
    }
    const Vector3 startLeft = m_line.ColumnPoint(samples.front(), 0);
    const Vector3 startRight = m_line.ColumnPoint(samples.front(), last);
    // Outward is against the heading at the start and along it at the end.
    piece(startLeft, startRight, -m_line.HeadingAt(0.0f));
    const Vector3 endLeft = m_line.ColumnPoint(samples.back(), 0);
    const Vector3 endRight = m_line.ColumnPoint(samples.back(), last);
    piece(endLeft, endRight, m_line.HeadingAt(m_line.Length()));
    Count("boundary pieces", count);
}

// Respawn points every spacing along the centre line and a lead before each feature the
// rider may fall at, so the nearest one to a fall is never far behind it.
void SceneWriter::MakeRespawns()
{
    const TrackRespawns& respawns = m_track.respawns;
    if (respawns.spacing <= 0.0f)
    {
        return;
    }
    std::vector<float> places;
    // Stops half a spacing short of the end. With 100 m spacing on 1000 m the bound is 950, so the
    // points run from 100 to 900.
    for (float at = respawns.spacing; at < m_line.Length() - respawns.spacing * 0.5f; at += respawns.spacing)
    {
        places.push_back(at);
    }
    for (const TrackFeature& feature : m_track.features)
    {
        if (const std::optional<float> start = FeatureStart(feature))
        {
            // Can fall before the start of the run when the feature stands closer to it than the
            // lead; the loop below drops such places.
            places.push_back(*start - respawns.lead);
        }
    }
    // Sorted because the gap test compares a place only with the last one kept.
    std::sort(places.begin(), places.end());
    int number = 0;
    // Traced with spacing 100, lead 15 and a kicker at 110 on a 300 m run: the places are 95, 100
    // and 200. 95 is kept, 100 is only 5 m on and dropped, 200 is kept. Starting one spacing
    // before the run lets the first place pass when the spacing is at least the required gap.
    float previous = -respawns.spacing;
    for (const float at : places)
    {
        // Two points closer than the lead serve the same stretch.
        if (at < 0.0f || at > m_line.Length() || at - previous < std::max(respawns.lead, MIN_RESPAWN_GAP))
        {
            continue;
        }
        AddRespawn(at, ++number);
        previous = at;
    }
}

void SceneWriter::AddRespawn(float aAt, int aNumber)
{
    SceneObject* object = Root(Numbered("respawn", aNumber));
    object->GetTransform().SetPositionAndRotation(
        m_line.SurfacePoint(aAt, 0.0f) + Vector3::Up() * m_track.respawns.height, Upright(aAt));
    object->AddComponent<Tq_GameplayFramework::TqSpawnPoint>()->SetIsInitialSpawn(false);
    Count("respawn points");
}

void SceneWriter::MakeFeatures()
{
    for (std::size_t i = 0; i < m_track.features.size(); ++i)
    {
        const TrackFeature& feature = m_track.features[i];
        // Each handler checks its input before it creates an object or takes a number, so a
        // refused feature leaves no parts behind and no gap in the names.
        const std::string problem = std::visit(*this, feature);
        if (!problem.empty())
        {
            Skip("feature " + std::to_string(i) + " (" + std::string(TrackFeatureKind(feature)) + ")", problem);
        }
    }
}

std::string SceneWriter::operator()(const TrackKicker& aKicker)
{
    const TrackPlace& place = aKicker.place;
    if (std::string problem = CheckRange(place.at, place.at + aKicker.length); !problem.empty())
    {
        return problem;
    }
    // The frame's up and forward follow the snow at the kicker's start, so the ramp leans with the
    // slope, unlike objects placed with Upright.
    const TrackCentreLine::Frame frame = m_line.FrameAt(place.at, place.offset);
    TrackMesh mesh = TrackGeometry::Kicker(aKicker.length, aKicker.width, aKicker.height);
    if (!IsPlaceable(mesh, frame.point))
    {
        return DEGENERATE;
    }
    const std::string name = aKicker.bigAir ? Numbered("BigAir", Next("bigair")) : Numbered("Kicker", Next("kicker"));
    MeshChild(name, m_features, frame.point, Quaternion::LookRotation(frame.forward, frame.up), std::move(mesh));
    Count(aKicker.bigAir ? "big air ramps" : "kickers");
    return {};
}

std::string SceneWriter::operator()(const TrackRoller& aRoller)
{
    if (std::string problem = CheckRange(aRoller.at, aRoller.at + aRoller.length); !problem.empty())
    {
        return problem;
    }
    const TrackCentreLine::Frame frame = m_line.FrameAt(aRoller.at, 0.0f);
    // Spans the run from berm top to berm top, measured at the roller's start and used for its
    // whole length.
    const float width = 2.0f * m_line.BermHalfWidth(aRoller.at);
    TrackMesh mesh = TrackGeometry::Roller(aRoller.length, width, aRoller.height);
    if (!IsPlaceable(mesh, frame.point))
    {
        return DEGENERATE;
    }
    MeshChild(Numbered("Roller", Next("roller")), m_features, frame.point,
              Quaternion::LookRotation(frame.forward, frame.up), std::move(mesh));
    Count("rollers");
    return {};
}

std::string SceneWriter::operator()(const TrackRail& aRail)
{
    if (aRail.points.size() < 2)
    {
        return "a rail needs at least two points";
    }
    std::vector<Vector3> points;
    for (const Vector3& point : aRail.points)
    {
        if (std::string problem = CheckRange(point.x, point.x); !problem.empty())
        {
            return problem;
        }
        // Heights are above the snow at each point, not above the first point, so a rail of equal
        // heights follows the slope.
        points.push_back(m_line.SurfacePoint(point.x, point.y) + Vector3::Up() * point.z);
        // The first point has no neighbour to compare with. Two points closer than
        // MIN_SEGMENT_LENGTH would leave LookRotation without a usable direction.
        if (!IsFinite(points.back()) ||
            (points.size() > 1 && Vector3::Distance(points.back(), points[points.size() - 2]) < MIN_SEGMENT_LENGTH))
        {
            return DEGENERATE;
        }
    }
    const std::string kind = aRail.isBox ? "Box" : "Rail";
    SceneObject* rail = Child(Numbered(kind, Next(kind)), m_features, points.front(), Quaternion::Identity(), TAG_GRIND,
                              TrackLayers::GRIND);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        MakeRailSegment(*rail, aRail, points[i], points[i + 1], static_cast<int>(i) + 1);
    }
    // Rails are ridden one way, from their last point towards their first: the rider's
    // track keeps the downhill end first so a rail is ridden down the slope.
    m_info->AddGrindTrack(SnowboardGrindTrack(std::vector<Vector3>(points.rbegin(), points.rend())));
    Count(aRail.isBox ? "boxes" : "rails");
    return {};
}

// The segment's top face runs through the two rail points.
void SceneWriter::MakeRailSegment(SceneObject& aRail, const TrackRail& aData, Vector3 aFrom, Vector3 aTo, int aIndex)
{
    const float depth = aData.isBox ? GRIND_BOX_DEPTH : aData.width;
    const Vector3 along = aTo - aFrom;
    const Quaternion rotation = Quaternion::LookRotation(along, Vector3::Up());
    // Lowered along the segment's own up, not the world's, so the face stays on the points when
    // the rail slopes. A box 0.3 m deep has its centre 0.15 m below them.
    const Vector3 centre = (aFrom + aTo) * 0.5f - (rotation * Vector3::Up()) * (depth * 0.5f);
    SceneObject* segment = Child(Numbered("Segment", aIndex), &aRail, centre, rotation, TAG_GRIND, TrackLayers::GRIND);
    segment->AddComponent<engine::BoxCollider>()->SetSize({aData.width, depth, along.Magnitude()});
}

std::string SceneWriter::operator()(const TrackHalfpipe& aPipe)
{
    if (std::string problem = CheckRange(aPipe.from, aPipe.to); !problem.empty())
    {
        return problem;
    }
    TrackMesh left =
        TrackGeometry::HalfpipeWall(m_line, aPipe.from, aPipe.to, aPipe.radius, aPipe.vert, aPipe.deck, -1.0f);
    TrackMesh right =
        TrackGeometry::HalfpipeWall(m_line, aPipe.from, aPipe.to, aPipe.radius, aPipe.vert, aPipe.deck, 1.0f);
    // Both walls have to be usable, as a pipe with one side is not built. Their vertices are made
    // from the centre line and are already in world space, which is why the objects sit at the
    // origin.
    if (!left.IsUsable() || !right.IsUsable())
    {
        return DEGENERATE;
    }
    SceneObject* pipe =
        Child(Numbered("Halfpipe", Next("halfpipe")), m_features, Vector3::Zero(), Quaternion::Identity());
    // The board rides across the walls' facet folds at speed.
    for (auto& [name, wall] : {std::pair("WallLeft", &left), std::pair("WallRight", &right)})
    {
        MeshChild(name, pipe, Vector3::Zero(), Quaternion::Identity(), std::move(*wall), TAG_HALFPIPE)
            ->GetComponent<engine::MeshCollider>()
            ->SetSmoothEdges(true);
    }
    for (int layer = 0; layer < SceneObject::LAYER_COUNT; ++layer)
    {
        // Turns off contacts between the guide layer and all layers, its own included, so nothing
        // bumps into the bands. The setting is global and repeating it for another pipe changes
        // nothing.
        engine::Physics::IgnoreLayerCollision(TrackLayers::HALFPIPE_GUIDE, layer);
    }
    for (const auto& [name, side] : {std::pair("GuideLeft", -1.0f), std::pair("GuideRight", 1.0f)})
    {
        // The bands bypass MeshChild, so their triangles are not in the summary's count.
        TrackMesh band = TrackGeometry::HalfpipeGuide(m_line, aPipe.from, aPipe.to, aPipe.radius, aPipe.vert,
                                                      PIPE_GUIDE_HEIGHT, side);
        Child(name, pipe, Vector3::Zero(), Quaternion::Identity(), TAG_HALFPIPE, TrackLayers::HALFPIPE_GUIDE)
            ->AddComponent<engine::MeshCollider>()
            ->SetMesh(std::move(band.vertices), std::move(band.triangles));
    }
    Count("halfpipes");
    return {};
}

std::string SceneWriter::operator()(const TrackLane& aLane)
{
    if (std::string problem = CheckRange(aLane.from, aLane.to); !problem.empty())
    {
        return problem;
    }
    const std::vector<WallPiece> left = LaneSide(aLane, -1.0f);
    const std::vector<WallPiece> right = LaneSide(aLane, 1.0f);
    // Refused unless both sides came out whole; LaneSide has already turned a single bad piece
    // into an empty list.
    if (left.empty() || right.empty())
    {
        return DEGENERATE;
    }
    SceneObject* lane =
        Child(Numbered("Lane", Next("lane")), m_features, m_line.SurfacePoint(aLane.from, 0.0f), Upright(aLane.from));
    for (const auto& [pieces, prefix] : {std::pair(&left, "WallLeft"), std::pair(&right, "WallRight")})
    {
        for (std::size_t i = 0; i < pieces->size(); ++i)
        {
            const WallPiece& piece = (*pieces)[i];
            // Width, height and length follow the piece's own axes: x across the lane, y up, z
            // along the wall.
            CullableBox(Numbered(prefix, static_cast<int>(i) + 1), lane, piece.centre, piece.rotation,
                        {aLane.thickness, aLane.height, piece.length}, TAG_WALL);
        }
    }
    Count("lanes");
    return {};
}

// One wall piece per centre-line step, standing on the berm top; empty when a piece has
// no length or no finite place.
std::vector<SceneWriter::WallPiece> SceneWriter::LaneSide(const TrackLane& aLane, float aSide) const
{
    // Rows are distances along the run, and each neighbouring pair makes one piece; fewer than two
    // rows give none.
    const std::vector<float> rows = m_line.RowsBetween(aLane.from, aLane.to);
    std::vector<WallPiece> pieces;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    {
        const Vector3 a = m_line.SurfacePoint(rows[i], aSide * m_line.BermHalfWidth(rows[i]));
        const Vector3 b = m_line.SurfacePoint(rows[i + 1], aSide * m_line.BermHalfWidth(rows[i + 1]));
        const float length = Vector3::Distance(a, b);
        if (!IsFinite(a) || !IsFinite(b) || !(length >= MIN_SEGMENT_LENGTH))
        {
            // Gives up the whole side, unlike MakeBoundary, which leaves out just the piece; a
            // lane is built without gaps or not at all.
            return {};
        }
        pieces.push_back({(a + b) * 0.5f + Vector3::Up() * (aLane.height * 0.5f),
                          Quaternion::LookRotation(b - a, Vector3::Up()), length});
    }
    return pieces;
}

std::string SceneWriter::operator()(const TrackLoop& aLoop)
{
    const TrackPlace& place = aLoop.place;
    if (std::string problem = CheckRange(place.at, place.at + aLoop.radius); !problem.empty())
    {
        return problem;
    }
    // The loop's own origin is its centre, so it is raised by the radius for its lowest point to
    // touch the snow.
    const Vector3 centre = m_line.SurfacePoint(place.at, place.offset) + Vector3::Up() * aLoop.radius;
    const Quaternion rotation = Upright(place.at);
    TrackMesh mesh = TrackGeometry::Loop(aLoop.radius, aLoop.width);
    if (!IsPlaceable(mesh, centre))
    {
        return DEGENERATE;
    }
    SceneObject* loop =
        MeshChild(Numbered("Loop", Next("loop")), m_features, centre, rotation, std::move(mesh), TAG_LOOP);
    // The trigger is moved sideways by half of LoopShift. With a radius of 6 its centre is 4 m
    // above the loop's centre and it reaches from 3 to 5 m, 1 m short of the top.
    const Vector3 top(TrackGeometry::LoopShift(aLoop.width) * 0.5f, aLoop.radius - LOOP_TRIGGER_SIZE, 0.0f);
    SceneObject* trigger =
        Child("LoopTrigger", loop, loop->GetTransform().TransformPoint(top), rotation, {}, TrackLayers::IGNORE_RAYCAST);
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetSize({aLoop.width, LOOP_TRIGGER_SIZE, LOOP_TRIGGER_SIZE});
    box->SetIsTrigger(true);
    trigger->AddComponent<SnowboardLoopTheLoopController>();
    Count("loops");
    return {};
}

std::string SceneWriter::operator()(const TrackTrees& aTrees)
{
    if (std::string problem = CheckRange(aTrees.from, aTrees.to); !problem.empty())
    {
        return problem;
    }
    SceneObject* group = Child(Numbered("Trees", Next("trees")), m_features, m_line.SurfacePoint(aTrees.from, 0.0f),
                               Upright(aTrees.from));
    std::vector<float> sides;
    // Each test rules out one side, so a value that is neither Left nor Right plants both.
    if (aTrees.side != eTrackSide::Right)
    {
        sides.push_back(-1.0f);
    }
    if (aTrees.side != eTrackSide::Left)
    {
        sides.push_back(1.0f);
    }
    int count = 0;
    // Both ends are included: from 100 to 120 with spacing 10 on both sides gives three rows and
    // six trees. The loop relies on a positive spacing to end.
    for (float at = aTrees.from; at <= aTrees.to; at += aTrees.spacing)
    {
        for (const float side : sides)
        {
            const Vector3 base = m_line.SurfacePoint(at, side * aTrees.offset);
            const Vector3 centre = base + Vector3::Up() * (aTrees.height * 0.5f);
            SceneObject* tree = Child(Numbered("Tree", ++count), group, centre, Quaternion::Identity(), TAG_TREE,
                                      TrackLayers::DECO_TREES);
            auto* trunk = tree->AddComponent<engine::CapsuleCollider>();
            trunk->SetRadius(aTrees.radius);
            trunk->SetHeight(aTrees.height);
            tree->AddComponent<engine::LODGroup>()->size = aTrees.height;
            for (const std::string_view level : TREE_DETAIL_LEVELS)
            {
                Child(std::string(level), tree, tree->GetTransform().GetPosition(), Quaternion::Identity(), {},
                      TrackLayers::DECO_TREES)
                    ->AddComponent<engine::MeshRenderer>();
            }
            tree->AddComponent<TreeConfigurator>();
            const Vector3 reach(aTrees.radius, aTrees.height * 0.5f, aTrees.radius);
            // Bounds takes a full size, so the half sizes in reach are doubled: radius 0.5 and
            // height 8 give a box of 1 x 8 x 1.
            m_cullable.emplace_back(tree, engine::Bounds(centre, reach * 2.0f));
            const Vector3 canopyBase = base + Vector3::Up() * (aTrees.height * CANOPY_START);
            SceneObject* canopy =
                Child("Canopy", tree, canopyBase, Quaternion::Identity(), {}, TrackLayers::DECO_TREES);
            canopy->AddComponent<engine::MeshRenderer>();
            // Recorded with the height of its base: for an 8 m tree that is 2.4 m above the snow.
            m_decoration.emplace_back(canopy, canopyBase.y);
        }
    }
    Count("trees", count);
    return {};
}

std::string SceneWriter::operator()(const TrackObstacle& aObstacle)
{
    const TrackPlace& place = aObstacle.place;
    if (std::string problem = CheckRange(place.at, place.at); !problem.empty())
    {
        return problem;
    }
    const bool isWall = aObstacle.kind == eTrackObstacleKind::Wall;
    const Vector3 base = m_line.SurfacePoint(place.at, place.offset);
    // A block 2 m high has its centre 0.5 m up and reaches from 0.5 m below the snow to 1.5 m
    // above it, so the visible part is lower than its size says.
    const Vector3 centre = base + Vector3::Up() * (aObstacle.size.y * 0.5f - OBSTACLE_SINK);
    // The yaw is tested too, since it enters only the rotation and a finite centre says nothing
    // about it.
    if (!IsFinite(centre) || !std::isfinite(aObstacle.yaw))
    {
        return DEGENERATE;
    }
    CullableBox(Numbered(isWall ? "Wall" : "Blocker", Next(isWall ? "wall" : "blocker")), m_features, centre,
                Upright(place.at, aObstacle.yaw), aObstacle.size, isWall ? TAG_WALL : TAG_BLOCKER);
    Count(isWall ? "walls" : "blockers");
    return {};
}

// The prefix names the object and also keys its number counter; summary keys the total in the
// track's summary.
struct MarkerStyle
{
    eTrackMarkerKind kind;
    std::string_view prefix;
    std::string_view summary;
};

// Both reverb kinds add to one total but keep separate names and numbers. MakeSnowflakeGenerator
// looks up "snowflakes" by this exact text, so the two have to change together.
constexpr MarkerStyle MARKER_STYLES[] = {
    {eTrackMarkerKind::TimeGate, "TimeGate", "time gates"},
    {eTrackMarkerKind::Flag, "Flag", "flags"},
    {eTrackMarkerKind::Position, "Position", "positions"},
    {eTrackMarkerKind::Letter, "Letter", "letters"},
    {eTrackMarkerKind::Snowflake, "Snowflake", "snowflakes"},
    {eTrackMarkerKind::SecretArea, "SecretArea", "secret areas"},
    {eTrackMarkerKind::CameraTrigger, "ReplayCameraTrigger", "camera triggers"},
    {eTrackMarkerKind::Intro, "intro", "intro markers"},
    {eTrackMarkerKind::ReverbOn, "reverbon", "reverb volumes"},
    {eTrackMarkerKind::ReverbOff, "reverboff", "reverb volumes"},
};

const MarkerStyle& StyleOf(eTrackMarkerKind aKind)
{
    for (const MarkerStyle& style : MARKER_STYLES)
    {
        if (style.kind == aKind)
        {
            return style;
        }
    }
    // A kind without a row takes the first one, the time gate's, so a new kind needs a row to get
    // its own name.
    return MARKER_STYLES[0];
}

std::string SceneWriter::operator()(const TrackMarker& aMarker)
{
    const TrackPlace& place = aMarker.place;
    if (std::string problem = CheckRange(place.at, place.at + aMarker.look); !problem.empty())
    {
        return problem;
    }
    const MarkerStyle& style = StyleOf(aMarker.kind);
    // A number from the description is used as given and does not advance the counter; zero or
    // less takes the counter's next value.
    const int number = aMarker.number > 0 ? aMarker.number : Next(std::string(style.prefix));
    std::string name = Numbered(style.prefix, number);
    if (aMarker.kind == eTrackMarkerKind::Letter)
    {
        name = std::string(style.prefix) + "_" + aMarker.letter;
    }
    else if (aMarker.kind == eTrackMarkerKind::TimeGate && aMarker.initial)
    {
        name = std::string(style.prefix) + "_Start";
    }
    const Vector3 base = m_line.SurfacePoint(place.at, place.offset) + Vector3::Up() * aMarker.height;
    if (aMarker.kind == eTrackMarkerKind::Intro)
    {
        // The marker faces a point on the centre line, look metres further down, and stands under
        // the environment without a collider.
        const Vector3 target = m_line.SurfacePoint(place.at + aMarker.look, 0.0f);
        SceneObject* marker = Child(name, m_environment, base, Quaternion::LookRotation(target - base, Vector3::Up()));
        // A marker without a holding time is still placed and counted, but is no shot of the
        // fly-by.
        if (aMarker.seconds > 0.0f)
        {
            AddIntroShot(*marker, aMarker.seconds);
        }
        Count(std::string(style.summary));
        return {};
    }
    const Vector3 centre = base + Vector3::Up() * (aMarker.size.y * 0.5f);
    SceneObject* object = Child(name, m_course, centre, Upright(place.at), {}, TrackLayers::IGNORE_RAYCAST);
    // A zero size means no box here; a snowflake gets its own sphere in AddMarkerBehaviour
    // whatever its size.
    if (aMarker.size != Vector3::Zero())
    {
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(aMarker.size);
        box->SetIsTrigger(true);
    }
    AddMarkerBehaviour(*object, aMarker);
    if (aMarker.kind == eTrackMarkerKind::CameraTrigger)
    {
        // The view offset is given in the trigger's own axes, so it turns with the run; the camera
        // then looks back at the trigger's centre.
        const Vector3 eye = object->GetTransform().TransformPoint(aMarker.view);
        SceneObject* camera =
            Child("ReplayCameraViewpoint", object, eye, Quaternion::LookRotation(centre - eye, Vector3::Up()), {},
                  TrackLayers::IGNORE_RAYCAST);
        auto* trigger = object->AddComponent<SnowboardReplayCameraTrigger>();
        trigger->viewpoint = camera->AddComponent<SnowboardReplayCameraViewpoint>();
    }
    Count(std::string(style.summary));
    return {};
}

void SceneWriter::AddIntroShot(SceneObject& aMarker, float aSeconds)
{
    auto* clip = aMarker.AddComponent<engine::Animation>();
    // Kept from starting by itself. The clip carries no events; its length alone is the time the
    // view holds.
    clip->playAutomatically = false;
    clip->clips = {engine::AnimationClip{INTRO_SHOT_CLIP, aSeconds, engine::WrapMode::Once, {}}};
    clip->clip = INTRO_SHOT_CLIP;
    auto* viewpoint = aMarker.AddComponent<Tq_GameplayFramework::TqCinematicViewpoint>();
    viewpoint->baseFieldOfView = SnowboardConst::INTRO_CAM_FOV;
    m_introShots.push_back(viewpoint->GetInstanceId());
    Count("intro shots");
}

void SceneWriter::ListIntroShots()
{
    auto* level = m_info->GetSceneObject().GetComponent<SnowboardLevelInfo>();
    engine::Value::List shots(m_introShots.begin(), m_introShots.end());
    const engine::ClassInfo& levelClass = level->GetClass();
    levelClass.SetValue(levelClass.FromObject(level), *levelClass.FindField("cinematicViewpoints"),
                        engine::Value(std::move(shots)));
}

std::string SceneWriter::operator()(const TrackCrowd& aCrowd)
{
    const TrackPlace& place = aCrowd.place;
    // Only the gaps count: five spectators 1.5 m apart take 6 m.
    const float length = aCrowd.spacing * static_cast<float>(aCrowd.count - 1);
    if (std::string problem = CheckRange(place.at, place.at + length); !problem.empty())
    {
        return problem;
    }
    SceneObject* crowd =
        Child(Numbered("Crowd", Next("crowd")), m_features, m_line.SurfacePoint(place.at, place.offset),
              Upright(place.at), {}, TrackLayers::DECO_MEDIUM);
    crowd->AddComponent<SnowboardCrowdSpawner>();
    // Loaded once for the whole crowd. The cast gives null for an asset of another type, and the
    // spectators are then still built, with an empty controller reference.
    auto* controller = dynamic_cast<engine::RuntimeAnimatorController*>(engine::Resources::LoadAsset(CROWD_CONTROLLER));
    for (int i = 0; i < aCrowd.count; ++i)
    {
        const float at = place.at + aCrowd.spacing * static_cast<float>(i);
        // Spectators face the course.
        const float facing = place.offset > 0.0f ? -90.0f : 90.0f;
        // A positive offset is the right side, where -90 degrees turns a spectator to the left,
        // towards the run; on the left side it is 90.
        SceneObject* member = Child(Numbered("Spectator", i + 1), crowd, m_line.SurfacePoint(at, place.offset),
                                    Upright(at, facing), {}, TrackLayers::DECO_MEDIUM);
        member->AddComponent<engine::Animator>()->runtimeAnimatorController =
            engine::Ref<engine::RuntimeAnimatorController>(controller);
        member->AddComponent<SnowboardCrowdAnimator>()->gender = i % 2 == 0 ? eCrowdGender::male : eCrowdGender::female;
    }
    Count("crowds");
    Count("spectators", aCrowd.count);
    return {};
}

std::string SceneWriter::operator()(const TrackDecoration& aDecoration)
{
    const TrackPlace& place = aDecoration.place;
    if (std::string problem = CheckRange(place.at, place.at); !problem.empty())
    {
        return problem;
    }
    engine::SceneObject* decoration = engine::Resources::LoadTemplate(aDecoration.templatePath);
    if (decoration == nullptr)
    {
        return "no template \"" + aDecoration.templatePath + "\"";
    }
    SceneObject* spawner =
        Child(Numbered("Decoration", Next("decoration")), m_features, m_line.SurfacePoint(place.at, place.offset),
              Upright(place.at, aDecoration.yaw), {}, TrackLayers::DECO_SMALL);
    auto* spawn = spawner->AddComponent<DecorationSpawner>();
    spawn->decoration = engine::Ref<SceneObject>(decoration);
    // A quality name the enum does not know falls back to the value 2.
    spawn->minLevelGeometryQuality = static_cast<Tq_GameplayFramework::eQualityLevel>(
        engine::EnumOf<Tq_GameplayFramework::eQualityLevel>().ValueOf(aDecoration.minQuality).value_or(2));
    Count("decorations");
    return {};
}

std::string SceneWriter::CheckOffCourse(const TrackPlace& aPlace, float aReach) const
{
    // The range comes first, as the berm width is asked for at this place only once it is known to
    // lie on the slope.
    if (std::string problem = CheckRange(aPlace.at, aPlace.at); !problem.empty())
    {
        return problem;
    }
    // With berm tops at 10 m, an offset of -12 and a reach of 1.5 leaves 10.5 and passes; a reach
    // of 2 leaves 10, which touches and is refused.
    if (std::abs(aPlace.offset) - aReach <= m_line.BermHalfWidth(aPlace.at))
    {
        char line[96];
        std::snprintf(line, sizeof line, "stands on the course (offset %.1f m, berm tops at %.1f m)", aPlace.offset,
                      m_line.BermHalfWidth(aPlace.at));
        return line;
    }
    return {};
}

std::string SceneWriter::operator()(const TrackProp& aProp)
{
    const TrackPlace& place = aProp.place;
    if (std::string problem = CheckOffCourse(place, std::max(aProp.size.x, aProp.size.z) * 0.5f); !problem.empty())
    {
        return problem;
    }
    // Only a triggered prop uses its trigger place, so it is not checked for the other motions.
    if (aProp.motion == eTrackPropMotion::Triggered)
    {
        if (std::string problem = CheckRange(aProp.trigger, aProp.trigger); !problem.empty())
        {
            return "trigger " + problem;
        }
    }
    const std::string name = Numbered("AnimatedProp", Next("prop"));
    const Vector3 centre =
        m_line.SurfacePoint(place.at, place.offset) + Vector3::Up() * (aProp.height + aProp.size.y * 0.5f);
    SceneObject* prop = Child(name, m_features, centre, Upright(place.at), {}, TrackLayers::DECO_MEDIUM);
    prop->AddComponent<engine::MeshRenderer>()->localBoundsSize = aProp.size;
    switch (aProp.motion)
    {
        case eTrackPropMotion::Rotate:
            prop->AddComponent<AutoRotate>();
            Count("rotating props");
            break;
        case eTrackPropMotion::Spin:
            prop->AddComponent<AutoSpin>()->m_spinAxis = aProp.spin;
            Count("spinning props");
            break;
        case eTrackPropMotion::Triggered: {
            AddPropClip(*prop, aProp);
            const float width = m_line.BermHalfWidth(aProp.trigger) * 2.0f;
            // Reads the current count without advancing it, so PropTrigger_03 belongs to
            // AnimatedProp_03.
            SceneObject* trigger =
                Child(Numbered("PropTrigger", m_counters["prop"]), m_course,
                      m_line.SurfacePoint(aProp.trigger, 0.0f) + Vector3::Up() * (PROP_TRIGGER_HEIGHT * 0.5f),
                      Upright(aProp.trigger), {}, TrackLayers::IGNORE_RAYCAST);
            auto* box = trigger->AddComponent<engine::BoxCollider>();
            box->SetSize({width, PROP_TRIGGER_HEIGHT, PROP_TRIGGER_DEPTH});
            box->SetIsTrigger(true);
            // The link is by object name, so the prop's name has to stay unique in the scene and
            // in step with the one set here.
            trigger->AddComponent<SnowboardTriggeredAnimation>()->CorrespondingAnimationObjectName = name;
            Count("triggered animations");
            break;
        }
        case eTrackPropMotion::AfterIntro:
            prop->AddComponent<SnowboardAfterIntroAnimation>()->afterIntroAnimation =
                engine::Ref<engine::Animation>(AddPropClip(*prop, aProp));
            Count("after-intro animations");
            break;
    }
    return {};
}

engine::Animation* SceneWriter::AddPropClip(SceneObject& aProp, const TrackProp& aData)
{
    auto* clip = aProp.AddComponent<engine::Animation>();
    clip->playAutomatically = false;
    engine::AnimationClip motion{PROP_CLIP, aData.seconds, engine::WrapMode::Once, {}};
    // The event sits at the very end of the clip and calls DoHide by name, for which the prop gets
    // a Hider.
    if (aData.hides)
    {
        aProp.AddComponent<Hider>();
        engine::AnimationEvent hide;
        hide.time = aData.seconds;
        hide.functionName = "DoHide";
        motion.events.push_back(hide);
    }
    if (aData.bursts)
    {
        // The burst waits for the clip's event; at low effects quality the handler drops it.
        SceneObject* burst = Child("Burst", &aProp, aProp.GetTransform().GetPosition(), Quaternion::Identity());
        auto* particles = burst->AddComponent<engine::ParticleSystem>();
        particles->main.loop = false;
        particles->main.playOnAwake = false;
        particles->main.duration = PROP_BURST_SECONDS;
        // The handler sits on the prop, beside the animation whose event calls Play, while the
        // particles are on the child.
        aProp.AddComponent<Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler>()
            ->m_arParticleSystems.emplace_back(particles);
        engine::AnimationEvent start;
        start.time = 0.0f;
        start.functionName = "Play";
        motion.events.push_back(start);
    }
    // Stored after the events are added, because the list takes a copy of motion and later changes
    // would not reach it.
    clip->clips = {motion};
    clip->clip = PROP_CLIP;
    return clip;
}

std::string SceneWriter::operator()(const TrackFlare& aFlare)
{
    if (std::string problem = CheckOffCourse(aFlare.place, 0.0f); !problem.empty())
    {
        return problem;
    }
    engine::SceneObject* flare = engine::Resources::LoadTemplate(aFlare.templatePath);
    if (flare == nullptr)
    {
        return "no template \"" + aFlare.templatePath + "\"";
    }
    // Asked by class, which also keeps the engine's lens flare registered for templates.
    if (flare->GetComponentByClass(engine::LensFlare::StaticClass()) == nullptr)
    {
        return "template \"" + aFlare.templatePath + "\" has no lens flare";
    }
    const Vector3 point = m_line.SurfacePoint(aFlare.place.at, aFlare.place.offset) + Vector3::Up() * aFlare.height;
    SceneObject* marker = Child(Numbered("FlareMarker", Next("flare")), m_environment, point, Quaternion::Identity(),
                                {}, TrackLayers::DECO_LARGE);
    // The marker's own renderer shows where it stands until the flare replaces it.
    marker->AddComponent<engine::MeshRenderer>();
    marker->AddComponent<TqLenseFlareInterface::TqFlareSpawner>()->LenseFlareTemplate =
        engine::Ref<engine::SceneObject>(flare);
    Count("flares");
    return {};
}

void SceneWriter::AddMarkerBehaviour(SceneObject& aObject, const TrackMarker& aMarker)
{
    switch (aMarker.kind)
    {
        case eTrackMarkerKind::TimeGate: {
            auto* gate = aObject.AddComponent<BoardercrossTimegateController>();
            gate->IsInitialTimeGate = aMarker.initial;
            // The starting gate is number 0 whatever the description says; the others pass theirs
            // on unchanged.
            gate->TimeGateNumber = aMarker.initial ? 0 : aMarker.number;
            gate->TimeBonus = aMarker.bonus;
            break;
        }
        case eTrackMarkerKind::Flag:
            aObject.AddComponent<BoardercrossFlagController>();
            break;
        case eTrackMarkerKind::Position:
            aObject.AddComponent<BoardercrossPositionController>()->PositionNumber = aMarker.number;
            break;
        case eTrackMarkerKind::Letter: {
            // Pickup types for letters follow the order of LETTERS and start at 1: the third
            // letter has index 2 and becomes type 3.
            const std::size_t index = SnowboardPickupLetter::LETTERS.find(aMarker.letter);
            aObject.AddComponent<SnowboardPickupSpawner>()->SetPickupType(
                static_cast<SnowboardPickupSpawner::eSnowboardPickupType>(static_cast<int>(index) + 1));
            break;
        }
        case eTrackMarkerKind::Snowflake: {
            auto* sphere = aObject.AddComponent<engine::SphereCollider>();
            sphere->SetRadius(SnowboardPickup::DEFAULT_RADIUS);
            sphere->SetIsTrigger(true);
            aObject.AddComponent<engine::MeshRenderer>();
            aObject.AddComponent<SnowboardPickupSnowflake>();
            break;
        }
        case eTrackMarkerKind::SecretArea:
            aObject.AddComponent<SnowboardSecretAreaController>();
            break;
        // Camera triggers and reverb volumes add nothing here: the first get their camera in the
        // caller. Intro markers return before this call.
        default:
            break;
    }
}

// One generator per track that has snowflakes; it keeps the track's count of them.
void SceneWriter::MakeSnowflakeGenerator()
{
    const auto it = m_summary.features.find("snowflakes");
    // No entry means that no snowflake was built; refused ones are not counted.
    const int placed = it != m_summary.features.end() ? it->second : 0;
    if (placed == 0)
    {
        return;
    }
    // A negative count means all of them, and a larger one is cut to what stands on the track.
    // With 40 placed, -1 gives 40, 25 gives 25 and 60 gives 40.
    const int count = m_track.snowflakeCount < 0 ? placed : std::min(m_track.snowflakeCount, placed);
    Child("SnowflakeRandomGenerator", m_course, m_line.SurfacePoint(0.0f, 0.0f), Quaternion::Identity())
        ->AddComponent<SnowflakeRandomGenerator>()
        ->snowflakeCount = count;
}

} // namespace

void TrackBuilder::BuildScene(engine::Scene& aScene)
{
    const std::string sceneFile = "Scenes/" + aScene.GetName() + ".json";
    const std::optional<std::filesystem::path> file = engine::Resources::ResolveAssetFile(sceneFile);
    std::ifstream stream;
    if (file)
    {
        stream.open(*file);
    }
    // With exceptions off, a file that is absent or malformed gives a discarded value, which the
    // test below catches along with the other cases.
    const nlohmann::json scene = nlohmann::json::parse(stream, nullptr, false);
    // The order matters: contains is asked of an object, and the key is read only once it is known
    // to exist, as reading an absent key of a const value is undefined.
    if (scene.is_discarded() || !scene.is_object() || !scene.contains("track") || !scene["track"].is_string())
    {
        engine::Log::Error("TrackBuilder: " + sceneFile + ": names no \"track\" description; nothing built");
        return;
    }
    if (const std::optional<TrackDescription> track = TrackDescription::Load(scene["track"].get<std::string>()))
    {
        Build(*track);
    }
}

TrackSceneInfo* TrackBuilder::Build(const TrackDescription& aTrack)
{
    // Layers are registered before the writer places objects on them.
    TrackLayers::Register();
    return SceneWriter(aTrack).Write();
}

TrackSceneInfo* TrackBuilder::BuildNow(const TrackDescription& aTrack)
{
    TrackLayers::Register();
    engine::Engine& engine = engine::Engine::Instance();
    SceneWriter writer(aTrack);
    engine.BeginBuild();
    TrackSceneInfo* info = writer.Write();
    engine.EndBuild();
    for (SceneObject* root : writer.Roots())
    {
        // Activation waits until the whole track stands, so links set after a component was added,
        // such as a camera trigger's viewpoint, are in place.
        engine.ActivateTree(*root);
    }
    return info;
}
