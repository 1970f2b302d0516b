#include "tools/CourseAutopilot.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/JsonTextPlace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"

#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rider/eSnowboardPawnMode.h"
#include "tools/RideSession.h"
#include "tools/TrackCentreLine.h"
#include "tools/TrackLayers.h"
#include "tools/TrackSceneInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace
{

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

constexpr std::string_view FOLLOW_COURSE = "course";
constexpr const char* FOLLOW_FORM = "'follow' must be \"course\"";
constexpr const char* SKILL_FORM = "'skill' must be a number from 0 to 1";
constexpr const char* TOUCH_FORM = "'touch' must be true or false";
// Shorter directions have no heading to steer by, m.
constexpr float MIN_LENGTH = 0.01f;
constexpr float DEFAULT_SKILL = 0.7f;

// The point steered at lies this many seconds ahead at the current speed, within limits, m.
constexpr float LOOK_SECONDS = 1.8f;
constexpr float MIN_LOOK = 14.0f;
constexpr float MAX_LOOK = 40.0f;
// Heading error that gives a full stick, degrees.
constexpr float FULL_STEER_ANGLE = 30.0f;
// The pad's dead zone, which a steering push starts beyond, and the least push given.
constexpr float STICK_DEAD_ZONE = 0.2f;
constexpr float MIN_STEER = 0.01f;
// Cruising speed from the least to the most skilled pilot, m/s.
constexpr float SLOW_CRUISE = 9.0f;
constexpr float FAST_CRUISE = 17.0f;
// Above the cruise by this much the pilot brakes, m/s; the brake grows over the next band.
constexpr float BRAKE_MARGIN = 2.0f;
constexpr float BRAKE_BAND = 6.0f;
// Before the fence at the bottom: the pilot stops within this distance, m, but not before the
// finish line.
constexpr float STOP_DISTANCE = 45.0f;
// Rails are lined up with from this far ahead, m; the grind button is held from this many
// seconds before the rail to its end, and a rail higher than a step is ollied onto.
constexpr float RAIL_REACH = 90.0f;
constexpr float GRIND_LEAD_SECONDS = 0.8f;
constexpr float OLLIE_SECONDS = 0.3f;
constexpr float OLLIE_PREPARE_SECONDS = 0.5f;
constexpr float STEP_HEIGHT = 0.35f;
// Stick per metre off the rail's line while lining up, and per m/s across it (so the
// pilot settles on the line rather than weaving over it).
constexpr float RAIL_LINE_GAIN = 0.08f;
constexpr float RAIL_DRIFT_GAIN = 0.12f;
// Kickers: lined up with from this far, the jump held from the kicker's foot and let go
// this many seconds before the lip.
constexpr float KICKER_REACH = 45.0f;
constexpr float LIP_SECONDS = 0.05f;
// Loops: ridden through along their own line from this far ahead, m.
constexpr float LOOP_REACH = 30.0f;
// Obstacles are passed this far clear of their side, m; the pilot keeps this far inside
// the groomed bed.
constexpr float OBSTACLE_CLEARANCE = 2.5f;
constexpr float BED_MARGIN = 2.0f;
// The take-off reads the stick of the frames before the jump: it is centred this long before, s.
constexpr float SPIN_LEAD_SECONDS = 0.1f;
// A rider slower than this on the ground for the given time is stuck; it is then pushed
// and turned toward the course for the given time.
constexpr float STALL_SPEED = 1.5f;
constexpr float STALL_SECONDS = 1.0f;
constexpr float UNSTICK_SECONDS = 1.5f;
// Standing still: the jump is held this long in every period, so the rider hops off, s.
constexpr float HOP_PERIOD = 1.0f;
constexpr float HOP_HOLD = 0.3f;
// Stance switches: about every interval (shorter with skill), on a quiet stretch at speed.
constexpr float SWITCH_INTERVAL = 40.0f;
constexpr float SWITCH_MIN_SPEED = 6.0f;
// Faster than this the half turn skids the rider across the course and stops it, m/s.
constexpr float SWITCH_MAX_SPEED = 10.0f;
// Only this long after the board came down onto the snow, when a landing's bounce is over, s.
constexpr float SWITCH_SETTLE_SECONDS = 2.0f;
constexpr float SWITCH_QUIET_DISTANCE = 40.0f;
constexpr float SWITCH_MAX_STEER = 0.3f;
// A stretch is quiet only where the course turns less than this over the quiet distance, degrees.
constexpr float SWITCH_MAX_TURN = 4.0f;
// Halfpipes: the pilot crosses the pipe no faster than rises it the air height over the lip
// (faster, it flies high and comes down on the deck or the lip's edge), the rest of its
// speed down the pipe, at least the given along speed. It holds its speed at what those two
// make: it tucks below it and, past it by the margin, brakes this much (a skid: a lighter
// brake only drags on a board that points where it goes). Faster, the pipe's slope adds
// along speed at every crossing, the walls come further apart and the crossings grow
// across past the air wanted, so the airs fly high and the line runs wild.
constexpr float PIPE_ALONG_SPEED = 6.0f;
constexpr float PIPE_SPEED_MARGIN = 0.3f;
constexpr float PIPE_BRAKE = 0.7f;
// The pipe is ridden into no faster than this, from this far before it (the run-in's
// cruise would carry twice the along speed wanted into the pipe), m/s and m; past it by
// a metre per second the pilot brakes as in the pipe.
constexpr float PIPE_ENTRY_SPEED = 9.0f;
constexpr float PIPE_ENTRY_REACH = 40.0f;
constexpr float PIPE_ENTRY_MARGIN = 1.0f;
// The stick held up a wall (just past the pad's dead zone).
constexpr float PIPE_WALL_PUSH = 0.25f;
// How high over the lip the rider is meant to rise, m.
constexpr float PIPE_AIR_HEIGHT = 0.5f;
// Past this far up the wall the other wall is next, m.
constexpr float PIPE_WALL_TURN = 0.5f;
// The pipe's last metres are ridden straight out to the finish.
constexpr float PIPE_EXIT = 8.0f;
// The double tap: press, release, press, release, seconds each.
constexpr float TAP_SECONDS = 0.08f;
constexpr int TAP_PHASES = 4;

const engine::KeyCode JUMP_KEY = engine::KeyCode::JoystickButton0;
const engine::KeyCode GRAB_KEY = engine::KeyCode::JoystickButton1;
const engine::KeyCode REAR_GRAB_KEY = engine::KeyCode::JoystickButton2;
const engine::KeyCode GRIND_KEY = engine::KeyCode::JoystickButton3;
// The HUD's touch controls, by their place in its layout; the pilot's fingers use ids the
// script's own fingers (which count up from 0) do not reach.
constexpr const char* HUD_LAYOUT = "UI_INGAME_HUD";
constexpr const char* STICK_BASE = "GAMEPLAY/STICK/BACKGROUND_IMAGE";
constexpr const char* OLLIE_BUTTON_PATH = "GAMEPLAY/BUTTONS/OLLIE_BUTTON";
constexpr const char* GRAB_BUTTON_PATH = "GAMEPLAY/BUTTONS/GRAB_BUTTON";
constexpr const char* GRIND_BUTTON_PATH = "GAMEPLAY/BUTTONS/GRIND_BUTTON";
constexpr int STICK_FINGER = 8;
constexpr int BUTTON_FINGER = 9;
// A full push puts the finger just inside the base's rim.
constexpr float TOUCH_RIM_SHARE = 0.95f;
// The pad's steering curve and the phone stick's dead zone and curve at middle sensitivity.
constexpr float PAD_STEERING_CURVE = 2.0f;
constexpr Vector2 TOUCH_DEAD_ZONE = {0.1f, 0.2f};
constexpr float TOUCH_STEERING_CURVE = 1.7f;
// The phone stick's round-to-square projection: a unit diagonal is this long on the square's scale.
constexpr float DIAGONAL_SHARE = 0.7071068f;
constexpr float SQUARE_SPAN = 0.41421356f;
constexpr int SQUARE_STEPS = 6;
constexpr const char* STEER_AXIS = "Horizontal";
constexpr const char* PUSH_AXIS = "Vertical";

Vector3 Flat(Vector3 aVector)
{
    return {aVector.x, 0.0f, aVector.z};
}

Vector3 OnPlane(Vector3 aVector, Vector3 aNormal)
{
    return aVector - aNormal * Vector3::Dot(aVector, aNormal);
}

bool IsCourseFollow(const nlohmann::json& aFollow)
{
    return aFollow.is_string() && aFollow.get<std::string>() == FOLLOW_COURSE;
}

// A skill past either end is taken at that end.
bool ReadSkill(const nlohmann::json& aValue, float& aSkill)
{
    if (!aValue.is_number() || !std::isfinite(aValue.get<float>()))
    {
        return false;
    }
    aSkill = Mathf::Clamp01(aValue.get<float>());
    return true;
}

} // namespace

