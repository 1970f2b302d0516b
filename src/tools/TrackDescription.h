#pragma once

#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A track as data (assets/Tracks/<SceneName>.json): a slope along a centre line and the
// features placed on it. Places on the track are given in track coordinates: "at" is the
// horizontal distance along the centre line from its start, "offset" the distance across
// it (positive to the right when facing downhill), heights are above the snow; metres and
// degrees throughout. Parse never throws: a bad feature logs one line naming the file and
// the feature and is left out, the rest is kept. What sets the size of a build is bounded,
// and a value past its bound is refused naming it: the sections add up to at most
// 10000 m, the step is 0.5 m to 10000 m, and a row of trees lies within 10000 m of the
// start with its trees at least 1 m apart.

// One stretch of the slope. Gradient (downhill) holds over the stretch; heading turns at an
// even rate by "turn" (positive to the right); width and bank (positive raises the right
// side) run linearly from the previous stretch's values to these.
struct TrackSection
{
    float length = 0.0f;
    float gradient = 0.0f;
    float turn = 0.0f;
    float bank = 0.0f;
    float width = 0.0f;
};

// The groomed run: a flat bed between two berms, with a flat shoulder outside each berm.
struct TrackSlope
{
    // Distance between centre-line samples; the mesh is this coarse.
    float step = 0.0f;
    engine::Vector3 origin;
    // Compass heading of the first stretch, degrees from +z towards +x.
    float heading = 0.0f;
    float bermHeight = 0.0f;
    float bermWidth = 0.0f;
    float shoulder = 0.0f;
    std::vector<TrackSection> sections;
};

struct TrackPlace
{
    float at = 0.0f;
    float offset = 0.0f;
};

// A kicker, or the one big ramp of a big-air track: a circular ramp from the snow up to a
// lip, then a vertical back.
struct TrackKicker
{
    TrackPlace place;
    float length = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool bigAir = false;
};

// A smooth hump across the whole run (boardercross rollers).
struct TrackRoller
{
    float at = 0.0f;
    float length = 0.0f;
    float height = 0.0f;
};

// A rail or a box to grind: a polyline of points, each (at, offset, height).
struct TrackRail
{
    std::vector<engine::Vector3> points;
    float width = 0.0f;
    bool isBox = false;
};

// Walls of a quarter circle on both sides of the run, then a vertical part and a deck.
struct TrackHalfpipe
{
    float from = 0.0f;
    float to = 0.0f;
    float radius = 0.0f;
    float vert = 0.0f;
    float deck = 0.0f;
};

// A boardercross lane: walls along both berm tops.
struct TrackLane
{
    float from = 0.0f;
    float to = 0.0f;
    float height = 0.0f;
    float thickness = 0.0f;
};

// A loop-the-loop standing on the snow, its exit shifted sideways by its width.
struct TrackLoop
{
    TrackPlace place;
    float radius = 0.0f;
    float width = 0.0f;
};

enum class eTrackSide
{
    Both,
    Left,
    Right,
};

// A row of trees every "spacing" metres at "offset" from the centre line.
struct TrackTrees
{
    float from = 0.0f;
    float to = 0.0f;
    float spacing = 0.0f;
    float offset = 0.0f;
    float height = 0.0f;
    float radius = 0.0f;
    eTrackSide side = eTrackSide::Both;
};

enum class eTrackObstacleKind
{
    Blocker,
    Wall,
};

// A box obstacle standing on the snow, turned by "yaw" from the run's heading.
struct TrackObstacle
{
    eTrackObstacleKind kind = eTrackObstacleKind::Blocker;
    TrackPlace place;
    engine::Vector3 size;
    float yaw = 0.0f;
};

// A group of spectators beside the course (shown only at the highest prop quality).
struct TrackCrowd
{
    TrackPlace place;
    int count = 0;
    // Metres between neighbours, along the slope.
    float spacing = 1.0f;
};

// A decoration template placed once the geometry quality reaches minQuality
// ("Low", "Med", "High" or "Ultra").
struct TrackDecoration
{
    TrackPlace place;
    std::string templatePath;
    std::string minQuality = "Med";
    float yaw = 0.0f;
};

enum class eTrackPropMotion
{
    Rotate,
    Spin,
    Triggered,
    AfterIntro,
};

