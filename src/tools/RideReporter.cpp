/*
 * Turns one ride into printed event lines and summary figures by two routes. Hook calls from the
 * rider report discrete events such as jumps, landings, grinds and bails, while the per-frame
 * passes measure what has no hook: distance, speed, stalls, course exits, the finish, cameras and
 * sounds. Update finds the rider, subscribes to its scoring and follows the game state; LateUpdate
 * then samples the body. The two routes meet in shared members: a landing hook leaves a pending
 * speed for the next LateUpdate, and m_unlockSeen decides whether stalls and respawns count. Once
 * m_runOver is set, the per-frame sampling stops.
 */
#include "tools/RideReporter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "presentation/SnowboardReplayCameraViewpoint.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPawnAudioComponent.h"
#include "rules/SnowboardScoringTrick.h"
#include "tools/ReportTimestamp.h"
#include "tools/RideSession.h"
#include "tools/TrackSceneInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Tq_GameplayFramework::TqWorldInfo;

namespace
{
// A move longer than this within one frame is a teleport (respawn, return to the
// course), not riding.
constexpr float TELEPORT_DISTANCE = 5.0f;
// A clip counts as heard above the first volume and as silent below the second, so a
// sound shaped by speed does not flicker on and off.
constexpr float AUDIBLE_VOLUME = 0.1f;
constexpr float SILENT_VOLUME = 0.02f;
// An air or ground change this soon after the last one is flicker; this many in a row are
// a burst.
constexpr float FLICKER_SECONDS = 0.5f;
constexpr int FLICKER_BURST = 3;
// A rider slower than this for longer than the time is stalled.
constexpr float STALL_SPEED = 1.0f;
constexpr float STALL_SECONDS = 3.0f;
// Where the pilot stops at the bottom, a stop is no stall, m.
constexpr float RUN_OUT = 50.0f;
// How long the ride goes on after the finish, s.
constexpr float AFTER_FINISH_SECONDS = 4.0f;
// A landing that changes the speed by more than this is one a player would feel, m/s.
constexpr float HARD_LANDING = 3.0f;
// The rider is off the course this far beyond the slope's edge or ends, m.
constexpr float OFF_COURSE_MARGIN = 1.0f;
// An air phase longer than this is an air a player would call one, s.
constexpr float AIR_SECONDS = 0.5f;

// The clips a player hears from a source now: its own clip while it plays loud enough,
// and its one-shots.
std::set<std::string> HeardClips(const engine::AudioSource& aSource, bool aWasHeard)
{
    // A set, so two overlapping one-shots of the same clip are one entry and give no second "on"
    // line.
    std::set<std::string> clips;
    // Two thresholds give hysteresis. At volume 0.05 a source that was heard last frame stays
    // heard, since 0.05 is above 0.02, while a silent one stays silent, since 0.05 is below 0.1.
    const float threshold = aWasHeard ? SILENT_VOLUME : AUDIBLE_VOLUME;
    if (const engine::AudioClip* clip = aSource.clip.Get(); clip && aSource.IsPlaying() && aSource.volume >= threshold)
    {
        clips.insert(clip->GetName());
    }
    // One-shots are taken without a volume test, so one of them is enough to make the source count
    // as heard and to lower the threshold for its own clip on the next frame.
    for (int index = 0; index < aSource.GetOneShotCount(); ++index)
    {
        if (const engine::AudioClip* clip = aSource.GetOneShotClip(index))
        {
            clips.insert(clip->GetName());
        }
    }
    return clips;
}
} // namespace

// Leaving soon after a touchdown marks the whole coming flight as a bounce, however long it lasts.
// A negative m_touchdownAt means there has been no touchdown yet, so the first departure is no
// bounce.
void LandingCount::LeaveSnow(float aNow)
{
    m_bouncing = m_touchdownAt >= 0.0f && aNow - m_touchdownAt < BOUNCE_SECONDS;
}

bool LandingCount::TouchSnow(float aNow)
{
    // With touchdowns and departures in seconds: touching at 10.0 counts, leaving at 10.1 sets
    // m_bouncing, and touching at 10.9 is still the same landing. Leaving at 11.5 is 0.6 s after
    // that touchdown, so touching at 12.0 counts again. The time test alone covers a second touch
    // with no departure in between.
    const bool bounce = m_bouncing || (m_touchdownAt >= 0.0f && aNow - m_touchdownAt < BOUNCE_SECONDS);
    // Stored for bounces too, so a chain of quick bounces keeps extending one landing.
    m_touchdownAt = aNow;
    m_bouncing = false;
    return !bounce;
}