CourseAutopilot::CourseAutopilot(float aSkill, bool aTouch, std::unique_ptr<engine::ScriptedInputBackend> aScript)
    : m_skill(aSkill)
    , m_script(std::move(aScript))
    , m_airTricks(aSkill, aTouch)
    , m_touch(aTouch)
{
}

CourseAutopilot::~CourseAutopilot() = default;

std::unique_ptr<CourseAutopilot> CourseAutopilot::FromFile(const std::filesystem::path& aPath)
{
    std::ifstream stream(aPath);
    if (!stream)
    {
        return nullptr;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return FromText(text.str(), aPath.filename().string());
}

std::unique_ptr<CourseAutopilot> CourseAutopilot::FromText(std::string_view aJson, std::string aSourceName)
{
    const nlohmann::json json = nlohmann::json::parse(aJson, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("follow"))
    {
        return nullptr;
    }
    if (!IsCourseFollow(json["follow"]))
    {
        engine::Log::Error("CourseAutopilot: " + aSourceName + ": " + FOLLOW_FORM + "; plain script played");
        return nullptr;
    }
    float skill = DEFAULT_SKILL;
    if (json.contains("skill") && !ReadSkill(json["skill"], skill))
    {
        engine::Log::Error("CourseAutopilot: " + aSourceName + ": " + SKILL_FORM);
    }
    bool touch = false;
    if (json.contains("touch"))
    {
        if (json["touch"].is_boolean())
        {
            touch = json["touch"].get<bool>();
        }
        else
        {
            engine::Log::Error("CourseAutopilot: " + aSourceName + ": " + TOUCH_FORM);
        }
    }
    auto script = engine::ScriptedInputBackend::FromText(aJson, std::move(aSourceName));
    return std::unique_ptr<CourseAutopilot>(new CourseAutopilot(skill, touch, std::move(script)));
}

std::string CourseAutopilot::Problem(std::string_view aJson)
{
    if (std::string problem = engine::ScriptedInputBackend::Problem(aJson); !problem.empty())
    {
        return problem;
    }
    const nlohmann::json json = nlohmann::json::parse(aJson);
    const auto place = [aJson](const char* aField) {
        return engine::JsonTextPlace::OfValue(aJson, std::string("/") + aField).ToString() + ": ";
    };
    float skill = DEFAULT_SKILL;
    if (json.contains("follow") && !IsCourseFollow(json["follow"]))
    {
        return place("follow") + FOLLOW_FORM;
    }
    if (json.contains("skill") && !ReadSkill(json["skill"], skill))
    {
        return place("skill") + SKILL_FORM;
    }
    if (json.contains("touch") && !json["touch"].is_boolean())
    {
        return place("touch") + TOUCH_FORM;
    }
    return {};
}

std::string CourseAutopilot::FileProblem(const std::filesystem::path& aPath)
{
    std::ifstream stream(aPath, std::ios::binary);
    if (std::error_code error; !std::filesystem::is_regular_file(aPath, error) || !stream)
    {
        return "cannot read the input script " + aPath.string();
    }
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string problem = Problem(text.str());
    if (problem.empty())
    {
        return problem;
    }
    // A fault the reader could not place has no line and column.
    return aPath.string() + (std::isdigit(static_cast<unsigned char>(problem.front())) ? ":" : ": ") + problem;
}

bool CourseAutopilot::IsPaused()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    return state && state->GamePaused;
}