// An animated prop beside the course, "height" above the snow: it tumbles ("rotate"),
// spins at "spin" degrees per second per axis ("spin"), or plays a clip of "seconds" once
// when the rider first crosses the trigger across the run at "trigger" ("triggered") or
// when the run begins ("afterintro"). With "hides" the clip ends by switching the prop off.
struct TrackProp
{
    eTrackPropMotion motion = eTrackPropMotion::Rotate;
    TrackPlace place;
    float height = 0.0f;
    engine::Vector3 size;
    engine::Vector3 spin = engine::Vector3::Up();
    float trigger = 0.0f;
    float seconds = 0.0f;
    bool hides = false;
    // A burst of snow that the clip's first frame plays.
    bool bursts = false;
};

// A lens-flare marker "height" above the snow; the game camera places the flare template
// there at effects quality Med and up.
struct TrackFlare
{
    TrackPlace place;
    float height = 0.0f;
    std::string templatePath;
};

enum class eTrackMarkerKind
{
    TimeGate,
    Flag,
    Position,
    Letter,
    Snowflake,
    SecretArea,
    CameraTrigger,
    Intro,
    ReverbOn,
    ReverbOff,
};

// A named place for a course element, pickup, secret area or camera that is added later.
// A marker with a size is a trigger volume on the "Ignore Raycast" layer.
struct TrackMarker
{
    eTrackMarkerKind kind = eTrackMarkerKind::TimeGate;
    TrackPlace place;
    float height = 0.0f;
    engine::Vector3 size;
    int number = 0;
    bool initial = false;
    // Time gates: the seconds the gate adds to the allowance.
    float bonus = 10.0f;
    std::string letter;
    // Camera triggers: where the viewpoint stands, in the trigger's frame.
    engine::Vector3 view;
    // Intro markers: how far down the run they look, and how long the level's intro
    // fly-by holds on them (none: a plain marker, not in the fly-by).
    float look = 0.0f;
    float seconds = 0.0f;
};

using TrackFeature = std::variant<TrackKicker, TrackRoller, TrackRail, TrackHalfpipe, TrackLane, TrackLoop, TrackTrees,
                                  TrackObstacle, TrackMarker, TrackCrowd, TrackDecoration, TrackProp, TrackFlare>;

struct TrackSpawn
{
    std::string name;
    TrackPlace place;
    float height = 0.0f;
    bool initial = true;
};

struct TrackFinish
{
    float at = 0.0f;
    float height = 0.0f;
    float depth = 0.0f;
};

struct TrackOutOfBounds
{
    float depth = 0.0f;
    float margin = 0.0f;
};

// Invisible fences along both outer edges of the slope and across both of its ends, so
// that the rider leaves the course only where a feature lets it.
struct TrackBoundary
{
    float height = 0.0f;
    float thickness = 0.0f;
};

// How far the camera sees on the track, by the level draw-distance quality; zero keeps the
// level's default.
struct TrackDrawDistances
{
    float minimum = 0.0f;
    float low = 0.0f;
    float medium = 0.0f;
    float high = 0.0f;
    float ultra = 0.0f;
};

// Respawn points laid along the centre line every "spacing" metres and "lead" metres
// before each kicker, rail, loop and halfpipe, standing "height" above the snow.
struct TrackRespawns
{
    float spacing = 0.0f;
    float lead = 0.0f;
    float height = 0.0f;
};

struct TrackOverride
{
    std::string gameMode;
    // Minutes.
    float timeLimit = 0.0f;
};

struct TrackDescription
{
    // Parses a description; aFile names it in log lines. Null (after one line) when the
    // document or its slope cannot be read at all.
    static std::optional<TrackDescription> Parse(std::string_view aText, const std::string& aFile);
    // Reads assets/<aPath>.json below the assets root.
    static std::optional<TrackDescription> Load(std::string_view aPath);

    std::string file;
    std::string name;
    std::string mode;
    std::string region;
    std::string levelName;
    // The falling-snow template of the level, or empty for none.
    std::string precipitation;
    std::vector<TrackOverride> overrides;
    TrackSlope slope;
    std::vector<TrackSpawn> spawns;
    TrackFinish finish;
    TrackOutOfBounds outOfBounds;
    TrackBoundary boundary;
    TrackRespawns respawns;
    TrackDrawDistances drawDistances;
    std::vector<TrackFeature> features;
    // How many of the snowflakes each run keeps, spread over the track; all of them when
    // negative (the description names none).
    int snowflakeCount = -1;
};

// The description's name of a feature's kind ("kicker", "rail", "timegate", ...).
std::string_view TrackFeatureKind(const TrackFeature& aFeature);
