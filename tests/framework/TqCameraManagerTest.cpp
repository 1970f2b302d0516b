/*
 * Takes a camera manager through adding, switching, stepping and removing viewpoints, and checks
 * which one is active and what becomes of the camera. SetUp puts camera and manager on one object,
 * and Fill hands over a list of probes whose counters and refusal flag make each change visible.
 * The manager addresses viewpoints by their index in that list and passes over those that refuse
 * when it has to choose one itself. The active view reaches the transform and the camera when the
 * world steps.
 */
#include "framework/TqCameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "ViewpointProbe.h"
#include "framework/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tq_GameplayFramework;
using framework_test::CameraManagerProbe;
using framework_test::MakeViewpoint;
using framework_test::ViewpointProbe;

namespace
{

const engine::Color FOG_COLOUR(0.25f, 0.5f, 0.75f, 1.0f);
constexpr float VIEW_FIELD_OF_VIEW = 45.0f;

class TqCameraManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first test expects the camera to be off and to have this colour without a world
        // step, so both the fog colour and the camera are in place before the manager is added.
        engine::RenderSettings::SetFogColor(FOG_COLOUR);
        engine::SceneObject* object = engine::SceneObject::Create("Camera");
        camera = object->AddComponent<engine::Camera>();
        manager = object->AddComponent<CameraManagerProbe>();
    }

    // Viewpoints V0..Vn-1 given to the manager, the active one at aActive.
    void Fill(int aCount, int aActive)
    {
        // New probes are appended to views, so a test that fills more than once has to clear the
        // vector first. Otherwise the older probes would be handed over again and the indexes
        // would shift.
        for (int i = 0; i < aCount; ++i)
        {
            views.push_back(MakeViewpoint("V" + std::to_string(i)));
        }
        // A vector of ViewpointProbe pointers does not convert to a vector of base pointers, so
        // the elements are copied into a new one.
        manager->SetViewpoints(std::vector<TqCameraViewpoint*>(views.begin(), views.end()));
        // The list starts at the first; setting the active one again would restart it.
        if (aActive != 0)
        {
            manager->SetCurrentViewpoint(aActive);
        }
    }

    test::TestWorld world;
    engine::Camera* camera = nullptr;
    CameraManagerProbe* manager = nullptr;
    std::vector<ViewpointProbe*> views;
};

TEST_F(TqCameraManagerTest, NewManagerStartsWithItsCameraOffAtTheDrawDistanceOverTheFogColour)
{
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FLOAT_EQ(camera->farClipPlane, TqQualitySettings::DrawDistance());
    EXPECT_EQ(camera->backgroundColor, FOG_COLOUR);
    EXPECT_EQ(manager->GetActiveViewpoint(), nullptr);
}

TEST_F(TqCameraManagerTest, AddingAViewpointTurnsTheCameraOnAndActivatesIt)
{
    ViewpointProbe* view = MakeViewpoint("View");

    manager->AddViewpoint(view);

    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(manager->GetActiveViewpoint(), view);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->activations, 1);
}

TEST_F(TqCameraManagerTest, AddingToAManagerWithAnActiveViewpointOnlyAppends)
{
    Fill(1, 0);
    ViewpointProbe* added = MakeViewpoint("Added");

    manager->AddViewpoint(added);

    EXPECT_EQ(manager->GetActiveViewpoint(), views[0]);
    // The index proves that the viewpoint joined the list behind V0, even though it was not
    // activated.
    EXPECT_EQ(manager->GetViewpointIndex(added), 1);
    EXPECT_FALSE(added->IsActive());
}

struct NextCase
{
    int count;
    int active;
    // Indexes of the viewpoints that get canBecomeActive set to false.
    std::vector<int> refusing;
    int expected;
};

TEST_F(TqCameraManagerTest, NextViewpointSkipsThoseThatRefuseButTakesTheLastTriedWhenAllRefuse)
{
    // The second row wraps from the last to the first, and the third passes over 1 and lands on 2.
    // In the last two rows all refuse, and the choice falls two steps on from the active one: 0 to
    // 2 among three viewpoints, and 0 back to 0 among two.
    const NextCase cases[] = {
        {3, 0, {}, 1}, {3, 2, {}, 0}, {3, 0, {1}, 2}, {3, 0, {0, 1, 2}, 2}, {2, 0, {0, 1}, 0},
    };
    for (const NextCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << " viewpoints, active " << c.active);
        // One manager serves all rows. SetViewpoints gives it the new list, while views must be
        // emptied by hand.
        views.clear();
        Fill(c.count, c.active);
        // The refusals are set after the fill, so that they do not hinder the starting viewpoint
        // from becoming active.
        for (int index : c.refusing)
        {
            views[static_cast<std::size_t>(index)]->canBecomeActive = false;
        }

        manager->GoToNextViewpoint();

        EXPECT_EQ(manager->GetActiveViewpointIndex(), c.expected);
    }
}