// Hands off during the intro: a stick held then would be a key pressed, which leaves the
// intro the player means to watch. From the countdown on the stick is held ready.
bool CourseAutopilot::IsIntroOver()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    return state && state->AllPlayersReady;
}

void CourseAutopilot::Poll(engine::InputState& aState)
{
    if (m_script)
    {
        m_script->Poll(aState);
    }
    const SnowboardPawn* rider = m_rider ? m_rider->Get() : RideSession::FindRider();
    const TrackSceneInfo* track = TrackSceneInfo::Instance();
    if (!rider || !track || !rider->Body() || !IsIntroOver() || !LoadCourse())
    {
        return;
    }
    if (m_touch)
    {
        // A paused run is played on its menus: the thumbs leave the controls for them.
        WriteTouches(IsPaused() ? Stick{} : Decide(*rider, track->CentreLine()), aState);
        return;
    }
    const Stick stick = Decide(*rider, track->CentreLine());
    Write(stick, aState);
}

void CourseAutopilot::Follow(SnowboardPawn& aRider)
{
    m_rider = engine::Ref<SnowboardPawn>(&aRider);
}

bool CourseAutopilot::LoadCourse()
{
    const std::string& file = TrackSceneInfo::Instance()->DescriptionFile();
    if (m_course && m_course->file == file)
    {
        return true;
    }
    m_course.reset();
    const std::string_view path = std::string_view(file).substr(0, file.rfind(".json"));
    const std::optional<TrackDescription> description = TrackDescription::Load(path);
    if (!description)
    {
        return false;
    }
    Course course;
    course.file = file;
    course.finish = description->finish.at;
    for (const TrackFeature& feature : description->features)
    {
        if (const auto* rail = std::get_if<TrackRail>(&feature); rail && rail->points.size() >= 2)
        {
            float height = 0.0f;
            for (const Vector3& point : rail->points)
            {
                height = std::max(height, point.z);
            }
            course.rails.push_back({rail->points.front().x, rail->points.back().x, rail->points.front().y, height});
        }
        else if (const auto* kicker = std::get_if<TrackKicker>(&feature))
        {
            course.kickers.push_back({kicker->place.at, kicker->place.at + kicker->length, kicker->place.offset,
                                      kicker->width * 0.5f, kicker->height});
        }
        else if (const auto* obstacle = std::get_if<TrackObstacle>(&feature))
        {
            course.obstacles.push_back({obstacle->place.at - obstacle->size.z * 0.5f,
                                        obstacle->place.at + obstacle->size.z * 0.5f, obstacle->place.offset,
                                        obstacle->size.x * 0.5f});
        }
        else if (const auto* roller = std::get_if<TrackRoller>(&feature))
        {
            course.rollers.push_back({roller->at, roller->at + roller->length, 0.0f, 0.0f});
        }
        else if (const auto* pipe = std::get_if<TrackHalfpipe>(&feature))
        {
            course.pipes.push_back({pipe->from, pipe->to, 0.0f, 0.0f, pipe->radius + pipe->vert});
        }
        else if (const auto* loop = std::get_if<TrackLoop>(&feature))
        {
            course.loops.push_back(
                {loop->place.at, loop->place.at + 2.0f * loop->radius, loop->place.offset, loop->width * 0.5f});
        }
    }
    m_course = std::move(course);
    return true;
}