ENGINE_REGISTER_CLASS(RideReporter);

const engine::ClassInfo& RideReporter::StaticClass()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for its callers.
    static const engine::ClassInfo info =
        engine::ClassBuilder<RideReporter, SnowboardPawnComponent>("Ride.RideReporter").Build();
    return info;
}

SnowboardPawn* RideReporter::Rider() const
{
    return m_rider.Get();
}

void RideReporter::Update()
{
    // The base class runs first, then the rider is looked for before its scoring component, so
    // both can be joined in the same frame.
    SnowboardPawnComponent::Update();
    FindRider();
    WatchScoring();
    WatchRun();
}

void RideReporter::LateUpdate()
{
    // Sampling comes before the sound and camera checks, so a finish line found in this frame is
    // printed ahead of their lines.
    Accumulate();
    WatchSounds();
    WatchCameras();
}

// The run's rules say so as the rider enters the finish volume, before its middle.
bool RideReporter::HasFinished(const SnowboardPawn& aRider)
{
    const Tq_GameplayFramework::TqController* controller = aRider.Controller();
    const Tq_GameplayFramework::TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
    // A rider without a controller or a player state counts as not finished.
    return state && state->PlayerFinishState() == Tq_GameplayFramework::TqPlayerState::eFinishState::LEVEL_COMPLETE;
}

void RideReporter::FindRider()
{
    const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
    // The search is skipped while a rider is already held, when no game is active and during a
    // replay; otherwise it is tried again on the next Update until a rider turns up.
    SnowboardPawn* rider = m_rider.Get() || !game || game->IsReplay() ? nullptr : RideSession::FindRider();
    if (!rider)
    {
        return;
    }
    m_rider = rider;
    // Joining the list is what makes the rider's hooks reach this object. Setting m_rider just
    // before it stops the next Update from adding a second entry, which would count events twice.
    rider->allComponents.push_back(engine::Ref<SnowboardPawnComponent>(this));
    if (const TrackSceneInfo* track = TrackSceneInfo::Instance())
    {
        m_summary.trackLength = track->CentreLine().Length();
        if (track->Finish())
        {
            // The finish is kept as a distance along the centre line, so it compares directly with
            // the rider's own position. Without a finish object it stays 0, which Accumulate reads
            // as having none.
            m_finishAt = track->CentreLine().AtOf(track->Finish()->GetTransform().GetPosition());
            m_summary.hasFinish = true;
        }
    }
    // The player's name as the player reads it; the object's name carries a temporary id.
    const Tq_GameplayFramework::TqController* controller = rider->Controller();
    const Tq_GameplayFramework::TqPlayerInfo* player = controller ? controller->PlayerInfo() : nullptr;
    Report("rider " + (player ? player->GetName() : std::string("(no player)")) + " on the track");
}

void RideReporter::WatchScoring()
{
    SnowboardPawn* rider = m_rider.Get();
    // The lookup repeats until the component is found; after that m_scoring blocks it, so the
    // handler is added once and a trick is not counted twice.
    auto* scoring =
        rider && !m_scoring.Get() ? rider->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
    if (!scoring)
    {
        return;
    }
    m_scoring = scoring;
    scoring->OnTrickConsumed().Add(this, &RideReporter::OnTrickConsumed);
}

void RideReporter::OnTrickConsumed(SnowboardScoringTrickRef aTrick)
{
    // Empty references, tricks worth nothing and tricks banked after the run is over are left out.
    if (!aTrick || aTrick->GetPoints() <= 0 || m_runOver)
    {
        return;
    }
    ++m_summary.tricksScored;
    // The two kinds are independent: a special trick with a flip adds to both, so their sum can
    // exceed tricksScored.
    m_summary.flipTricks += aTrick->FlipCount() > 0 ? 1 : 0;
    m_summary.specialTricks += aTrick->GetSpecialPoints() > 0 ? 1 : 0;
}

