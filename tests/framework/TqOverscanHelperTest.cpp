/*
 * Tries the overscan helpers on simple boxes seen by an orthographic camera whose visible area is
 * easy to work out by hand. The fixture fixes the screen and the camera first, since margins,
 * expected positions and drawn lines all follow from them. The early tests move or shrink
 * renderers until they fit, and the later ones place an object under a second camera from the
 * positions of UI objects. The last test lets the overlay component find text outside the margin
 * and draw its lines.
 */
#include "framework/TqOverscanHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using engine::SceneObject;
using engine::Vector3;
using namespace Tq_GameplayFramework::Support;

// A 1280 x 720 screen through an orthographic camera of size 5: the safe area runs
// from x -8 to 8 and y -4.5 to 4.5.
class TqOverscanHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Screen::SetResolution(1280, 720, true);
        m_camera = SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
        m_camera->orthographic = true;
        // This is half the visible height, so y runs from -5 to 5 and, at 1280 / 720, x from -8.89
        // to 8.89. Taking 5 percent of the full size off each side, 0.5 and 0.89, leaves the 4.5
        // and 8 that the tests rely on.
        m_camera->orthographicSize = 5.0f;
    }

    // The bounds size is set directly, so no mesh is needed. With the default size a box reaches
    // 0.5 from its centre on each axis, which is the figure behind the edge positions in the tests
    // below.
    engine::Renderer* Box(const char* aName, Vector3 aPosition, Vector3 aSize = {1, 1, 1})
    {
        SceneObject* object = SceneObject::Create(aName);
        object->GetTransform().SetPosition(aPosition);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->localBoundsSize = aSize;
        return renderer;
    }

    // Constructed with the fixture, so it already exists when SetUp creates the camera. Each test
    // gets a new fixture and with it a new world.
    test::TestWorld m_world;
    engine::Camera* m_camera = nullptr;
};

TEST_F(TqOverscanHelperTest, TheMarginIsFivePercentOfTheScreen)
{
    const engine::Rect margin = TqCameraDrawOverscan::GetMarginRect(*m_camera);
    EXPECT_NEAR(margin.x, -8.0f, 1e-3f);
    // The y of the rectangle is its top edge and the height is negative: 4.5 - 9 = -4.5 is the
    // bottom.
    EXPECT_NEAR(margin.y, 4.5f, 1e-3f);
    EXPECT_NEAR(margin.width, 16.0f, 1e-3f);
    EXPECT_NEAR(margin.height, -9.0f, 1e-3f);
    // The box lies far to the left of the margin, but with no axis selected nothing counts as out
    // of bounds.
    EXPECT_FALSE(
        TqCameraDrawOverscan::IsOutOfBounds(*m_camera, Box("far", {-20, 0, 10})->GetBounds(), eOverscanAxis::None));
}

TEST_F(TqOverscanHelperTest, RenderersStepInsideByATenthAndCarryTheirGroup)
{
    engine::Renderer* inside = Box("inside", {0, 0, 10});
    TqOverscanHelper::MoveRendererInsideOverscan(*m_camera, *inside, eOverscanAxis::XY);
    EXPECT_EQ(inside->GetTransform().GetPosition(), Vector3(0, 0, 10));
    EXPECT_FALSE(m_world.Logs().Contains("FAILSAFE"));

    // Its left edge is at -8.3 - 0.5 = -8.8, which is 0.8 beyond the margin at -8. Moving in steps
    // of 0.1 brings the centre to about -7.5, and the tolerance of 0.11 leaves room for one more
    // step caused by rounding.
    engine::Renderer* left = Box("left", {-8.3f, 0, 10});
    engine::Renderer* follower = Box("follower", {0, 2, 10});
    // The follower is inside already and appears only in the first list, yet it moves along with
    // left. The name missing matches no object and does not stop the move.
    TqOverscanHelper::MoveRendererGroupInsideOverscan(*m_camera, std::vector<std::string>{"left", "follower"},
                                                      std::vector<std::string>{"left", "missing"}, eOverscanAxis::X);
    EXPECT_NEAR(left->GetTransform().GetPosition().x, -7.5f, 0.11f) << "steps of 0.1 to the right";
    EXPECT_FALSE(TqCameraDrawOverscan::IsOutOfBounds(*m_camera, left->GetBounds()));
    // The two start 8.3 apart, at 0 and -8.3, and an equal offset keeps that gap.
    EXPECT_NEAR(follower->GetTransform().GetPosition().x, left->GetTransform().GetPosition().x + 8.3f, 1e-4f)
        << "the group moves by the same offset";
    EXPECT_NEAR(follower->GetTransform().GetPosition().y, 2.0f, 1e-6f);

    // Its top edge is at 4.3 + 0.5 = 4.8, which is 0.3 above the margin, so it has to come down to
    // about 4.0.
    engine::Renderer* top = Box("top", {0, 4.3f, 10});
    TqOverscanHelper::MoveRendererInsideOverscan(*m_camera, *top, eOverscanAxis::Y);
    EXPECT_NEAR(top->GetTransform().GetPosition().y, 4.0f, 0.11f) << "moved down";
    EXPECT_FALSE(TqCameraDrawOverscan::IsOutOfBounds(*m_camera, top->GetBounds()));
}

