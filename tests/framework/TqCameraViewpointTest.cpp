/*
 * Checks that a viewpoint shared by two camera managers turns active with its first viewer and
 * inactive with its last, and that a camera on the viewpoint's own object is switched off at
 * start.
 */
#include "framework/TqCameraViewpoint.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include "ViewpointProbe.h"
#include "framework/TqCameraManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Tq_GameplayFramework;
using framework_test::MakeViewpoint;
using framework_test::ViewpointProbe;

namespace
{

TqCameraManager* MakeManager()
{
    return engine::SceneObject::Create("Manager")->AddComponent<TqCameraManager>();
}

TEST(TqCameraViewpoint, BecomesActiveWithItsFirstViewerAndInactiveWithItsLast)
{
    test::TestWorld world;
    ViewpointProbe* view = MakeViewpoint("Shared");
    TqCameraManager* first = MakeManager();
    TqCameraManager* second = MakeManager();

    first->AddViewpoint(view);
    second->AddViewpoint(view);
    // The second manager joins a view that is already active, so it must not count as another
    // activation.
    EXPECT_EQ(view->activations, 1);

    first->RemoveViewpoint(view);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->inactivations, 0);

    second->RemoveViewpoint(view);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(view->inactivations, 1);
}

TEST(TqCameraViewpoint, ACameraOnTheViewpointsObjectIsSwitchedOffAtStart)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Viewpoint");
    auto* ownCamera = object->AddComponent<engine::Camera>();
    object->AddComponent<ViewpointProbe>();

    // The camera is switched off when the viewpoint starts, so a step has to run before the check.
    world.Step();

    EXPECT_FALSE(ownCamera->IsEnabled());
}

} // namespace