void RideReporter::WatchRun()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    // A non-null state implies a non-null game, so testing state first guards the IsReplay call.
    if (!state || game->IsReplay() || m_runOver)
    {
        return;
    }
    if (state->GameStartUnlock && !m_unlockSeen)
    {
        // Latched for the rest of the ride. Stalls and respawns count only from here on, which
        // leaves out the wait at the start.
        m_unlockSeen = true;
        Report("GO! input unlocked");
    }
    if (state->GameOver)
    {
        m_runOver = true;
        Report("run over");
    }
    else if (m_summary.reachedFinish && engine::Time::GameTime() - m_finishedAt > AFTER_FINISH_SECONDS)
    {
        // The ride is told once the rider has run out past the finish.
        m_runOver = true;
        Report("ride over after the finish");
    }
    const bool blocked = SnowboardCollisionCuller::IsBlocked();
    // Only the change from free to blocked counts, so a block that lasts many frames is one event.
    if (blocked && !m_wasBlocked && m_rider.Get())
    {
        ++m_summary.outOfBounds;
        Report("left the level's collision, brought back onto the course");
    }
    m_wasBlocked = blocked;
}

void RideReporter::CountActiveColliders()
{
    const std::vector<CullableCollision>* records = SnowboardCollisionCuller::AllColliders();
    // Frames before the culler has started are left out, as they would distort the average.
    if (!records || !SnowboardCollisionCuller::IsInit())
    {
        return;
    }
    int active = 0;
    for (const CullableCollision& record : *records)
    {
        const engine::SceneObject* object = record.sceneObject.Get();
        active += object && object->IsActiveSelf() ? 1 : 0;
    }
    ++m_culledFrames;
    m_summary.levelColliders = static_cast<int>(records->size());
    // A running mean that needs no stored history: the old mean moves by the difference divided by
    // the number of frames. With 10 active and then 20, it goes 0 to 10, then 10 + (20 - 10) / 2 =
    // 15. The frame count must be raised first, or the first frame divides by zero.
    m_summary.activeColliders +=
        (static_cast<float>(active) - m_summary.activeColliders) / static_cast<float>(m_culledFrames);
}

void RideReporter::Accumulate()
{
    SnowboardPawn* rider = m_rider.Get();
    engine::Rigidbody* body = rider ? rider->Body() : nullptr;
    if (!body || m_runOver)
    {
        return;
    }
    const engine::Vector3 position = body->GetPosition();
    if (m_hasLastPosition)
    {
        const float step = engine::Vector3::Distance(position, m_lastPosition);
        // At 30 m/s and 60 frames a second a step is 0.5 m, far below the limit. A longer jump is
        // dropped, but its end is still stored below, so the next step is measured from the new
        // place.
        if (step < TELEPORT_DISTANCE)
        {
            m_summary.distance += step;
        }
    }
    m_lastPosition = position;
    m_hasLastPosition = true;
    m_summary.topSpeed = std::max(m_summary.topSpeed, body->GetVelocity().Magnitude());
    const float frame = engine::Time::DeltaTime();
    // Time in the other modes goes to neither total.
    if (rider->PawnMode() == eSnowboardPawnMode::InAir)
    {
        m_summary.airTime += frame;
    }
    else if (rider->PawnMode() == eSnowboardPawnMode::Grinding)
    {
        m_summary.grindTime += frame;
    }
    const float at = TrackPosition(position);
    WatchFigures(*rider, position, body->GetVelocity().Magnitude(), at);
    CountActiveColliders();
    m_summary.furthest = std::max(m_summary.furthest, at);
    // Either sign is enough: the position passing the finish or the player state saying so. The
    // flag is latched, so m_finishedAt keeps the first crossing and the wait in WatchRun is not
    // restarted.
    if (!m_summary.reachedFinish && m_finishAt > 0.0f && (at >= m_finishAt || HasFinished(*rider)))
    {
        m_summary.reachedFinish = true;
        m_finishedAt = engine::Time::GameTime();
        Report("crosses the finish");
    }
}

