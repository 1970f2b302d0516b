/*
 * Runs one simulated descent: it finds the single-player start, builds a temporary body above it,
 * steps the engine frame by frame and fills in a result from what the body reports. Time is
 * counted in the fixed steps the body's TrackTestBody has seen, not in frames. The body lives only
 * for the length of one run, so the scene must already be loaded when the run begins.
 */
#include "tools/TrackDrop.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqSpawnPoint.h"
#include "tools/TrackSceneInfo.h"
#include "tools/TrackTestBody.h"

#include <algorithm>
#include <cmath>

namespace
{
using Tq_GameplayFramework::TqSpawnPoint;

// The box barely grips when it scrapes the snow; the wheel does the carrying.
constexpr float BOX_FRICTION = 0.05f;
// The probe for the snow starts this far below the box's base, m.
constexpr float PROBE_CLEARANCE = 0.05f;
// Frames allowed per fixed step of the time limit, so a paused clock cannot hang a run.
constexpr int FRAMES_PER_STEP_LIMIT = 4;

// Takes the first initial spawn point marked for single player, or null when there is none.
TqSpawnPoint* FindStart()
{
    const std::vector<TqSpawnPoint*> initial = TqSpawnPoint::GetAllInitialSpawnpoints();
    const auto single = std::find_if(initial.begin(), initial.end(),
                                     [](TqSpawnPoint* aPoint) { return aPoint->IsSinglePlayerSpawn(); });
    return single != initial.end() ? *single : nullptr;
}

struct TestBody
{
    engine::Rigidbody* body;
    TrackTestBody* brain;
};

// Rotation is frozen, so the box keeps the start's orientation and the wheel below it cannot tip
// over. The box holds a pointer to aMaterial, which therefore has to outlive the object.
TestBody MakeBody(const TrackDrop::Settings& aSettings, const TqSpawnPoint& aStart, engine::PhysicMaterial& aMaterial)
{
    engine::SceneObject* object = engine::SceneObject::Create("TrackTestBody");
    object->GetTransform().SetPositionAndRotation(aStart.GetTransform().GetPosition() +
                                                      engine::Vector3::Up() * aSettings.startLift,
                                                  aStart.GetTransform().GetRotation());
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(aSettings.boxSize);
    box->SetMaterial(&aMaterial);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(aSettings.mass);
    body->SetDrag(aSettings.drag);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    engine::SceneObject* leg = engine::SceneObject::Create("Wheel");
    leg->GetTransform().SetParent(&object->GetTransform(), false);
    auto* wheel = leg->AddComponent<engine::WheelCollider>();
    wheel->radius = aSettings.wheelRadius;
    wheel->suspensionDistance = aSettings.suspensionTravel;
    wheel->suspensionSpring = {aSettings.spring, aSettings.damper, aSettings.springTarget};
    // Zero stiffness both ways leaves the wheel as a pure spring: it carries the box but neither
    // brakes nor steers it.
    wheel->forwardFriction.stiffness = 0.0f;
    wheel->sidewaysFriction.stiffness = 0.0f;

    auto* brain = object->AddComponent<TrackTestBody>();
    brain->SetWheel(wheel);
    // Half the box height plus the clearance: 0.3 m gives 0.15 + 0.05 = 0.2 m below the centre, so
    // the probe starts outside the box.
    brain->SetProbeStart(aSettings.boxSize.y * 0.5f + PROBE_CLEARANCE);
    return {body, brain};
}

bool IsOver(const TrackDrop::Settings& aSettings, const TrackTestBody& aBrain, float aSeconds, float aStillSeconds)
{
    return aBrain.HasReachedFinish() || aBrain.IsOutOfBounds() || aStillSeconds >= aSettings.stopSeconds ||
           aSeconds >= aSettings.maxSeconds;
}
} // namespace

std::optional<TrackDrop::Result> TrackDrop::Run(engine::Engine& aEngine, const Settings& aSettings)
{
    const TrackSceneInfo* track = TrackSceneInfo::Instance();
    TqSpawnPoint* start = FindStart();
    if (!track || !start)
    {
        // With both missing, the line names the track.
        engine::Log::Error(std::string("TrackDrop: the loaded scene has no ") + (track ? "start point" : "track"));
        return std::nullopt;
    }
    engine::PhysicMaterial material;
    material.dynamicFriction = BOX_FRICTION;
    material.staticFriction = BOX_FRICTION;
    const TestBody test = MakeBody(aSettings, *start, material);
    test.brain->SetFinish(track->Finish());

    Result result;
    result.start = test.body->GetPosition();
    result.startAt = track->CentreLine().AtOf(result.start);
    float stillSeconds = 0.0f;
    int countedSteps = 0;
    // At a 0.02 s step, 300 s is 15000 steps, so at most 60000 frames.
    const int frameLimit =
        static_cast<int>(std::ceil(aSettings.maxSeconds / engine::Time::FixedDeltaTime())) * FRAMES_PER_STEP_LIMIT;
    for (int frame = 0; frame < frameLimit && !IsOver(aSettings, *test.brain, result.seconds, stillSeconds); ++frame)
    {
        aEngine.RunFrames(1);
        // A frame may hold several fixed steps or none; two steps of 0.02 s add 0.04 s, none adds
        // nothing.
        const int steps = test.brain->FixedSteps() - countedSteps;
        countedSteps = test.brain->FixedSteps();
        const float stepSeconds = static_cast<float>(steps) * engine::Time::FixedDeltaTime();
        const float speed = test.body->GetVelocity().Magnitude();
        result.seconds += stepSeconds;
        result.topSpeed = std::max(result.topSpeed, speed);
        // One frame at or above stopSpeed starts the count again, so only unbroken slowness ends
        // the run.
        stillSeconds = speed < aSettings.stopSpeed ? stillSeconds + stepSeconds : 0.0f;
    }
    result.reachedFinish = test.brain->HasReachedFinish();
    result.outOfBounds = test.brain->IsOutOfBounds();
    result.position = test.body->GetPosition();
    result.at = track->CentreLine().AtOf(result.position);
    // Comes after the last reads of the body and before the return, because the material the box
    // points to is a local.
    engine::DestroyImmediate(&test.body->GetSceneObject());
    return result;
}