CourseAutopilot::Stick CourseAutopilot::Decide(const SnowboardPawn& aRider, const TrackCentreLine& aLine)
{
    const engine::Rigidbody* body = aRider.Body();
    const Vector3 position = body->GetPosition();
    const float speed = body->GetVelocity().Magnitude();
    const float at = aLine.AtOf(position);
    const float delta = engine::Time::DeltaTime();
    Stick stick;
    const eSnowboardPawnMode mode = aRider.PawnMode();
    if (mode == eSnowboardPawnMode::InAir)
    {
        m_onSnow = 0.0f;
        return Fly(aRider, aLine, at, speed);
    }
    const Span* kicker = mode == eSnowboardPawnMode::OnGround ? KickerAhead(at, 0.0f) : nullptr;
    const bool atLip = kicker && at >= kicker->to - speed * (LIP_SECONDS + SPIN_LEAD_SECONDS);
    if (!atLip)
    {
        m_airTricks.Ride(mode == eSnowboardPawnMode::OnGround);
    }
    if (mode == eSnowboardPawnMode::Grinding)
    {
        const Rail* rail = RailAhead(at, 0.0f);
        stick.grind = rail != nullptr;
        return stick;
    }
    if (mode == eSnowboardPawnMode::Idle)
    {
        // Standing: push forward and hop now and then until the rider rides off.
        m_idle += delta;
        stick.push = 1.0f;
        stick.jump = std::fmod(m_idle, HOP_PERIOD) < HOP_HOLD;
        return stick;
    }
    m_idle = 0.0f;
    if (mode != eSnowboardPawnMode::OnGround)
    {
        m_stalled = 0.0f;
        m_onSnow = 0.0f;
        return stick;
    }
    m_onSnow += delta;
    if (const Span* pipe = PipeAt(at))
    {
        return RidePipe(aRider, aLine, at, *pipe);
    }
    const float look = Mathf::Clamp(speed * LOOK_SECONDS, MIN_LOOK, MAX_LOOK);
    const float offset = AvoidObstacles(at, look, TargetOffset(at, look));
    stick.steer = Steering(aRider, aLine, at, offset);
    stick.push =
        PipeAhead(at, PIPE_ENTRY_REACH) ? PipePush(speed, PIPE_ENTRY_SPEED, PIPE_ENTRY_MARGIN) : Push(speed, at, aLine);

    if (const Rail* rail = RailAhead(at, RAIL_REACH))
    {
        const float toRail = rail->from - at;
        stick.grind = toRail < speed * GRIND_LEAD_SECONDS;
        if (rail->height > STEP_HEIGHT && toRail > 0.0f)
        {
            // Held to prepare, let go to ollie just before the rail; the stick is centred
            // from the crouch to the take-off, or it would spin the ollie.
            stick.jump = toRail < speed * OLLIE_PREPARE_SECONDS && toRail > speed * OLLIE_SECONDS;
            if (toRail < speed * OLLIE_PREPARE_SECONDS && toRail > speed * (OLLIE_SECONDS - SPIN_LEAD_SECONDS))
            {
                stick.steer = 0.0f;
                stick.push = 0.0f;
            }
        }
    }
    if (kicker)
    {
        // The stick at the take-off is the air's spin and flip: centred up the ramp, set
        // for the trick at the lip.
        stick.jump = at < kicker->to - speed * LIP_SECONDS;
        stick.push = std::max(stick.push, 0.0f);
        if (atLip)
        {
            const Vector2 kick = m_airTricks.TakeOff(
                aRider, aLine, aLine.SurfacePoint(kicker->to, kicker->offset) + Vector3::Up() * kicker->height);
            stick.steer = kick.x;
            stick.push = kick.y;
        }
    }

    m_stalled = speed < STALL_SPEED ? m_stalled + delta : 0.0f;
    if (m_stalled > STALL_SECONDS)
    {
        m_unstick = UNSTICK_SECONDS;
        m_unstickSteer = stick.steer >= 0.0f ? 1.0f : -1.0f;
        m_stalled = 0.0f;
    }
    if (m_unstick > 0.0f)
    {
        // Stuck: turn hard toward the course (one way, or the flicking stick would be a
        // stance switch), push and hop free of whatever holds the board, the stick centred
        // for the hop so it takes off without a spin.
        m_unstick -= delta;
        stick.push = 1.0f;
        const float phase = std::fmod(m_unstick, HOP_PERIOD);
        stick.jump = phase > HOP_PERIOD - HOP_HOLD;
        stick.steer = phase > HOP_PERIOD - HOP_HOLD - SPIN_LEAD_SECONDS ? 0.0f : m_unstickSteer;
    }
    Stick out = stick;
    StanceSwitch(aLine, at, stick, speed, delta, out);
    return out;
}