void RideReporter::WatchFigures(const SnowboardPawn& aRider, engine::Vector3 aPosition, float aSpeed, float aAt)
{
    // Resolves the landing noted by OnPawnLand, one sample later, when the body's speed shows the
    // effect of the impact. Going from 12.0 to 8.5 m/s is a change of 3.5 and counts; a gain of
    // the same size counts too.
    if (m_landingPending)
    {
        m_landingPending = false;
        if (std::abs(aSpeed - m_speedBeforeLanding) > HARD_LANDING)
        {
            ++m_summary.hardLandings;
            char text[96];
            std::snprintf(text, sizeof text, "hard landing: %.1f -> %.1f m/s", m_speedBeforeLanding, aSpeed);
            Report(text);
        }
    }
    // Must follow the landing check. OnPawnLand copies this value as the speed before the
    // touchdown.
    m_lastSpeed = aSpeed;
    m_summary.modeChangeRespawns = aRider.ModeChangeRespawns();
    const bool onCourse = IsOnCourse(aPosition);
    // Counts the crossing from on to off, not the frames spent outside; coming back re-arms it.
    if (!onCourse && m_wasOnCourse)
    {
        ++m_summary.exits;
        Report("leaves the course");
    }
    m_wasOnCourse = onCourse;
    const eSnowboardPawnMode mode = aRider.PawnMode();
    const bool riding = mode == eSnowboardPawnMode::OnGround || mode == eSnowboardPawnMode::Idle;
    // On a 1200 m track standing still is accepted beyond 1150 m. With no track both the position
    // and the length are 0, and 0 > -50 makes this true, so no stalls are counted.
    const bool runOut = m_summary.reachedFinish || aAt > m_summary.trackLength - RUN_OUT;
    if (m_unlockSeen && riding && !runOut && aSpeed < STALL_SPEED)
    {
        m_stillFor += engine::Time::DeltaTime();
        // m_stallCounted makes one long stop a single stall, however many frames it lasts.
        if (m_stillFor > STALL_SECONDS && !m_stallCounted)
        {
            m_stallCounted = true;
            ++m_summary.stalls;
            Report("stalls");
        }
        // Returns before the reset below. Moving again, leaving the ground or reaching the run-out
        // clears the timer, so separate short stops do not add up.
        return;
    }
    m_stillFor = 0.0f;
    m_stallCounted = false;
}

bool RideReporter::IsOnCourse(engine::Vector3 aPoint) const
{
    const TrackSceneInfo* track = TrackSceneInfo::Instance();
    // Without a centre line there is nothing to leave, so the rider counts as on the course and no
    // exits appear.
    if (!track || track->CentreLine().Samples().empty())
    {
        return true;
    }
    const TrackCentreLine& line = track->CentreLine();
    const float at = line.AtOf(aPoint);
    const TrackCentreLine::Sample sample = line.SampleAt(at);
    // The last column lies on the slope's edge, so its horizontal distance from the centre is half
    // the width. The other side is taken to be equally wide.
    const engine::Vector3 edge = line.ColumnPoint(sample, line.ColumnCount() - 1) - sample.centre;
    const float halfWidth = engine::Vector3(edge.x, 0.0f, edge.z).Magnitude();
    const engine::Vector3 right = line.FrameAt(at, 0.0f).right;
    const engine::Vector3 off = aPoint - sample.centre;
    // The sideways part of the offset, with height ignored and the sign dropped so left and right
    // are treated alike. With a half width of 12 m, up to 13 m across is still on the course.
    const float across = std::abs(off.x * right.x + off.z * right.z);
    const engine::Vector3 start = line.Samples().front().centre;
    const engine::Vector3 heading = line.HeadingAt(0.0f);
    // Signed distance along the heading at the start: positive down the course, negative behind
    // the start line. A rider 0.5 m behind it gives -0.5 and is still within the margin.
    const float behind = (aPoint.x - start.x) * heading.x + (aPoint.z - start.z) * heading.z;
    return across <= halfWidth + OFF_COURSE_MARGIN && at <= line.Length() + OFF_COURSE_MARGIN &&
           behind >= -OFF_COURSE_MARGIN;
}

// The name a copied template's object carries after its own.
constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// The view a player would notice changing: which camera shows the run, and the chase
// camera's mode. A replay camera is named by its trigger.
void RideReporter::WatchCameras()
{
    const SnowboardPawn* rider = m_rider.Get();
    const Tq_GameplayFramework::TqController* controller = rider ? rider->Controller() : nullptr;
    const Tq_GameplayFramework::TqCameraManager* manager = controller ? controller->CameraManager() : nullptr;
    Tq_GameplayFramework::TqCameraViewpoint* view = manager ? manager->GetActiveViewpoint() : nullptr;
    if (!m_cameras || !view || m_runOver)
    {
        return;
    }
    if (m_lastView.Get() != view)
    {
        m_lastView = view;
        const engine::Transform* parent = view->GetTransform().GetParent();
        // A replay camera's own name does not tell which one it is, so the parent's name is used
        // when there is a parent.
        const bool isReplayCamera = dynamic_cast<const SnowboardReplayCameraViewpoint*>(view) != nullptr;
        std::string name =
            isReplayCamera && parent ? parent->GetSceneObject().GetName() : view->GetSceneObject().GetName();
        // The suffix is cut only where it ends the name: "Chase(Clone)" becomes "Chase", while
        // "Chase(Clone)2" is kept whole.
        if (const std::size_t copy = name.rfind(CLONE_SUFFIX);
            copy != std::string::npos && copy + CLONE_SUFFIX.size() == name.size())
        {
            name.erase(copy);
        }
        Report("camera " + name);
        // No mode has this value, so a chase camera that takes over prints its mode even if it is
        // the same as before.
        m_lastCameraMode = -1;
    }
    if (const auto* chase = dynamic_cast<const Snowboard3rdPersonViewpoint*>(view))
    {
        const int mode = static_cast<int>(chase->ActiveCameraMode());
        if (mode != m_lastCameraMode)
        {
            m_lastCameraMode = mode;
            Report("camera mode " + engine::EnumName(chase->ActiveCameraMode()));
        }
    }
}

