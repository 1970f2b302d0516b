/*
 * Reads a track's JSON into a TrackDescription and checks the values on the way in. Load finds the
 * file and hands its text to Parse, which reads the top-level fields and the slope first; a
 * problem there ends the read without a description. Overrides, spawns, ends and features follow,
 * and a bad one is logged and left out while the rest goes on. FieldReader carries the checks: it
 * remembers the first problem of one JSON object and still hands back a value, so a reading
 * function can run on and the problem is tested before the result is kept.
 */
#include "tools/TrackDescription.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace
{

using Json = nlohmann::json;

// Widths of the grind surface when a rail or box does not give one, m.
constexpr float DEFAULT_RAIL_WIDTH = 0.08f;
constexpr float DEFAULT_BOX_WIDTH = 0.5f;
constexpr std::size_t VECTOR_SIZE = 3;
// The pickup letters of a track.
constexpr std::string_view LETTERS = "KOVEL";
// Bounds on what sets the size of a build: the slope's length and its sampling step, and
// how densely a row of trees may stand, m.
constexpr float MAX_SLOPE_LENGTH = 10000.0f;
// With the longest slope this allows 20000 steps, plus at most one more for each section, as each
// section's steps are rounded up.
constexpr float MIN_STEP = 0.5f;
constexpr float MIN_TREE_SPACING = 1.0f;
constexpr int MAX_CROWD = 50;

std::string Metres(float aValue)
{
    std::ostringstream text;
    text << aValue << " m";
    return text.str();
}

// Reads the fields of one JSON object and keeps the first problem it meets, so that a
// feature is judged as a whole and reported in one line.
class FieldReader
{
public:
    // Only a reference is kept, so the JSON value must outlive the reader.
    explicit FieldReader(const Json& aJson)
        : m_json(aJson)
    {
    }

    bool Ok() const { return m_problem.empty(); }
    // The object test comes first, so a reader over a list or a plain number finds no keys, and
    // required fields then fail as if they were missing.
    bool Has(const char* aKey) const { return m_json.is_object() && m_json.contains(aKey); }
    const std::string& Problem() const { return m_problem; }

    float Number(const char* aKey) { return Read(aKey, nullptr, "a number"); }
    // The default stands in only for a missing key; a key with a wrong value is still a problem.
    float Number(const char* aKey, float aDefault) { return Has(aKey) ? Number(aKey) : aDefault; }
    float Positive(const char* aKey)
    {
        return Read(
            aKey, [](float v) { return v > 0.0f; }, "a positive number");
    }
    float Between(const char* aKey, float aLow, float aHigh)
    {
        return Read(
            aKey, [=](float v) { return v >= aLow && v <= aHigh; },
            "a number from " + Metres(aLow) + " to " + Metres(aHigh));
    }
    float NonNegative(const char* aKey, float aDefault)
    {
        return Has(aKey) ? Read(
                               aKey, [](float v) { return v >= 0.0f; }, "a number of zero or more")
                         : aDefault;
    }
    engine::Vector3 Vector(const char* aKey, bool aPositive = false);
    std::optional<engine::Vector3> OptionalVector(const char* aKey, bool aPositive = false)
    {
        return Has(aKey) ? std::optional(Vector(aKey, aPositive)) : std::nullopt;
    }
    bool Flag(const char* aKey, bool aDefault);
    int Integer(const char* aKey, int aDefault);
    std::string Text(const char* aKey, std::string aDefault = {});
    const Json* List(const char* aKey);
    // Later problems are dropped, so the message names the first one met. An empty text leaves the
    // reader as it was.
    void Fail(std::string aProblem)
    {
        if (m_problem.empty())
        {
            m_problem = std::move(aProblem);
        }
    }

private:
    float Read(const char* aKey, const std::function<bool(float)>& aTest, const std::string& aWhat);

    const Json& m_json;
    std::string m_problem;
};

// An empty aTest accepts any finite number. A missing key, a wrong type, an infinity or a failed
// test all give the same message and return 0. Has must come before the look-up, as indexing a
// const JSON object with a key it lacks is undefined.
float FieldReader::Read(const char* aKey, const std::function<bool(float)>& aTest, const std::string& aWhat)
{
    if (Has(aKey) && m_json[aKey].is_number())
    {
        const float value = m_json[aKey].get<float>();
        if (std::isfinite(value) && (!aTest || aTest(value)))
        {
            return value;
        }
    }
    Fail(std::string("'") + aKey + "' must be " + aWhat);
    return 0.0f;
}

engine::Vector3 FieldReader::Vector(const char* aKey, bool aPositive)
{
    const Json* list = Has(aKey) ? &m_json[aKey] : nullptr;
    if (list && list->is_array() && list->size() == VECTOR_SIZE)
    {
        float parts[VECTOR_SIZE] = {};
        bool good = true;
        for (std::size_t i = 0; i < VECTOR_SIZE; ++i)
        {
            const Json& part = (*list)[i];
            // A part that is no number becomes NaN, so the finite test below turns it away
            // together with infinities.
            parts[i] = part.is_number() ? part.get<float>() : NAN;
            good = good && std::isfinite(parts[i]) && (!aPositive || parts[i] > 0.0f);
        }
        if (good)
        {
            return {parts[0], parts[1], parts[2]};
        }
    }
    Fail(std::string("'") + aKey + "' must be three " + (aPositive ? "positive " : "") + "numbers");
    return {};
}

bool FieldReader::Flag(const char* aKey, bool aDefault)
{
    if (!Has(aKey))
    {
        return aDefault;
    }
    if (!m_json[aKey].is_boolean())
    {
        Fail(std::string("'") + aKey + "' must be true or false");
        return aDefault;
    }
    return m_json[aKey].get<bool>();
}

int FieldReader::Integer(const char* aKey, int aDefault)
{
    if (!Has(aKey))
    {
        return aDefault;
    }
    // A number written as 3.0 is refused, since the parser keeps it as a floating-point value.
    if (!m_json[aKey].is_number_integer())
    {
        Fail(std::string("'") + aKey + "' must be a whole number");
        return aDefault;
    }
    return m_json[aKey].get<int>();
}

std::string FieldReader::Text(const char* aKey, std::string aDefault)
{
    if (!Has(aKey))
    {
        return aDefault;
    }
    if (!m_json[aKey].is_string())
    {
        Fail(std::string("'") + aKey + "' must be a text");
        return aDefault;
    }
    return m_json[aKey].get<std::string>();
}

// Null means either a missing key, which is no problem here, or a wrong type, which is one.
// Callers that need the list must test for null themselves. The pointer leads into the reader's
// JSON and is valid only as long as that is.
const Json* FieldReader::List(const char* aKey)
{
    if (!Has(aKey))
    {
        return nullptr;
    }
    if (!m_json[aKey].is_array())
    {
        Fail(std::string("'") + aKey + "' must be a list");
        return nullptr;
    }
    return &m_json[aKey];
}

// The braces read at before offset, so the first problem reported follows that order. The distance
// along the line may not be negative; the offset goes either way across it.
TrackPlace ReadPlace(FieldReader& aReader)
{
    return {aReader.NonNegative("at", 0.0f), aReader.Number("offset", 0.0f)};
}

TrackFeature ReadKicker(FieldReader& aReader, bool aBigAir)
{
    TrackKicker kicker;
    kicker.place = ReadPlace(aReader);
    kicker.length = aReader.Positive("length");
    kicker.width = aReader.Positive("width");
    kicker.height = aReader.Positive("height");
    kicker.bigAir = aBigAir;
    return kicker;
}

TrackFeature ReadRoller(FieldReader& aReader)
{
    return TrackRoller{aReader.NonNegative("at", 0.0f), aReader.Positive("length"), aReader.Positive("height")};
}

TrackFeature ReadRail(FieldReader& aReader, bool aIsBox)
{
    TrackRail rail;
    rail.isBox = aIsBox;
    rail.width = aReader.Has("width") ? aReader.Positive("width") : (aIsBox ? DEFAULT_BOX_WIDTH : DEFAULT_RAIL_WIDTH);
    const Json* points = aReader.List("points");
    if (!points || points->size() < 2)
    {
        aReader.Fail("a rail needs at least two points");
        return rail;
    }
    for (const Json& point : *points)
    {
        // FieldReader looks values up by key, so the bare list is wrapped in an object with the
        // single key point. The wrapper is a named variable because the reader keeps a reference
        // to it while the point is read.
        const Json holder = {{"point", point}};
        FieldReader pointReader(holder);
        rail.points.push_back(pointReader.Vector("point"));
        if (!pointReader.Ok())
        {
            aReader.Fail("each point must be three numbers (at, offset, height)");
        }
    }
    return rail;
}

TrackFeature ReadHalfpipe(FieldReader& aReader)
{
    TrackHalfpipe pipe;
    pipe.from = aReader.NonNegative("from", 0.0f);
    pipe.to = aReader.Positive("to");
    pipe.radius = aReader.Positive("radius");
    pipe.vert = aReader.NonNegative("vert", 0.0f);
    pipe.deck = aReader.NonNegative("deck", 0.0f);
    // Compared only when the numbers were read, since a failed read leaves 0. Equal ends are
    // refused too: 200 to 200 would have no length.
    if (aReader.Ok() && pipe.to <= pipe.from)
    {
        aReader.Fail("'to' must lie beyond 'from'");
    }
    return pipe;
}

TrackFeature ReadLane(FieldReader& aReader)
{
    TrackLane lane;
    lane.from = aReader.NonNegative("from", 0.0f);
    lane.to = aReader.Positive("to");
    lane.height = aReader.Positive("height");
    lane.thickness = aReader.Positive("thickness");
    if (aReader.Ok() && lane.to <= lane.from)
    {
        aReader.Fail("'to' must lie beyond 'from'");
    }
    return lane;
}

TrackFeature ReadLoop(FieldReader& aReader)
{
    return TrackLoop{ReadPlace(aReader), aReader.Positive("radius"), aReader.Positive("width")};
}

TrackFeature ReadTrees(FieldReader& aReader)
{
    TrackTrees trees;
    // These bounds limit how many trees a row can ask for: 10000 m at 1 m spacing is about ten
    // thousand places.
    trees.from = aReader.Has("from") ? aReader.Between("from", 0.0f, MAX_SLOPE_LENGTH) : 0.0f;
    trees.to = aReader.Between("to", 0.0f, MAX_SLOPE_LENGTH);
    trees.spacing = aReader.Between("spacing", MIN_TREE_SPACING, MAX_SLOPE_LENGTH);
    // Between lets 0 through, so the end of the row is tested again here.
    if (aReader.Ok() && !(trees.to > 0.0f))
    {
        aReader.Fail("'to' must be a positive number");
    }
    trees.offset = aReader.Positive("offset");
    trees.height = aReader.Positive("height");
    trees.radius = aReader.Positive("radius");
    const std::string side = aReader.Text("side", "both");
    static const std::map<std::string, eTrackSide> SIDES = {
        {"both", eTrackSide::Both}, {"left", eTrackSide::Left}, {"right", eTrackSide::Right}};
    const auto found = SIDES.find(side);
    if (found == SIDES.end())
    {
        aReader.Fail("'side' must be both, left or right");
    }
    // The fallback only keeps the field defined; an unknown side has failed the reader, so
    // ReadFeatures drops the trees.
    trees.side = found != SIDES.end() ? found->second : eTrackSide::Both;
    return trees;
}

TrackFeature ReadCrowd(FieldReader& aReader)
{
    TrackCrowd crowd;
    crowd.place = ReadPlace(aReader);
    // A missing count reads as 0 and fails the range test below, which makes the field required.
    crowd.count = aReader.Integer("count", 0);
    crowd.spacing = aReader.Number("spacing", 1.0f);
    if (aReader.Ok() && (crowd.count < 1 || crowd.count > MAX_CROWD))
    {
        aReader.Fail("'count' must lie between 1 and " + std::to_string(MAX_CROWD));
    }
    if (aReader.Ok() && !(crowd.spacing > 0.0f))
    {
        aReader.Fail("'spacing' must be a positive number");
    }
    return crowd;
}

TrackFeature ReadDecoration(FieldReader& aReader)
{
    TrackDecoration decoration;
    decoration.place = ReadPlace(aReader);
    decoration.templatePath = aReader.Text("template");
    decoration.minQuality = aReader.Text("minQuality", "Med");
    decoration.yaw = aReader.Number("yaw", 0.0f);
    if (decoration.templatePath.empty())
    {
        aReader.Fail("'template' must name the decoration's template");
    }
    static const std::set<std::string, std::less<>> QUALITIES = {"Min", "Low", "Med", "High", "Ultra"};
    if (!QUALITIES.contains(decoration.minQuality))
    {
        aReader.Fail("'minQuality' must be Min, Low, Med, High or Ultra");
    }
    return decoration;
}

TrackFeature ReadProp(FieldReader& aReader)
{
    static const std::map<std::string, eTrackPropMotion, std::less<>> MOTIONS = {
        {"rotate", eTrackPropMotion::Rotate},
        {"spin", eTrackPropMotion::Spin},
        {"triggered", eTrackPropMotion::Triggered},
        {"afterintro", eTrackPropMotion::AfterIntro}};
    TrackProp prop;
    // A missing motion reads as an empty text, which is not in the table, so the field is
    // required.
    const auto motion = MOTIONS.find(aReader.Text("motion"));
    if (motion == MOTIONS.end())
    {
        aReader.Fail("'motion' must be rotate, spin, triggered or afterintro");
    }
    prop.motion = motion != MOTIONS.end() ? motion->second : eTrackPropMotion::Rotate;
    prop.place = ReadPlace(aReader);
    prop.height = aReader.NonNegative("height", 0.0f);
    prop.size = aReader.Vector("size", true);
    prop.spin = aReader.OptionalVector("spin").value_or(prop.spin);
    // Two motions play a clip and need its length; for the others seconds is set to 0 without
    // looking at the field.
    const bool playsClip = prop.motion == eTrackPropMotion::Triggered || prop.motion == eTrackPropMotion::AfterIntro;
    prop.seconds = playsClip ? aReader.Positive("seconds") : 0.0f;
    // The place must have been read by now, as it gives the default: a triggered prop at 300 with
    // no trigger of its own gets 300.
    prop.trigger = prop.motion == eTrackPropMotion::Triggered ? aReader.NonNegative("trigger", prop.place.at) : 0.0f;
    prop.hides = aReader.Flag("hides", false);
    prop.bursts = aReader.Flag("burst", false);
    if (aReader.Ok() && prop.hides && !playsClip)
    {
        aReader.Fail("only a prop with a clip can hide");
    }
    if (aReader.Ok() && prop.bursts && !playsClip)
    {
        aReader.Fail("only a prop with a clip can burst");
    }
    return prop;
}

TrackFeature ReadFlare(FieldReader& aReader)
{
    TrackFlare flare;
    flare.place = ReadPlace(aReader);
    flare.height = aReader.NonNegative("height", 0.0f);
    flare.templatePath = aReader.Text("template");
    if (flare.templatePath.empty())
    {
        aReader.Fail("'template' must name the flare's template");
    }
    return flare;
}

TrackFeature ReadObstacle(FieldReader& aReader, eTrackObstacleKind aKind)
{
    TrackObstacle obstacle;
    obstacle.kind = aKind;
    obstacle.place = ReadPlace(aReader);
    obstacle.size = aReader.Vector("size", true);
    obstacle.yaw = aReader.Number("yaw", 0.0f);
    return obstacle;
}

// Apart from the letter test at the end, the kind changes nothing: the same fields are read for
// each kind, so a wrongly typed view fails a flag too. Missing fields take their defaults.
TrackFeature ReadMarker(FieldReader& aReader, eTrackMarkerKind aKind)
{
    TrackMarker marker;
    marker.kind = aKind;
    marker.place = ReadPlace(aReader);
    marker.height = aReader.Number("height", 0.0f);
    marker.size = aReader.OptionalVector("size", true).value_or(engine::Vector3::Zero());
    marker.number = aReader.Integer("number", 0);
    marker.initial = aReader.Flag("initial", false);
    marker.bonus = aReader.NonNegative("bonus", marker.bonus);
    marker.letter = aReader.Text("letter");
    marker.view = aReader.OptionalVector("view").value_or(engine::Vector3::Zero());
    marker.look = aReader.NonNegative("look", 0.0f);
    marker.seconds = aReader.NonNegative("seconds", 0.0f);
    // The length is tested as well because find looks for substrings: an empty text is found at 0
    // and OV at 1, and both would pass without it.
    if (aKind == eTrackMarkerKind::Letter &&
        (marker.letter.size() != 1 || LETTERS.find(marker.letter) == std::string_view::npos))
    {
        aReader.Fail("'letter' must be one of K, O, V, E, L");
    }
    return marker;
}

// Read in both directions: FeatureParsers turns names into kinds and TrackFeatureKind turns kinds
// into names, so one entry serves a new marker kind in both.
constexpr std::pair<eTrackMarkerKind, std::string_view> MARKER_KINDS[] = {
    {eTrackMarkerKind::TimeGate, "timegate"},    {eTrackMarkerKind::Flag, "flag"},
    {eTrackMarkerKind::Position, "position"},    {eTrackMarkerKind::Letter, "letter"},
    {eTrackMarkerKind::Snowflake, "snowflake"},  {eTrackMarkerKind::SecretArea, "secret"},
    {eTrackMarkerKind::CameraTrigger, "camera"}, {eTrackMarkerKind::Intro, "intro"},
    {eTrackMarkerKind::ReverbOn, "reverbon"},    {eTrackMarkerKind::ReverbOff, "reverboff"},
};

using FeatureParser = std::function<TrackFeature(FieldReader&)>;

// The table is built on the first call and shared from then on. Its keys are the kind names used
// in the JSON, and TrackFeatureKind gives the same names back, so a name changed in one must
// change in the other.
const std::map<std::string, FeatureParser, std::less<>>& FeatureParsers()
{
    // The returned lambda holds its kind by value, so it stays valid in the static table after
    // this local is gone.
    auto marker = [](eTrackMarkerKind aKind) { return [aKind](FieldReader& r) { return ReadMarker(r, aKind); }; };
    static const std::map<std::string, FeatureParser, std::less<>> parsers = [&] {
        std::map<std::string, FeatureParser, std::less<>> table = {
            {"kicker", [](FieldReader& r) { return ReadKicker(r, false); }},
            {"bigair", [](FieldReader& r) { return ReadKicker(r, true); }},
            {"roller", ReadRoller},
            {"rail", [](FieldReader& r) { return ReadRail(r, false); }},
            {"box", [](FieldReader& r) { return ReadRail(r, true); }},
            {"halfpipe", ReadHalfpipe},
            {"lane", ReadLane},
            {"loop", ReadLoop},
            {"trees", ReadTrees},
            {"crowd", ReadCrowd},
            {"decoration", ReadDecoration},
            {"prop", ReadProp},
            {"flare", ReadFlare},
            {"blocker", [](FieldReader& r) { return ReadObstacle(r, eTrackObstacleKind::Blocker); }},
            {"wall", [](FieldReader& r) { return ReadObstacle(r, eTrackObstacleKind::Wall); }},
        };
        for (const auto& [kind, name] : MARKER_KINDS)
        {
            table.emplace(std::string(name), marker(kind));
        }
        return table;
    }();
    return parsers;
}

void Skip(const std::string& aFile, const std::string& aWhat, const std::string& aProblem)
{
    engine::Log::Error("TrackDescription: " + aFile + ": " + aWhat + ": " + aProblem + "; skipped");
}

// Each feature is parsed into a local and kept only if its reader met no problem, so kept features
// stay in file order with no half-read ones among them. The index in a message counts from 0 over
// the file's list, skipped entries included.
void ReadFeatures(const Json& aList, TrackDescription& aTrack)
{
    for (std::size_t i = 0; i < aList.size(); ++i)
    {
        const Json& entry = aList[i];
        const std::string kind = entry.is_object() && entry.contains("kind") && entry["kind"].is_string()
                                     ? entry["kind"].get<std::string>()
                                     : std::string();
        const std::string what = "feature " + std::to_string(i) + " (" + (kind.empty() ? "no kind" : kind) + ")";
        const auto parser = FeatureParsers().find(kind);
        if (parser == FeatureParsers().end())
        {
            Skip(aTrack.file, what, "unknown feature kind");
            continue;
        }
        FieldReader reader(entry);
        TrackFeature feature = parser->second(reader);
        if (!reader.Ok())
        {
            Skip(aTrack.file, what, reader.Problem());
            continue;
        }
        aTrack.features.push_back(std::move(feature));
    }
}

// Only kept sections count towards the total: with 6000, 5000 and 3000 m the second would make
// 11000 and is skipped, while the third fits at 9000. A skipped section shortens the line, so
// distances beyond it fall on later sections.
void ReadSections(const Json& aList, TrackDescription& aTrack)
{
    float total = 0.0f;
    for (std::size_t i = 0; i < aList.size(); ++i)
    {
        FieldReader reader(aList[i]);
        TrackSection section;
        section.length = reader.Positive("length");
        if (reader.Ok() && !(total + section.length <= MAX_SLOPE_LENGTH))
        {
            reader.Fail("the sections add up to more than " + Metres(MAX_SLOPE_LENGTH));
        }
        section.gradient = reader.Number("gradient");
        section.turn = reader.Number("turn", 0.0f);
        section.bank = reader.Number("bank", 0.0f);
        section.width = reader.Positive("width");
        if (!reader.Ok())
        {
            Skip(aTrack.file, "slope section " + std::to_string(i), reader.Problem());
            continue;
        }
        total += section.length;
        aTrack.slope.sections.push_back(section);
    }
}

// Logs its own reason before it returns false. The step is required, while origin, heading and
// shoulder have defaults. A bad section is only skipped, but a slope left with none is refused, as
// TrackCentreLine takes its starting values from the first.
bool ReadSlope(const Json& aJson, TrackDescription& aTrack)
{
    FieldReader reader(aJson);
    TrackSlope& slope = aTrack.slope;
    slope.step = reader.Between("step", MIN_STEP, MAX_SLOPE_LENGTH);
    slope.origin = reader.OptionalVector("origin").value_or(engine::Vector3::Zero());
    slope.heading = reader.Number("heading", 0.0f);
    slope.shoulder = reader.NonNegative("shoulder", 0.0f);
    if (aJson.is_object() && aJson.contains("berm"))
    {
        FieldReader berm(aJson["berm"]);
        slope.bermHeight = berm.NonNegative("height", 0.0f);
        slope.bermWidth = berm.NonNegative("width", 0.0f);
        // Passed on without asking whether the berm failed, as a good one has an empty problem. A
        // berm problem shows only if the slope's own fields above were good.
        reader.Fail(berm.Problem());
    }
    const Json* sections = reader.List("sections");
    if (!reader.Ok())
    {
        engine::Log::Error("TrackDescription: " + aTrack.file + ": slope: " + reader.Problem() + "; nothing built");
        return false;
    }
    ReadSections(sections ? *sections : Json::array(), aTrack);
    if (slope.sections.empty())
    {
        engine::Log::Error("TrackDescription: " + aTrack.file + ": slope: no usable section; nothing built");
        return false;
    }
    return true;
}

// The name is required. Unlike a marker's, a spawn's initial flag is true when left out.
void ReadSpawns(const Json& aList, TrackDescription& aTrack)
{
    for (std::size_t i = 0; i < aList.size(); ++i)
    {
        FieldReader reader(aList[i]);
        TrackSpawn spawn;
        spawn.name = reader.Text("name");
        spawn.place = ReadPlace(reader);
        spawn.height = reader.NonNegative("height", 0.0f);
        spawn.initial = reader.Flag("initial", true);
        if (spawn.name.empty())
        {
            reader.Fail("'name' must name the spawn point's role");
        }
        if (!reader.Ok())
        {
            Skip(aTrack.file, "spawn " + std::to_string(i), reader.Problem());
            continue;
        }
        aTrack.spawns.push_back(spawn);
    }
}

void ReadOverrides(const Json& aList, TrackDescription& aTrack)
{
    for (std::size_t i = 0; i < aList.size(); ++i)
    {
        FieldReader reader(aList[i]);
        TrackOverride entry{reader.Text("gameMode"), reader.Positive("timeLimit")};
        // Text takes a missing gameMode for an empty one without noting a problem, so it is tested
        // apart and needs its own message.
        if (!reader.Ok() || entry.gameMode.empty())
        {
            Skip(aTrack.file, "override " + std::to_string(i),
                 reader.Ok() ? "'gameMode' is missing" : reader.Problem());
            continue;
        }
        aTrack.overrides.push_back(entry);
    }
}

// The empty object is static because FieldReader keeps the reference after this call returns.
const Json& MemberOrEmpty(const Json& aJson, const char* aKey)
{
    static const Json EMPTY = Json::object();
    return aJson.contains(aKey) ? aJson[aKey] : EMPTY;
}

// A track without finish or outOfBounds gets a log line and the defaults, because their required
// fields fail on the empty object. boundary, drawDistances and respawns may be left out without a
// log line. A bad entry goes back to its defaults as a whole, so no half-read values remain.
void ReadEnds(const Json& aJson, TrackDescription& aTrack)
{
    FieldReader finish(MemberOrEmpty(aJson, "finish"));
    aTrack.finish = {finish.NonNegative("at", 0.0f), finish.Positive("height"), finish.Positive("depth")};
    if (!finish.Ok())
    {
        Skip(aTrack.file, "finish", finish.Problem());
        aTrack.finish = {};
    }
    FieldReader bounds(MemberOrEmpty(aJson, "outOfBounds"));
    aTrack.outOfBounds = {bounds.Positive("depth"), bounds.NonNegative("margin", 0.0f)};
    if (!bounds.Ok())
    {
        Skip(aTrack.file, "outOfBounds", bounds.Problem());
        aTrack.outOfBounds = {};
    }
    if (aJson.contains("boundary"))
    {
        FieldReader fence(aJson["boundary"]);
        aTrack.boundary = {fence.Positive("height"), fence.Positive("thickness")};
        if (!fence.Ok())
        {
            Skip(aTrack.file, "boundary", fence.Problem());
            aTrack.boundary = {};
        }
    }
    if (aJson.contains("drawDistances"))
    {
        FieldReader view(aJson["drawDistances"]);
        // Filled by position, so the reads must keep the order of the struct's fields. Once the
        // entry is present, all five distances are required.
        aTrack.drawDistances = {view.Positive("minimum"), view.Positive("low"), view.Positive("medium"),
                                view.Positive("high"), view.Positive("ultra")};
        if (!view.Ok())
        {
            Skip(aTrack.file, "drawDistances", view.Problem());
            aTrack.drawDistances = {};
        }
    }
    if (aJson.contains("respawns"))
    {
        FieldReader points(aJson["respawns"]);
        aTrack.respawns = {points.Positive("spacing"), points.NonNegative("lead", 0.0f),
                           points.NonNegative("height", 0.0f)};
        if (!points.Ok())
        {
            Skip(aTrack.file, "respawns", points.Problem());
            aTrack.respawns = {};
        }
    }
}

// A value that is not a list is taken for an empty one, just like a missing key, and nothing is
// logged.
const Json& ListOrEmpty(const Json& aJson, const char* aKey)
{
    static const Json EMPTY = Json::array();
    return aJson.contains(aKey) && aJson[aKey].is_array() ? aJson[aKey] : EMPTY;
}

} // namespace