TEST_F(TqOverscanHelperTest, AWideRendererHitsTheFailsafeOncePerAxis)
{
    // At 30 by 30 the box cannot fit an area of 16 by 9 in either direction, so x and y each run
    // into the failsafe and log once.
    engine::Renderer* wide = Box("wide", {0, 0, 10}, {30, 30, 1});
    TqOverscanHelper::MoveRendererInsideOverscan(*m_camera, *wide, eOverscanAxis::XY);
    EXPECT_EQ(m_world.Logs().Count("FAILSAFE: Cannot move renderer inside overscan!"), 2);
    // Centred, it steps back and forth across the middle until the failsafe stops it.
    EXPECT_LE(std::abs(wide->GetTransform().GetPosition().x), 0.1f + 1e-4f);
}

TEST_F(TqOverscanHelperTest, AGroupShrinksTogetherThenRecentres)
{
    engine::Renderer* fits = Box("fits", {0, 0, 10});
    // The exact ratio would be 16 / 16.8 = 0.952, but the expected factor is 0.95: the scale is
    // found in steps and not computed, and 16.8 * 0.95 = 15.96 is within 16.
    engine::Renderer* wide = Box("title", {0, 0, 10}, {16.8f, 1, 1});
    TqOverscanHelper::ResizeOutOfBoundsGroup<engine::MeshRenderer>(
        *m_camera, {&fits->GetSceneObject(), &wide->GetSceneObject()}, eOverscanAxis::None);
    EXPECT_NEAR(wide->GetTransform().GetLocalScale().x, 0.95f, 1e-3f);
    EXPECT_NEAR(fits->GetTransform().GetLocalScale().x, 0.95f, 1e-3f) << "every renderer takes the factor";
    // Depth is left out of the shrinking.
    EXPECT_EQ(fits->GetTransform().GetLocalScale().z, 1.0f);
    EXPECT_EQ(fits->GetTransform().GetPosition(), Vector3(0, 0, 10));

    // Fitting 1000 into 16 would take a factor of 0.016, which the search gives up on before
    // reaching, so it logs instead.
    engine::Renderer* huge = Box("huge", {0, 0, 10}, {1000, 1, 1});
    TqOverscanHelper::ResizeOutOfBoundsGroup<engine::MeshRenderer>(*m_camera, {&huge->GetSceneObject()},
                                                                   eOverscanAxis::XY);
    EXPECT_TRUE(m_world.Logs().Contains("Cannot compute best scale for overscan!"));
    // Comes last in this test because it changes the camera size from which the margins above are
    // worked out.
    TqOverscanHelper::ResizeCameraForOverscan(m_camera);
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 11.1f);
}

} // namespace

#include "engine/render/LineDrawing.h"
#include "engine/ui/KitTextMesh.h"
#include "engine/ui/KitWidget.h"

#include "framework/TqCameraToCameraTransform.h"