void RideReporter::WatchSounds()
{
    const SnowboardPawn* rider = m_rider.Get();
    const SnowboardPawnAudioComponent* audio = rider ? rider->AudioComponent() : nullptr;
    const engine::SceneObject* holder = audio ? audio->AudioSources.Get() : nullptr;
    if (!m_sounds || !holder || m_runOver)
    {
        return;
    }
    const std::vector<engine::AudioSource*> sources = holder->GetComponents<engine::AudioSource>();
    // Entries match sources by index. Added entries start empty, so a new source is treated as
    // silent before this frame.
    m_heard.resize(sources.size());
    for (std::size_t index = 0; index < sources.size(); ++index)
    {
        const engine::AudioSource* source = sources[index];
        std::set<std::string>& before = m_heard[index];
        // The previous set does double duty: being non-empty picks the lower threshold, and its
        // contents are compared with the new set to find clips that began or stopped.
        std::set<std::string> now = HeardClips(*source, !before.empty());
        for (const std::string& clip : now)
        {
            if (!before.contains(clip))
            {
                Report("sound " + clip + " on");
            }
        }
        for (const std::string& clip : before)
        {
            if (!now.contains(clip))
            {
                Report("sound " + clip + " off");
            }
        }
        // Replaced only after both comparisons, since the loops above still need last frame's
        // clips.
        before = std::move(now);
    }
}

float RideReporter::TrackPosition(engine::Vector3 aPoint) const
{
    const TrackSceneInfo* track = TrackSceneInfo::Instance();
    return track ? track->CentreLine().AtOf(aPoint) : 0.0f;
}

void RideReporter::Report(const std::string& aWhat)
{
    // Callers update their figures themselves, so a quiet reporter still fills the summary.
    if (!m_out || m_quiet)
    {
        return;
    }
    SnowboardPawn* rider = m_rider.Get();
    engine::Rigidbody* body = rider ? rider->Body() : nullptr;
    char line[256];
    if (body)
    {
        const engine::Vector3 p = body->GetPosition();
        std::snprintf(line, sizeof line, "%s  %-46s %5.1f m/s  %6.0f m  (%.1f, %.1f, %.1f)\n",
                      ReportTimestamp().c_str(), aWhat.c_str(), body->GetVelocity().Magnitude(), TrackPosition(p),
                      Tidy(p.x), Tidy(p.y), Tidy(p.z));
    }
    else
    {
        // Without a body there is no speed or place to give, so lines from before a rider is
        // joined carry the time and the text alone.
        std::snprintf(line, sizeof line, "%s  %s\n", ReportTimestamp().c_str(), aWhat.c_str());
    }
    *m_out << line;
}

void RideReporter::OnPawnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode)
{
    const auto airOrGround = [](eSnowboardPawnMode aMode) {
        return aMode == eSnowboardPawnMode::InAir || aMode == eSnowboardPawnMode::OnGround;
    };
    // Changes to or from other modes, such as grinding, neither add to the flicker run nor reset
    // it.
    if (airOrGround(aPreviousMode) && airOrGround(aNewMode))
    {
        const float now = engine::Time::GameTime();
        // The first change starts a run at 0 and quick followers raise it. Changes at 10.0, 10.2,
        // 10.4 and 10.6 s give 0, 1, 2, 3, so the fourth is the burst; a gap of 0.5 s or more
        // starts again at 0.
        m_flipRun = m_lastFlip >= 0.0f && now - m_lastFlip < FLICKER_SECONDS ? m_flipRun + 1 : 0;
        m_lastFlip = now;
        // Equality rather than "at least" counts a long burst once, as further quick changes take
        // the run past the limit.
        if (m_flipRun == FLICKER_BURST)
        {
            ++m_summary.flickerBursts;
            Report("air/ground flicker");
        }
    }
    if (aNewMode == eSnowboardPawnMode::InAir)
    {
        // Tells the landing counter when this flight began, which it needs to judge the next
        // touchdown.
        m_landingCount.LeaveSnow(engine::Time::GameTime());
    }
    Report("mode " + engine::EnumName(aPreviousMode) + " -> " + engine::EnumName(aNewMode));
}