TEST_F(TqCameraManagerTest, PreviousViewpointStepsBackButDoesNotWrapFromTheFirst)
{
    Fill(3, 2);
    manager->GoToPreviousViewpoint();
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 1);

    // Stepping back from 0 stays at 0 instead of going to 2, unlike GoToNextViewpoint, which does
    // wrap.
    manager->SetCurrentViewpoint(0);
    manager->GoToPreviousViewpoint();
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 0);
}

TEST_F(TqCameraManagerTest, SwitchingEndsTheOldViewAndStartsTheNew)
{
    Fill(2, 0);

    manager->SetCurrentViewpoint(1);

    EXPECT_FALSE(views[0]->IsActive());
    EXPECT_EQ(views[0]->inactivations, 1);
    EXPECT_TRUE(views[1]->IsActive());
}

TEST_F(TqCameraManagerTest, AnIndexOutOfRangeChangesNothingButStillCallsTheHook)
{
    Fill(3, 1);
    // Filling switches viewpoints as well, so the count is compared with its value just before the
    // call. A call of the hook is therefore no proof that the view has changed.
    const int changesBefore = manager->changes;

    manager->SetCurrentViewpoint(5);

    EXPECT_EQ(manager->GetActiveViewpointIndex(), 1);
    EXPECT_EQ(manager->changes, changesBefore + 1);
}

TEST_F(TqCameraManagerTest, RemovingTheActiveViewpointMovesToTheFirstThatCanBecomeActive)
{
    Fill(3, 1);
    // With V0 refusing and V1 removed, the search from the front has to end at V2.
    views[0]->canBecomeActive = false;

    manager->RemoveViewpoint(views[1]);

    EXPECT_EQ(manager->GetActiveViewpoint(), views[2]);
    EXPECT_EQ(manager->GetViewpointIndex(views[1]), -1);
    EXPECT_FALSE(views[1]->IsActive());
}

TEST_F(TqCameraManagerTest, RemovingEveryOccurrenceOfAViewpointThatIsNotActive)
{
    Fill(2, 0);
    // The list now holds V0, V1, V1. Removing only the first match would leave V1 at index 1.
    manager->AddViewpoint(views[1]);

    manager->RemoveViewpoint(views[1]);

    EXPECT_EQ(manager->GetViewpointIndex(views[1]), -1);
    EXPECT_EQ(manager->GetActiveViewpoint(), views[0]);
}

TEST_F(TqCameraManagerTest, RemovingTheOnlyViewpointTurnsTheCameraOffAndLetsTheNextAddedBecomeActive)
{
    Fill(1, 0);

    manager->RemoveViewpoint(views[0]);

    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(views[0]->inactivations, 1);
    EXPECT_EQ(manager->GetActiveViewpoint(), nullptr);

    // An added viewpoint is activated only when none is active, so this also shows that the
    // removal cleared the old one. Otherwise it would just be appended.
    ViewpointProbe* next = MakeViewpoint("Next");
    manager->AddViewpoint(next);
    EXPECT_EQ(manager->GetActiveViewpoint(), next);
}

TEST_F(TqCameraManagerTest, LateStepCopiesTheActiveViewToTheTransformAndFieldOfView)
{
    Fill(1, 0);
    // Position, rotation and field of view are set to distinct values, so that a match can come
    // only from the copy made during the step.
    views[0]->view = TqCameraViewpointInfo(engine::Vector3(4.0f, 5.0f, 6.0f), engine::Quaternion::Euler(0, 30, 0),
                                           VIEW_FIELD_OF_VIEW);

    world.Step();

    EXPECT_EQ(manager->GetTransform().GetPosition(), engine::Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(manager->GetTransform().GetRotation(), engine::Quaternion::Euler(0, 30, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView, VIEW_FIELD_OF_VIEW);
}

} // namespace
