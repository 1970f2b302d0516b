/*
 * Plays a short clip on a cinematic viewpoint and checks when the camera managers leave it.
 * MakeFlyby builds the viewpoint with its animation, MakeManager starts the view by placing it
 * first in a list, and stepping the world runs the clip to its end. An ordinary cinematic
 * viewpoint then lets its viewers move on to the next. One marked as the last keeps them and
 * raises a static event on each late step until the camera is moved away.
 */
#include "framework/TqCinematicViewpoint.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "ViewpointProbe.h"
#include "framework/TqCameraManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tq_GameplayFramework;
using framework_test::MakeViewpoint;
using framework_test::ViewpointProbe;

namespace
{

// The fly-by clip lasts five 0.02 s frames.
constexpr int CLIP_FRAMES = 5;
// The tests count the clip in world steps, so this must equal the length of a default TestWorld
// step. Five frames of 0.02 s make a clip of 0.1 s.
constexpr float FRAME_SECONDS = 0.02f;
constexpr float CLIP_SECONDS = CLIP_FRAMES * FRAME_SECONDS;
constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;
const engine::Vector3 FLYBY_POSITION(7.0f, 8.0f, 9.0f);

class TqCinematicViewpointTest : public ::testing::Test
{
protected:
    // The event is static and outlives the fixture, while the listener holds this. Left
    // registered, it would write to a destroyed object when a later test raises the event.
    void TearDown() override { TqCinematicViewpoint::OnLastCinematicViewpointEnd.Remove(m_endListener); }

    TqCinematicViewpoint* MakeFlyby(const std::string& aName)
    {
        engine::SceneObject* object = engine::SceneObject::Create(aName);
        object->GetTransform().SetPosition(FLYBY_POSITION);
        auto* animation = object->AddComponent<engine::Animation>();
        // The clip must wait for the viewpoint to start it, so that its frames count from the
        // moment the view begins.
        animation->playAutomatically = false;
        engine::AnimationClip clip;
        clip.name = "flyby";
        clip.length = CLIP_SECONDS;
        animation->AddClip(clip);
        animation->clip = clip.name;
        // The viewpoint is added last, when the animation and its clip are already on the object.
        return object->AddComponent<TqCinematicViewpoint>();
    }

    TqCameraManager* MakeManager(const std::vector<TqCameraViewpoint*>& aViewpoints)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Manager");
        object->AddComponent<engine::Camera>();
        auto* manager = object->AddComponent<TqCameraManager>();
        // The first viewpoint in the list becomes active at once, so a fly-by placed there starts
        // its view in this call.
        manager->SetViewpoints(aViewpoints);
        return manager;
    }

    void CountEndEvents()
    {
        m_endListener = TqCinematicViewpoint::OnLastCinematicViewpointEnd.Add([this] { ++endEvents; });
    }

    test::TestWorld world;
    int endEvents = 0;

private:
    engine::EventToken m_endListener;
};

TEST_F(TqCinematicViewpointTest, ViewersStayWhileTheClipPlaysAndAllMoveOnWhenItEnds)
{
    TqCinematicViewpoint* flyby = MakeFlyby("Flyby");
    ViewpointProbe* next = MakeViewpoint("Next");
    TqCameraManager* first = MakeManager({flyby, next});
    TqCameraManager* second = MakeManager({flyby, next});

    world.Step(CLIP_FRAMES - 1);
    EXPECT_EQ(first->GetActiveViewpoint(), flyby);
    EXPECT_EQ(second->GetActiveViewpoint(), flyby);

    // This makes six steps in all for a five-frame clip, so it does not matter whether the end is
    // noticed on the fifth frame or the one after.
    world.Step(2);
    EXPECT_EQ(first->GetActiveViewpoint(), next);
    EXPECT_EQ(second->GetActiveViewpoint(), next);
    EXPECT_FALSE(flyby->IsActive());
}

TEST_F(TqCinematicViewpointTest, TheLastOneRaisesItsEndEveryLateStepUntilTheCameraLeavesIt)
{
    TqCinematicViewpoint* flyby = MakeFlyby("Flyby");
    flyby->SetIsLastCinematicViewpoint(true);
    ViewpointProbe* next = MakeViewpoint("Next");
    TqCameraManager* manager = MakeManager({flyby, next});
    CountEndEvents();

    world.Step(CLIP_FRAMES - 1);
    EXPECT_EQ(endEvents, 0);

    world.Step(2);
    // The end may have been raised once or twice by now, so the count so far serves as the base
    // and the next three steps must add exactly three.
    const int endedFrames = endEvents;
    EXPECT_GE(endedFrames, 1);
    world.Step(3);
    EXPECT_EQ(endEvents, endedFrames + 3);
    EXPECT_EQ(manager->GetActiveViewpoint(), flyby);

    manager->SetCurrentViewpoint(next);
    // Once another viewpoint is active, three more steps must leave the count unchanged.
    world.Step(3);
    EXPECT_EQ(endEvents, endedFrames + 3);
}

TEST_F(TqCinematicViewpointTest, ShowsItsOwnTransformAtItsBaseFieldOfViewWithoutAHandle)
{
    TqCinematicViewpoint* flyby = MakeFlyby("Flyby");
    TqCameraManager* manager = MakeManager({flyby});

    world.Step();

    EXPECT_EQ(manager->GetTransform().GetPosition(), FLYBY_POSITION);
    EXPECT_FLOAT_EQ(manager->GetComponent<engine::Camera>()->fieldOfView, DEFAULT_FIELD_OF_VIEW);
}

TEST_F(TqCinematicViewpointTest, StartingAViewLogsTheViewpointsName)
{
    TqCinematicViewpoint* flyby = MakeFlyby("Flyby");

    MakeManager({flyby});

    // No step is needed, as the view already starts when the manager receives its list.
    EXPECT_EQ(world.Logs().Count("started viewing Flyby"), 1);
}

TEST_F(TqCinematicViewpointTest, SettingItActiveAgainRestartsTheClip)
{
    TqCinematicViewpoint* flyby = MakeFlyby("Flyby");
    ViewpointProbe* next = MakeViewpoint("Next");
    TqCameraManager* manager = MakeManager({flyby, next});
    world.Step(CLIP_FRAMES - 1);

    manager->SetCurrentViewpoint(flyby);
    // Eight frames have passed since the first activation, more than the clip's five. The fly-by
    // can still be active only if the second activation started the clip from its beginning.
    world.Step(CLIP_FRAMES - 1);

    EXPECT_EQ(manager->GetActiveViewpoint(), flyby);
}

} // namespace