namespace
{

TEST_F(TqOverscanHelperTest, AnObjectFollowsTheUIGroupIntoTheOtherCamera)
{
    engine::Camera* world = SceneObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    // Both cameras have size 5 and share one screen, so a point keeps its x from one to the other
    // and the expected values can be read straight off the UI positions.
    world->orthographic = true;
    world->orthographicSize = 5.0f;
    SceneObject::Create("Logo")->GetTransform().SetPosition({2, 1, 0});
    SceneObject* follower = SceneObject::Create("Follower");
    follower->GetTransform().SetPosition({0, 7, 0});
    auto* place = follower->AddComponent<TqCameraToCameraTransform>();
    place->m_cameraFromGameobjectNames = {"Logo"};
    place->m_cameraFrom = m_camera;
    place->m_cameraTo = world;
    place->m_adjustScale = true;
    // The component is fully set up before this step, which lets it start and be ready for the
    // event raised by name below.
    m_world.Step();
    // The scale travels inside a std::any, which gives its content back only as the exact type
    // stored, so it has to be wrapped as a Vector3 here.
    Tq_GameplayFramework::TqFrameworkBehaviour::FrameworkEvent(
        "OnUIResize", Tq_GameplayFramework::FrameworkEventArgs{std::any(Vector3(1, 1, 1))});
    EXPECT_NEAR(follower->GetTransform().GetPosition().x, 2.0f, 1e-3f);
    // The Logo is at y 1, but m_overrideYPosition is not set here. The next test sets it and
    // expects the y of the group.
    EXPECT_EQ(follower->GetTransform().GetPosition().y, 7.0f) << "keeps its height";
    EXPECT_GT(follower->GetTransform().GetPosition().z, 9.9f);
    // Calls the handler directly with a UI scale of 2: the centre goes from x 2 to 2 * 2 = 4,
    // while the follower's own scale becomes 1 / 2 = 0.5.
    place->OnUIResize({std::any(Vector3(2, 2, 2))});
    EXPECT_NEAR(follower->GetTransform().GetPosition().x, 4.0f, 1e-3f) << "the centre scales with the UI";
    EXPECT_FLOAT_EQ(follower->GetTransform().GetLocalScale().x, 0.5f);
}

TEST_F(TqOverscanHelperTest, ASpriteIsFollowedAtItsMiddleAndAZeroScaleKeepsTheDefault)
{
    engine::Camera* world = SceneObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    world->orthographic = true;
    world->orthographicSize = 5.0f;
    // Pivoted at its bottom left, the 4 x 2 sprite at (2, 1) is seen around (4, 2).
    auto* sprite = SceneObject::Create("Badge")->AddComponent<engine::KitSprite>();
    sprite->GetTransform().SetPosition({2, 1, 0});
    sprite->SetWidth(4.0f);
    sprite->SetHeight(2.0f);
    sprite->SetPivot({0.0f, 0.0f});
    SceneObject::Create("Plain")->GetTransform().SetPosition({-2, -4, 0});
    SceneObject* follower = SceneObject::Create("Follower");
    auto* place = follower->AddComponent<TqCameraToCameraTransform>();
    // The follower goes to the middle of the two. Badge counts at (4, 2) and Plain at (-2, -4), so
    // x is (4 - 2) / 2 = 1 and y is (2 - 4) / 2 = -1.
    place->m_cameraFromGameobjectNames = {"Badge", "Plain"};
    place->m_cameraFrom = m_camera;
    place->m_cameraTo = world;
    place->m_overrideYPosition = true;
    place->m_adjustScale = true;
    // This is the value that gets divided by the UI scale, so a scale of 1 gives 3 and a scale of
    // 2 would give 1.5.
    place->SetDefaultScale(3.0f);
    m_world.Step();
    place->OnUIResize({std::any(Vector3(1, 1, 1))});
    EXPECT_NEAR(follower->GetTransform().GetPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(follower->GetTransform().GetPosition().y, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(follower->GetTransform().GetLocalScale().x, 3.0f);
    // Only x is zero, yet the default scale is expected on all three axes.
    place->OnUIResize({std::any(Vector3(0, 1, 1))});
    EXPECT_EQ(follower->GetTransform().GetLocalScale(), Vector3(3, 3, 3)) << "no division by a zero scale";
}

TEST_F(TqOverscanHelperTest, TheOverlayGoesOnUICamerasAndOutlinesTextOutsideTheMargin)
{
    // Moved back by 10 so that lines drawn 10 in front of the camera land at z 0, as checked
    // below.
    m_camera->GetTransform().SetPosition({0, 0, -10});
    // This camera and the next are set up alike apart from their names, and only this one gets the
    // overlay, so the name decides.
    engine::Camera* loading = SceneObject::Create("Loading_Cam_2")->AddComponent<engine::Camera>();
    engine::Camera* world = SceneObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    TqCameraDrawOverscan::ApplyOnUICameras();
    // The repeated call must not add a second overlay, which would draw the lines twice.
    TqCameraDrawOverscan::ApplyOnUICameras();
    auto* overlay = m_camera->GetSceneObject().GetComponent<TqCameraDrawOverscan>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(m_camera->GetSceneObject().GetComponents<TqCameraDrawOverscan>().size(), 1u) << "never twice";
    EXPECT_NE(loading->GetSceneObject().GetComponent<TqCameraDrawOverscan>(), nullptr);
    EXPECT_EQ(world->GetSceneObject().GetComponent<TqCameraDrawOverscan>(), nullptr);
    // This camera has an overlay too, so it is switched off to leave only lines from m_camera in
    // the list checked below.
    loading->SetEnabled(false);

    SceneObject* outside = SceneObject::Create("Score");
    // Left of the margin at -8, whereas Title stays at the origin and must not be reported.
    outside->GetTransform().SetPosition({-9, 0, 0});
    outside->AddComponent<engine::KitTextMesh>();
    SceneObject::Create("Title")->AddComponent<engine::KitTextMesh>();
    m_world.Step();
    EXPECT_TRUE(overlay->OutOfBoundsRenderers().empty()) << "the scan waits 2 s";
    // Together with the step before, this takes the world past the wait, so the scan has run by
    // the time the list is read.
    m_world.Step(100);
    ASSERT_EQ(overlay->OutOfBoundsRenderers().size(), 1u);
    EXPECT_EQ(overlay->OutOfBoundsRenderers()[0].Get(), outside->GetComponent<engine::KitTextMesh>());

    // The margin in red, four sweeping green lines, then the text's box in red.
    const std::vector<engine::LineDrawing::Line>& lines = engine::LineDrawing::Lines();
    // Three groups of four lines: 0 to 3 are the margin, 4 to 7 the sweep and 8 to 11 the box
    // around Score. The colour test in the loop depends on this order.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_NEAR(lines[0].from.x, -8.0f, 1e-3f);
    EXPECT_NEAR(lines[0].from.y, 4.5f, 1e-3f);
    EXPECT_NEAR(lines[0].to.x, 8.0f, 1e-3f);
    EXPECT_NEAR(lines[0].from.z, 0.0f, 1e-3f) << "10 in front of the camera";
    EXPECT_NEAR(lines[3].from.y, -4.5f, 1e-3f);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const bool green = i >= 4 && i < 8;
        EXPECT_EQ(lines[i].color.g, green ? 1.0f : 0.0f) << i;
        EXPECT_EQ(lines[i].color.r, green ? 0.0f : 1.0f) << i;
        EXPECT_EQ(lines[i].material, lines[0].material);
        EXPECT_EQ(lines[i].camera.Get(), m_camera);
    }
    EXPECT_NE(lines[0].material, nullptr);
    EXPECT_NEAR(lines[8].from.x, -9.0f, 1e-3f);
    // Had the lines of the last frame been kept, there would now be 24. The step refills the list
    // that the reference above points to, so the checks on single lines have to come before it.
    m_world.Step();
    EXPECT_EQ(engine::LineDrawing::Lines().size(), 12u) << "each frame draws afresh";
}

} // namespace