float CourseAutopilot::TargetOffset(float aAt, float aLook) const
{
    if (const Rail* rail = RailAhead(aAt, RAIL_REACH))
    {
        return rail->offset;
    }
    if (const Span* kicker = KickerAhead(aAt, KICKER_REACH))
    {
        return kicker->offset;
    }
    for (const Span& loop : m_course->loops)
    {
        if (aAt + aLook + LOOP_REACH >= loop.from && aAt <= loop.to)
        {
            return loop.offset;
        }
    }
    return 0.0f;
}

float CourseAutopilot::AvoidObstacles(float aAt, float aLook, float aOffset) const
{
    float offset = aOffset;
    for (const Span& obstacle : m_course->obstacles)
    {
        if (obstacle.to < aAt || obstacle.from > aAt + aLook + OBSTACLE_CLEARANCE * 4.0f)
        {
            continue;
        }
        const float clear = obstacle.halfWidth + OBSTACLE_CLEARANCE;
        if (std::abs(offset - obstacle.offset) < clear)
        {
            // Pass on the side with more room toward the centre line.
            offset = obstacle.offset > 0.0f ? obstacle.offset - clear : obstacle.offset + clear;
        }
    }
    return offset;
}

const CourseAutopilot::Rail* CourseAutopilot::RailAhead(float aAt, float aReach) const
{
    for (const Rail& rail : m_course->rails)
    {
        if (aAt <= rail.to && aAt + aReach >= rail.from)
        {
            return &rail;
        }
    }
    return nullptr;
}

const CourseAutopilot::Span* CourseAutopilot::KickerAhead(float aAt, float aReach) const
{
    for (const Span& kicker : m_course->kickers)
    {
        if (aAt <= kicker.to && aAt + aReach >= kicker.from)
        {
            return &kicker;
        }
    }
    return nullptr;
}

const CourseAutopilot::Span* CourseAutopilot::PipeAt(float aAt) const
{
    for (const Span& pipe : m_course->pipes)
    {
        if (aAt >= pipe.from && aAt <= pipe.to - PIPE_EXIT)
        {
            return &pipe;
        }
    }
    return nullptr;
}

bool CourseAutopilot::PipeAhead(float aAt, float aReach) const
{
    return std::any_of(m_course->pipes.begin(), m_course->pipes.end(),
                       [&](const Span& aPipe) { return aAt < aPipe.from && aAt + aReach >= aPipe.from; });
}

float CourseAutopilot::PipePush(float aSpeed, float aHeld, float aMargin)
{
    if (aSpeed < aHeld)
    {
        return 1.0f;
    }
    return aSpeed > aHeld + aMargin ? -PIPE_BRAKE : 0.0f;
}