void RideReporter::OnPawnDoJump()
{
    // A hop counts as a jump too; the two differ only in the printed words.
    ++m_summary.jumps;
    const SnowboardPawn* rider = m_rider.Get();
    Report(rider && rider->InAirFromHopForward() ? "hops off" : "jumps");
}

void RideReporter::OnPawnLeaveGround()
{
    Report("leaves the ground");
}

void RideReporter::OnPawnLand()
{
    const SnowboardPawn* rider = m_rider.Get();
    m_summary.airs += rider && rider->AirTime() > AIR_SECONDS ? 1 : 0;
    // Onto a rail is a grind, not a landing.
    if (rider && rider->PawnMode() != eSnowboardPawnMode::Grinding)
    {
        m_summary.landings += m_landingCount.TouchSnow(engine::Time::GameTime()) ? 1 : 0;
    }
    // The rider bails this landing if the grab is still on.
    m_landingFrame = rider && rider->TargetGrabTrick().Type() != SnowboardGrabTrick::eGrabType::None
                         ? engine::Time::FrameCount()
                         : -1;
    // The last sampled speed is from before the touchdown. The flag hands it to WatchFigures,
    // which compares it with the next sample.
    m_speedBeforeLanding = m_lastSpeed;
    m_landingPending = true;
    char text[64];
    std::snprintf(text, sizeof text, "lands after %.2f s in the air", rider ? rider->AirTime() : 0.0f);
    Report(text);
}

void RideReporter::OnStartGrind(SnowboardGrindTrick aGrindTrick)
{
    ++m_summary.grinds;
    // OnEndGrind measures from this time, so a grind's start must come before its end.
    m_grindStart = engine::Time::GameTime();
    Report("grind " + engine::EnumName(aGrindTrick.GrindType()) + " starts");
}

void RideReporter::OnEndGrind(SnowboardGrindTrick aGrindTrick)
{
    char text[96];
    std::snprintf(text, sizeof text, "grind %s ends after %.2f s", engine::EnumName(aGrindTrick.GrindType()).c_str(),
                  engine::Time::GameTime() - m_grindStart);
    Report(text);
}

void RideReporter::OnPawnBail()
{
    ++m_summary.bails;
    // A bail in the very frame of a landing with a grab held is put down to that grab; one in a
    // later frame is an ordinary bail. The marker is cleared below so that it serves one bail.
    if (m_landingFrame == engine::Time::FrameCount())
    {
        ++m_summary.grabsBailed;
        Report("lands with the grab still held");
    }
    m_landingFrame = -1;
    const SnowboardPawn* rider = m_rider.Get();
    Report("bails (" + engine::EnumName(rider ? rider->BailType() : eBailType::None) + ")");
}

void RideReporter::OnPawnRespawn()
{
    // The stand at the start before the go is the spawn, not a respawn.
    m_summary.respawns += m_unlockSeen ? 1 : 0;
    // The way from the old place to the respawn point is not riding, even when it is shorter than
    // the teleport distance, so the next sample only sets a new starting point.
    m_hasLastPosition = false;
    Report("respawned");
}

void RideReporter::OnPawnSwitchStance(eReorientDirection aDirection)
{
    Report("switches stance to the " + engine::EnumName(aDirection));
}

void RideReporter::OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick)
{
    ++m_summary.grabsStarted;
    Report("grab " + engine::EnumName(aGrabTrick.Type()) + " started");
}

void RideReporter::OnPawnGrabTrickEngaged(SnowboardGrabTrick aGrabTrick)
{
    ++m_summary.grabsEngaged;
    Report("grab " + engine::EnumName(aGrabTrick.Type()) + " engaged");
}

void RideReporter::OnPawnGrabTrickReleased(SnowboardGrabTrick aGrabTrick)
{
    // A release that names no grab prints nothing.
    if (aGrabTrick.Type() != SnowboardGrabTrick::eGrabType::None)
    {
        Report("grab " + engine::EnumName(aGrabTrick.Type()) + " released");
    }
}

void RideReporter::OnPawnEjectFromGrind(eGrindEjectDirection aDirection)
{
    Report("pushed off the rail (" + engine::EnumName(aDirection) + ")");
}