// std::visit needs an overload for each type TrackFeature can hold, so a new feature type does not
// compile until it is named here. The returned views point to string literals and outlive the
// feature.
std::string_view TrackFeatureKind(const TrackFeature& aFeature)
{
    struct Namer
    {
        std::string_view operator()(const TrackKicker& a) const { return a.bigAir ? "bigair" : "kicker"; }
        std::string_view operator()(const TrackRoller&) const { return "roller"; }
        std::string_view operator()(const TrackRail& a) const { return a.isBox ? "box" : "rail"; }
        std::string_view operator()(const TrackHalfpipe&) const { return "halfpipe"; }
        std::string_view operator()(const TrackLane&) const { return "lane"; }
        std::string_view operator()(const TrackLoop&) const { return "loop"; }
        std::string_view operator()(const TrackTrees&) const { return "trees"; }
        std::string_view operator()(const TrackCrowd&) const { return "crowd"; }
        std::string_view operator()(const TrackDecoration&) const { return "decoration"; }
        std::string_view operator()(const TrackProp&) const { return "prop"; }
        std::string_view operator()(const TrackFlare&) const { return "flare"; }
        std::string_view operator()(const TrackObstacle& a) const
        {
            return a.kind == eTrackObstacleKind::Wall ? "wall" : "blocker";
        }
        std::string_view operator()(const TrackMarker& a) const
        {
            for (const auto& [kind, name] : MARKER_KINDS)
            {
                if (kind == a.kind)
                {
                    return name;
                }
            }
            return "marker";
        }
    };
    return std::visit(Namer{}, aFeature);
}