CourseAutopilot::Stick CourseAutopilot::RidePipe(const SnowboardPawn& aRider, const TrackCentreLine& aLine, float aAt,
                                                 const Span& aPipe)
{
    const engine::Rigidbody* body = aRider.Body();
    const Vector3 position = body->GetPosition();
    const Vector3 velocity = body->GetVelocity();
    const TrackCentreLine::Sample sample = aLine.SampleAt(aAt);
    const TrackCentreLine::Frame frame = aLine.FrameAt(aAt, 0.0f);
    const float halfWidth = sample.width * 0.5f;
    const float offset = Vector3::Dot(position - sample.centre, frame.right);
    const float across = Vector3::Dot(velocity, frame.right);
    // Up the wall ridden at and heading back down it: the other wall is next.
    if (offset * m_pipeSide > halfWidth + PIPE_WALL_TURN && across * m_pipeSide <= 0.0f)
    {
        m_pipeSide = -m_pipeSide;
    }
    // The line wanted runs across to the next wall and up it; it is steered on the snow
    // under the board, flat bed and curved wall alike.
    const SnowboardPhysicsComponent* physics = aRider.PhysicsComponent();
    const Vector3 normal = physics ? physics->GroundNormal() : frame.up;
    const float speed = velocity.Magnitude();
    // Across the pipe no faster than rises the rider a little over the lip: faster, the
    // board meets the wall square and flies out over the deck; the rest goes down the pipe.
    const float rise = aPipe.height + PIPE_AIR_HEIGHT;
    const float mostAcross = std::sqrt(2.0f * std::abs(engine::Physics::GetGravity().y) * rise);
    const float toWall =
        std::min(std::sqrt(std::max(0.0f, speed * speed - PIPE_ALONG_SPEED * PIPE_ALONG_SPEED)), mostAcross);
    const float downPipe = std::sqrt(std::max(0.0f, speed * speed - toWall * toWall));
    // Across the pipe on the snow under the board: over the bed toward the wall, up a wall's curve.
    const Vector3 acrossPipe = Vector3::Cross(normal, frame.forward).Normalized() * m_pipeSide;
    const Vector3 wanted = OnPlane(frame.forward, normal).Normalized() * downPipe + acrossPipe * toWall;
    const Vector3 moving = OnPlane(speed > STALL_SPEED ? velocity : aRider.GetForwardVector(), normal);
    Stick stick;
    if (wanted.Magnitude() > MIN_LENGTH && moving.Magnitude() > MIN_LENGTH)
    {
        const float steer = Mathf::Clamp(Vector3::SignedAngle(moving, wanted, normal) / FULL_STEER_ANGLE, -1.0f, 1.0f);
        stick.steer = std::abs(steer) < MIN_STEER
                          ? 0.0f
                          : Mathf::Sign(steer) * Mathf::Lerp(STICK_DEAD_ZONE, 1.0f, std::abs(steer));
    }
    const float held = std::sqrt(mostAcross * mostAcross + PIPE_ALONG_SPEED * PIPE_ALONG_SPEED);
    stick.push = PipePush(speed, held, PIPE_SPEED_MARGIN);
    // Up a wall the tuck's push would drive the board on up past its own momentum, and no
    // push at all would let the slow rider's brake stall it there: the stick is eased to
    // just past the pad's dead zone.
    if (std::abs(offset) > halfWidth)
    {
        stick.push = std::min(stick.push, PIPE_WALL_PUSH);
    }
    return stick;
}

bool CourseAutopilot::RollerAhead(float aAt, float aReach) const
{
    return std::any_of(m_course->rollers.begin(), m_course->rollers.end(),
                       [&](const Span& aRoller) { return aAt <= aRoller.to && aAt + aReach >= aRoller.from; });
}

bool CourseAutopilot::LoopAhead(float aAt, float aReach) const
{
    return std::any_of(m_course->loops.begin(), m_course->loops.end(),
                       [&](const Span& aLoop) { return aAt <= aLoop.to && aAt + aReach >= aLoop.from; });
}

float CourseAutopilot::Steering(const SnowboardPawn& aRider, const TrackCentreLine& aLine, float aAt,
                                float aOffset) const
{
    const TrackCentreLine::Sample sample = aLine.SampleAt(aAt);
    const float bed = std::max(0.0f, sample.width * 0.5f - BED_MARGIN);
    float ahead =
        std::min(aAt + Mathf::Clamp(aRider.Body()->GetVelocity().Magnitude() * LOOK_SECONDS, MIN_LOOK, MAX_LOOK),
                 aLine.Length());
    if (const Rail* rail = RailAhead(aAt, 0.0f); rail && rail->to - aAt > MIN_LOOK)
    {
        // On the rail, aimed at its far end, so the line runs along it.
        ahead = rail->to;
    }
    const Vector3 target = aLine.SurfacePoint(ahead, Mathf::Clamp(aOffset, -bed, bed));
    const Vector3 position = aRider.Body()->GetPosition();
    const Vector3 velocity = Flat(aRider.Body()->GetVelocity());
    const Vector3 heading = velocity.Magnitude() > STALL_SPEED ? velocity : Flat(aRider.GetForwardVector());
    const Vector3 toTarget = Flat(target - position);
    if (heading.Magnitude() < MIN_LENGTH || toTarget.Magnitude() < MIN_LENGTH)
    {
        return 0.0f;
    }
    float steer = Vector3::SignedAngle(heading, toTarget, Vector3::Up()) / FULL_STEER_ANGLE;
    if (RailAhead(aAt, RAIL_REACH))
    {
        // Lining up: the board's own drift would leave the rider a few metres off the
        // rail's line, so the distance from that line steers too.
        const Vector3 right = aLine.FrameAt(aAt, 0.0f).right;
        const float offset = Vector3::Dot(position - sample.centre, right);
        const float drift = Vector3::Dot(velocity, right);
        steer += (Mathf::Clamp(aOffset, -bed, bed) - offset) * RAIL_LINE_GAIN - drift * RAIL_DRIFT_GAIN;
    }
    // A player pushes a small correction past the pad's dead zone, or it would do nothing.
    steer = Mathf::Clamp(steer, -1.0f, 1.0f);
    return std::abs(steer) < MIN_STEER ? 0.0f
                                       : Mathf::Sign(steer) * Mathf::Lerp(STICK_DEAD_ZONE, 1.0f, std::abs(steer));
}

