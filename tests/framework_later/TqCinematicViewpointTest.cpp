/*
 * Tests three camera helpers in a small world: a chain of spline viewpoints that hand over to each
 * other, a viewpoint placed relative to the pawn it finds, and an object that turns to face the
 * camera. The first two run through world steps, while the last has its render hook called
 * directly. SplineView makes the links of the chain, each a spline follower and a viewpoint on one
 * object.
 */
#include "framework_later/TqCinematicViewpoint.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework_later/TqCameraManager.h"
#include "framework_later/TqLookAtCamera.h"
#include "framework_later/TqPawn.h"
#include "framework_later/support/TqSplineFollower.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using TqGameplay::TqCameraManager;
using TqGameplay::TqCameraViewpoint;
using TqGameplay::TqCinematicViewpointChallenge;
using TqGameplay::TqCinematicViewpointSpline;
using TqGameplay::Support::TqSplineFollower;

// Each spline is a straight line from z = 0 to z = 10 at its own x, so the camera's final x tells
// which spline moved it.
TqCinematicViewpointSpline* SplineView(const std::string& aName, float aX, bool aLast)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    auto* spline = object->AddComponent<TqSplineFollower>();
    spline->m_points = {engine::Vector3(aX, 0.0f, 0.0f), engine::Vector3(aX, 0.0f, 10.0f)};
    spline->m_duration = 0.1f;
    auto* view = object->AddComponent<TqCinematicViewpointSpline>();
    view->SetIsLastCinematicViewpoint(aLast);
    return view;
}

TEST(TqGameplayCinematic, SplineChainHandsTheCameraOnAndTheLastAnnouncesItsEndEachStep)
{
    test::TestWorld world;
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* manager = cameraObject->AddComponent<TqCameraManager>();
    const std::vector<TqCameraViewpoint*> chain = {SplineView("A", 1.0f, false), SplineView("B", 2.0f, false),
                                                   SplineView("C", 3.0f, true)};
    int ends = 0;
    // The event is static and the callback holds a reference to a local, so it must be removed
    // before ends goes out of scope.
    const auto token = TqCinematicViewpointSpline::OnLastCinematicViewpointEnd.Add([&ends] { ++ends; });
    manager->SetViewpoints(chain);

    std::vector<int> shown;
    // Stops after three announcements; the 30-frame limit keeps a chain that never ends from
    // hanging the test.
    for (int frame = 0; frame < 30 && ends < 3; ++frame)
    {
        world.Step();
        if (shown.empty() || shown.back() != manager->GetActiveViewpointIndex())
        {
            shown.push_back(manager->GetActiveViewpointIndex());
        }
    }
    TqCinematicViewpointSpline::OnLastCinematicViewpointEnd.Remove(token);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ends, 3);
    // The camera took the last spline's end position.
    EXPECT_NEAR(cameraObject->GetTransform().GetPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(cameraObject->GetTransform().GetPosition().z, 10.0f, 1e-3f);
}

TEST(TqGameplayCinematic, ChallengeCameraStartsAtTheOffsetFromThePawnItFinds)
{
    test::TestWorld world;
    auto* pawn = engine::SceneObject::Create("Pawn")->AddComponent<TqGameplay::TqPawn>();
    pawn->SetReplicatedPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    auto* view = engine::SceneObject::Create("Orbit")->AddComponent<TqCinematicViewpointChallenge>();
    // Set before the step that places the viewpoint. Pawn at (1, 0, 0) plus (0, 2, 5) gives the
    // expected (1, 2, 5).
    view->m_positionOffset = engine::Vector3(0.0f, 2.0f, 5.0f);
    world.Step();
    // The test assigns no pawn, so the viewpoint must have found it; without it the position
    // checks would mean nothing.
    ASSERT_EQ(view->TargetPawn.Get(), pawn);
    const engine::Vector3 start = view->GetTransform().GetPosition();
    EXPECT_NEAR(start.x, 1.0f, 1e-4f);
    EXPECT_NEAR(start.y, 2.0f, 1e-4f);
    EXPECT_NEAR(start.z, 5.0f, 1e-4f);
}

TEST(TqGameplayCinematic, LookAtCameraInYawOnlyFacesTheCameraFromBelow)
{
    test::TestWorld world;
    auto* camera = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition(engine::Vector3(0.0f, 10.0f, 10.0f));
    auto* board = engine::SceneObject::Create("Board")->AddComponent<TqGameplay::TqLookAtCamera>();
    board->m_camera = camera;
    board->m_horizontalAlign = true;
    // Seen from a board at the origin, the camera lies towards (0, 10, 10). Yaw only drops the
    // height, leaving (0, 0, 10), so forward is (0, 0, 1); with pitch, forward.y would be about
    // 0.707.
    board->OnWillRenderObject();
    const engine::Vector3 euler = board->GetTransform().GetLocalEulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    const engine::Vector3 forward = board->GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

} // namespace