// Gives a description only when the top-level fields and the slope are good, so a returned track
// has at least one section. The parts read afterwards can lose entries but cannot fail the track.
std::optional<TrackDescription> TrackDescription::Parse(std::string_view aText, const std::string& aFile)
{
    // No callback and no exceptions: malformed text comes back as a discarded value, which the
    // next test catches.
    const Json json = Json::parse(aText, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("slope"))
    {
        engine::Log::Error("TrackDescription: " + aFile + ": not a track description (a JSON object with a slope)");
        return std::nullopt;
    }
    TrackDescription track;
    track.file = aFile;
    FieldReader reader(json);
    track.name = reader.Text("name");
    track.mode = reader.Text("mode");
    track.region = reader.Text("region");
    // The name must be read first, as it is the default here.
    track.levelName = reader.Text("levelName", track.name);
    track.precipitation = reader.Text("precipitation");
    track.snowflakeCount = reader.Integer("snowflakeCount", track.snowflakeCount);
    if (!reader.Ok() || !ReadSlope(json["slope"], track))
    {
        // ReadSlope has already logged its own failure, so only a top-level problem is logged
        // here. The two never meet, as the slope is not read once the reader has failed.
        if (!reader.Ok())
        {
            engine::Log::Error("TrackDescription: " + aFile + ": " + reader.Problem() + "; nothing built");
        }
        return std::nullopt;
    }
    ReadOverrides(ListOrEmpty(json, "overrides"), track);
    ReadSpawns(ListOrEmpty(json, "spawns"), track);
    ReadEnds(json, track);
    ReadFeatures(ListOrEmpty(json, "features"), track);
    return track;
}

// aPath has no extension: Tracks/Level1 is looked up as Tracks/Level1.json, and that relative name
// is also what the log lines show.
std::optional<TrackDescription> TrackDescription::Load(std::string_view aPath)
{
    const std::string relative = std::string(aPath) + ".json";
    const std::optional<std::filesystem::path> file = engine::Resources::ResolveAssetFile(relative);
    std::ifstream stream;
    if (file)
    {
        stream.open(*file);
    }
    if (!stream)
    {
        engine::Log::Error("TrackDescription: " + relative + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), relative);
}