float CourseAutopilot::Push(float aSpeed, float aAt, const TrackCentreLine& aLine) const
{
    // A player rides through the finish line and stops beyond it.
    const float finish = m_course ? m_course->finish : 0.0f;
    if (aAt > std::max(aLine.Length() - STOP_DISTANCE, finish))
    {
        return -1.0f;
    }
    const float cruise = Mathf::Lerp(SLOW_CRUISE, FAST_CRUISE, m_skill);
    if (aSpeed < cruise)
    {
        return 1.0f;
    }
    if (aSpeed > cruise + BRAKE_MARGIN)
    {
        return -Mathf::Clamp01((aSpeed - cruise - BRAKE_MARGIN) / BRAKE_BAND);
    }
    return 0.0f;
}

// In the air the stick and the grab buttons are the trick's; over a rail the grind button is
// held instead, so the rider catches the rail it comes down on.
CourseAutopilot::Stick CourseAutopilot::Fly(const SnowboardPawn& aRider, const TrackCentreLine& aLine, float aAt,
                                            float aSpeed)
{
    Stick stick;
    const float left = m_airTricks.TimeToLanding(aRider, aLine);
    stick.grind = RailAhead(aAt, aSpeed * GRIND_LEAD_SECONDS) != nullptr;
    const bool railBelow = RailAhead(aAt, aSpeed * (left + GRIND_LEAD_SECONDS)) != nullptr;
    // Off the groomed bed the snow is where the track's line only guesses it: no air there
    // is short enough to trust a tapped grab to.
    const TrackCentreLine::Sample sample = aLine.SampleAt(aAt);
    const float offset = Vector3::Dot(aRider.Body()->GetPosition() - sample.centre, aLine.FrameAt(aAt, 0.0f).right);
    const Span* pipe = PipeAt(aAt);
    const bool onBed = std::abs(offset) <= sample.width * 0.5f + (pipe ? pipe->height : 0.0f);
    const CourseAirTricks::Hands hands = m_airTricks.Fly(aRider, left, !railBelow, onBed);
    stick.steer = hands.spin;
    stick.push = hands.flip;
    stick.grab = hands.grab && !stick.grind;
    stick.rearGrab = hands.rearGrab && !stick.grind;
    return stick;
}

void CourseAutopilot::StanceSwitch(const TrackCentreLine& aLine, float aAt, const Stick& aStick, float aSpeed,
                                   float aDelta, Stick& aOut)
{
    m_sinceSwitch += aDelta;
    if (m_switchClock < 0.0f)
    {
        const float turn =
            Mathf::DeltaAngle(aLine.SampleAt(aAt).heading, aLine.SampleAt(aAt + SWITCH_QUIET_DISTANCE).heading);
        const bool quiet = !RailAhead(aAt, SWITCH_QUIET_DISTANCE) && !KickerAhead(aAt, SWITCH_QUIET_DISTANCE) &&
                           !RollerAhead(aAt, SWITCH_QUIET_DISTANCE) && !LoopAhead(aAt, SWITCH_QUIET_DISTANCE) &&
                           std::abs(turn) < SWITCH_MAX_TURN;
        const float interval = SWITCH_INTERVAL * (2.0f - m_skill);
        if (m_sinceSwitch < interval || !quiet || m_onSnow < SWITCH_SETTLE_SECONDS || aSpeed < SWITCH_MIN_SPEED ||
            aSpeed > SWITCH_MAX_SPEED || std::abs(aStick.steer) > SWITCH_MAX_STEER || aStick.jump || aStick.grind)
        {
            return;
        }
        m_switchClock = 0.0f;
        m_sinceSwitch = 0.0f;
    }
    const int phase = static_cast<int>(m_switchClock / TAP_SECONDS);
    m_switchClock += aDelta;
    if (phase >= TAP_PHASES)
    {
        m_switchClock = -1.0f;
        return;
    }
    aOut.steer = phase % 2 == 0 ? 1.0f : 0.0f;
}

void CourseAutopilot::WriteTouches(const Stick& aStick, engine::InputState& aState)
{
    const engine::SceneObject* hud = engine::SceneObject::Find(HUD_LAYOUT);
    const engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    const auto control = [hud](const std::string& aPath) -> const engine::KitButton* {
        const engine::Transform* found = hud ? hud->GetTransform().Find(aPath) : nullptr;
        const engine::KitButton* button = found ? found->GetSceneObject().GetComponent<engine::KitButton>() : nullptr;
        return button && button->GetSceneObject().IsActiveInHierarchy() && button->IsShown() ? button : nullptr;
    };
    const auto screenOf = [camera](const engine::KitButton& aButton) {
        const Vector2 centre = aButton.WorldRect().Center();
        return camera->WorldToScreenPoint({centre.x, centre.y, 0.0f});
    };
    std::vector<engine::Touch> touches = aState.Touches();
    const engine::KitButton* base = camera ? control(STICK_BASE) : nullptr;
    std::optional<Vector2> stick;
    if (base)
    {
        // The knob goes where the pad's stick would be, within the base's rim.
        const float radius = base->WorldRect().width * 0.5f * camera->PixelsPerUnit() * TOUCH_RIM_SHARE;
        const Vector2 knob = TouchStick(aStick);
        if (knob != Vector2())
        {
            stick = screenOf(*base) + knob * radius;
        }
        if (stick && !m_stickFinger)
        {
            // The thumb comes down on the stick's centre, then moves; a centred stick is let go.
            stick = screenOf(*base);
        }
    }
    MoveFinger(STICK_FINGER, m_stickFinger, stick, touches);

    // One action button at a time, as the HUD takes them.
    std::string wanted;
    if (aStick.grind)
    {
        wanted = GRIND_BUTTON_PATH;
    }
    else if (aStick.jump)
    {
        wanted = OLLIE_BUTTON_PATH;
    }
    else if (aStick.grab || aStick.rearGrab)
    {
        wanted = GRAB_BUTTON_PATH;
    }
    const engine::KitButton* button = camera && !wanted.empty() ? control(wanted) : nullptr;
    if (wanted != m_heldButton && m_buttonFinger)
    {
        // The held button is let go first; the next one is pressed in the following frame.
        MoveFinger(BUTTON_FINGER, m_buttonFinger, std::nullopt, touches);
        m_heldButton.clear();
    }
    else
    {
        MoveFinger(BUTTON_FINGER, m_buttonFinger, button ? std::optional<Vector2>(screenOf(*button)) : std::nullopt,
                   touches);
        m_heldButton = button ? wanted : std::string();
    }
    aState.SetTouches(std::move(touches));
}

Vector2 CourseAutopilot::TouchStick(const Stick& aStick)
{
    // The phone stick shapes its knob otherwise than the pad its stick (another dead zone
    // and steering curve): the knob goes where the HUD offers what the pad would have.
    const auto axis = [](float aPad, float aPadDeadZone, float aPadCurve, float aTouchDeadZone, float aTouchCurve) {
        const float offered =
            std::pow(Mathf::Clamp01((std::abs(aPad) - aPadDeadZone) / (1.0f - aPadDeadZone)), aPadCurve);
        const float knob =
            offered > 0.0f ? aTouchDeadZone + (1.0f - aTouchDeadZone) * std::pow(offered, 1.0f / aTouchCurve) : 0.0f;
        return Mathf::Sign(aPad) * knob;
    };
    const Vector2 square(
        axis(aStick.steer, STICK_DEAD_ZONE, PAD_STEERING_CURVE, TOUCH_DEAD_ZONE.x, TOUCH_STEERING_CURVE),
        axis(aStick.push, STICK_DEAD_ZONE, 1.0f, TOUCH_DEAD_ZONE.y, 1.0f));
    // The HUD projects its round knob onto a square: the knob sits inside that projection.
    float scale = 1.0f;
    for (int step = 0; step < SQUARE_STEPS; ++step)
    {
        const Vector2 knob = square * scale;
        const float t = Mathf::Clamp01((std::abs(knob.x) + std::abs(knob.y) - 1.0f) / SQUARE_SPAN);
        scale = Mathf::Lerp(1.0f, DIAGONAL_SHARE, t);
    }
    return square * scale;
}

void CourseAutopilot::MoveFinger(int aFingerId, std::optional<Vector2>& aWas, std::optional<Vector2> aNow,
                                 std::vector<engine::Touch>& aTouches)
{
    engine::Touch touch;
    touch.fingerId = aFingerId;
    if (!aNow)
    {
        if (aWas)
        {
            touch.position = *aWas;
            touch.phase = engine::TouchPhase::Ended;
            aTouches.push_back(touch);
        }
        aWas.reset();
        return;
    }
    touch.position = *aNow;
    touch.deltaPosition = aWas ? *aNow - *aWas : Vector2();
    touch.phase = !aWas                                    ? engine::TouchPhase::Began
                  : touch.deltaPosition.Magnitude() > 0.0f ? engine::TouchPhase::Moved
                                                           : engine::TouchPhase::Stationary;
    aTouches.push_back(touch);
    aWas = aNow;
}

void CourseAutopilot::Write(const Stick& aStick, engine::InputState& aState)
{
    aState.SetAxis(STEER_AXIS, aStick.steer);
    aState.SetAxis(PUSH_AXIS, aStick.push);
    aState.SetKey(JUMP_KEY, aStick.jump);
    aState.SetKey(GRAB_KEY, aStick.grab);
    aState.SetKey(REAR_GRAB_KEY, aStick.rearGrab);
    aState.SetKey(GRIND_KEY, aStick.grind);
}
