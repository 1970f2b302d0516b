/*
 * Drives cameras in a test world and checks their point conversions, the camera lists, and the
 * hooks sent while they render. Listener components append what they receive to one static
 * journal; tests clear it, step the world or render a camera directly, then compare the entries
 * with the expected ones. The journal outlives the worlds, so entries from an earlier test remain
 * until it is cleared. The geometry tests count on a 1280 by 720 screen unless they set another.
 */
#include "engine/render/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{

// One absolute tolerance serves world units, pixels and aspect ratios, wide enough for float
// rounding through the projections and rotations.
constexpr float TOLERANCE = 1e-3f;

// The function-local static is built on first use and shared by all the listener classes below, so
// the order of entries is the order in which hooks ran across objects.
std::vector<std::string>& CameraJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Writes the camera hooks it receives, with the camera that was current.
class CameraListener : public engine::Component
{
    ENGINE_CLASS(CameraListener)

public:
    void OnPreCull() override { Note("PreCull"); }
    void OnPostRender() override { Note("PostRender"); }
    void OnWillRenderObject() override { Note("WillRender"); }

private:
    void Note(const char* aHook)
    {
        const engine::Camera* current = engine::Camera::Current();
        // An entry reads object:hook@camera, for example "Front:PreCull@Front". The part from @ on
        // is left out when no camera is current, so a hook run outside a pass shows up as a
        // mismatch.
        CameraJournal().push_back(GetName() + ":" + aHook + (current ? "@" + current->GetName() : ""));
    }
};

const engine::ClassInfo& CameraListener::StaticClass()
{
    // Built once, on the first call. A subclass that does not use ENGINE_CLASS defines no
    // StaticClass of its own and answers with this table, which is what the classes without a
    // table below rely on.
    static const engine::ClassInfo info =
        engine::ClassBuilder<CameraListener, engine::Component>("Tests.CameraListener").Build();
    return info;
}

// Keeps the base OnWillRenderObject.
class QuietComponent : public engine::Component
{
    ENGINE_CLASS(QuietComponent)
};

const engine::ClassInfo& QuietComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<QuietComponent, engine::Component>("Tests.QuietComponent").Build();
    return info;
}

// Takes the hook but reports its base's class table, which says the base keeps it.
class ListeningWithoutTable : public QuietComponent
{
public:
    // Writes no camera name, so its entry can be told apart from a CameraListener's on the same
    // object.
    void OnWillRenderObject() override { CameraJournal().push_back(GetName() + ":WillRender"); }
};

// Keeps the base hook but reports its base's class table, so it stops when first seen.
class QuietWithoutTable : public QuietComponent
{
};

// Has a table of its own and runs the hook its base declares.
class ListenerChild : public CameraListener
{
    ENGINE_CLASS(ListenerChild)
};

const engine::ClassInfo& ListenerChild::StaticClass()
{
    // The base named here is CameraListener and not Component, matching where the inherited
    // OnWillRenderObject override lives.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ListenerChild, CameraListener>("Tests.ListenerChild").Build();
    return info;
}

// Changes the current camera as its object is told it would be drawn.
class CameraChanger : public engine::Component
{
    ENGINE_CLASS(CameraChanger)

public:
    // Shared by all CameraChanger components. An empty function means no change; a test that sets
    // it must empty it again, since it outlives the world.
    static std::function<void(engine::Camera&)>& Change()
    {
        static std::function<void(engine::Camera&)> change;
        return change;
    }

    void OnWillRenderObject() override
    {
        // Written before the change is applied and without a camera name, so the entry is the same
        // whatever the change does.
        CameraJournal().push_back(GetName() + ":WillRender");
        // Calling an empty std::function throws, so the function is tested along with the current
        // camera.
        if (engine::Camera* current = engine::Camera::Current(); current && Change())
        {
            Change()(*current);
        }
    }
};

const engine::ClassInfo& CameraChanger::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<CameraChanger, engine::Component>("Tests.CameraChanger").Build();
    return info;
}

// Angles are in degrees. Tests create a TestWorld before calling this, and they reach the camera's
// object through GetSceneObject.
engine::Camera* MakeCamera(const std::string& aName, engine::Vector3 aPosition = {}, engine::Vector3 aEuler = {})
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    object->GetTransform().SetPosition(aPosition);
    object->GetTransform().SetEulerAngles(aEuler);
    return object->AddComponent<engine::Camera>();
}

void ExpectNear(engine::Vector3 aActual, engine::Vector3 aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

} // namespace

TEST(Camera, ScreenCentreAtDepthLiesOnTheForwardAxis)
{
    test::TestWorld world;
    // Pixel 640, 360 is the middle of the screen, and the z of a screen point is its depth in
    // front of the camera. The result is therefore the camera position moved 10 along its view
    // axis: x goes from 1 to 11.
    engine::Camera* camera = MakeCamera("Cam", {1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f});
    // Yaw 90 turns +z toward +x.
    ExpectNear(camera->ScreenToWorldPoint({640.0f, 360.0f, 10.0f}), {11.0f, 2.0f, 3.0f});
}

TEST(Camera, PerspectiveScreenEdgesFollowTheFieldOfView)
{
    test::TestWorld world;
    engine::Camera* camera = MakeCamera("Cam");
    camera->fieldOfView = 90.0f;
    // tan(45 deg) = 1: at depth 10 the top edge is 10 up, the right edge 10 * 1280 / 720.
    ExpectNear(camera->ScreenToWorldPoint({640.0f, 720.0f, 10.0f}), {0.0f, 10.0f, 10.0f});
    // Screen y grows upward from the bottom edge, so y 0 lands at -10. The right edge lies at
    // about 17.78.
    ExpectNear(camera->ScreenToWorldPoint({1280.0f, 0.0f, 10.0f}), {10.0f * 1280.0f / 720.0f, -10.0f, 10.0f});
}

TEST(Camera, WorldToScreenInvertsScreenToWorld)
{
    test::TestWorld world;
    for (const bool orthographic : {false, true})
    {
        SCOPED_TRACE(orthographic);
        // A position off the origin and a turn about all three axes keep a swapped axis or a
        // missing inverse from cancelling out. The depth 12.5 has to come back as well as the
        // pixel.
        engine::Camera* camera = MakeCamera("Cam", {5.0f, -3.0f, 2.0f}, {20.0f, 35.0f, 10.0f});
        camera->orthographic = orthographic;
        const engine::Vector3 screen(200.0f, 500.0f, 12.5f);
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
    }
}

TEST(Camera, OrthographicScreenSpansTheOrthographicSize)
{
    test::TestWorld world;
    // At 800 by 400 the aspect is 2, which is where the doubled half width below comes from.
    engine::Screen::SetResolution(800, 400, false);
    engine::Camera* camera = MakeCamera("UI", {0.0f, 0.0f, -25.0f});
    camera->orthographic = true;
    camera->orthographicSize = 11.1f;
    // Depth 10 from z -25 lands on z -15; the half height is the size, the half width size * 2.
    ExpectNear(camera->ScreenToWorldPoint({800.0f, 400.0f, 10.0f}), {22.2f, 11.1f, -15.0f});
    // A point 11.1 below the axis sits on the bottom edge at the middle column, 400, and its depth
    // is 0 - (-25) = 25.
    ExpectNear(camera->WorldToScreenPoint({0.0f, -11.1f, 0.0f}), {400.0f, 0.0f, 25.0f});
}

TEST(Camera, ScreenPointToRayStartsOnTheNearPlane)
{
    test::TestWorld world;
    engine::Camera* camera = MakeCamera("Cam");
    camera->fieldOfView = 90.0f;
    // The pixel is the middle of the top edge. With tan(45 deg) = 1, a near plane at 0.3 puts the
    // origin 0.3 up and 0.3 ahead, although the z passed in is 0.
    const engine::Ray ray = camera->ScreenPointToRay({640.0f, 720.0f, 0.0f});
    ExpectNear(ray.Origin(), {0.0f, 0.3f, 0.3f});
    ExpectNear(ray.Direction(), engine::Vector3(0.0f, 1.0f, 1.0f).Normalized());

    camera->orthographic = true;
    // Orthographic rays are parallel to the view axis, so the pixel moves only the origin. The top
    // edge is 5 up, the orthographic size the camera starts with.
    const engine::Ray straight = camera->ScreenPointToRay({640.0f, 720.0f, 0.0f});
    ExpectNear(straight.Origin(), {0.0f, 5.0f, 0.3f});
    ExpectNear(straight.Direction(), engine::Vector3::Forward());
}

TEST(Camera, ViewportPointsMapOntoTheViewportRect)
{
    test::TestWorld world;
    engine::Camera* camera = MakeCamera("Cam");
    // The rect is given in fractions of the screen, so this one covers pixels 640 to 1280 across
    // and the full height.
    camera->rect = engine::Rect(0.5f, 0.0f, 0.5f, 1.0f);
    ExpectNear(camera->ViewportToScreenPoint({0.0f, 1.0f, 3.0f}), {640.0f, 720.0f, 3.0f});
    // The viewport's centre looks straight down the view axis wherever the rect sits on the
    // screen.
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 4.0f}), {0.0f, 0.0f, 4.0f});
    // The aspect follows the viewport's own pixels, 640 by 720, and not the screen's 1280 by 720.
    EXPECT_NEAR(camera->GetAspect(), 640.0f / 720.0f, TOLERANCE);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera)
{
    test::TestWorld world;
    // Created first and enabled throughout, so a lookup that ignored the tag would return this
    // one.
    engine::Camera* untagged = MakeCamera("Untagged");
    engine::Camera* first = MakeCamera("First");
    engine::Camera* second = MakeCamera("Second");
    first->GetSceneObject().SetTag("MainCamera");
    second->GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), second);
    // Deactivating the object takes its camera out just as disabling the component did for the
    // first. With both tagged cameras gone Main is null, though an untagged one is still listed.
    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Camera::AllCameras(), std::vector<engine::Camera*>{untagged});
}

TEST(Camera, DestroyedCameraLeavesTheLists)
{
    test::TestWorld world;
    engine::Camera* camera = MakeCamera("Main");
    camera->GetSceneObject().SetTag("MainCamera");
    // The camera pointer must not be used after this; the checks go through the static lookups
    // only.
    world.Engine().DestroyImmediate(&camera->GetSceneObject());
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_TRUE(engine::Camera::AllCameras().empty());
}

TEST(Camera, PassRunsHooksInDepthOrderPreCullBeforePostRender)
{
    test::TestWorld world;
    CameraJournal().clear();
    engine::Camera* back = MakeCamera("Back");
    engine::Camera* front = MakeCamera("Front");
    // The camera created first gets the higher depth, so creation order and depth order disagree
    // and only sorting by depth gives the expected journal.
    back->depth = 1.0f;
    front->depth = -1.0f;
    back->GetSceneObject().AddComponent<CameraListener>();
    front->GetSceneObject().AddComponent<CameraListener>();
    // The listener here is enabled; only its camera is off. That alone must keep both hooks from
    // being sent.
    engine::Camera* off = MakeCamera("Off");
    off->GetSceneObject().AddComponent<CameraListener>();
    off->SetEnabled(false);

    world.Step();

    EXPECT_EQ(CameraJournal(), (std::vector<std::string>{"Front:PreCull@Front", "Front:PostRender@Front",
                                                         "Back:PreCull@Back", "Back:PostRender@Back"}));
    // The current camera is set only during a pass and is cleared when the frame is done.
    EXPECT_EQ(engine::Camera::Current(), nullptr);
}

TEST(Camera, CamerasOfEqualDepthKeepTheirCreationOrder)
{
    test::TestWorld world;
    engine::Camera* first = MakeCamera("First");
    engine::Camera* deep = MakeCamera("Deep");
    engine::Camera* second = MakeCamera("Second");
    engine::Camera* third = MakeCamera("Third");
    deep->depth = 2.0f;
    EXPECT_EQ(engine::Camera::AllCameras(), (std::vector<engine::Camera*>{first, second, third, deep}));
    // This ties with the depth set on "Deep" before. "First" still goes ahead of it because it was
    // created earlier; the order in which depths were assigned plays no part.
    first->depth = 2.0f;
    EXPECT_EQ(engine::Camera::AllCameras(), (std::vector<engine::Camera*>{second, third, first, deep}));
}

// Few components are held in place, many in a list: both must reach every hook.
TEST(Camera, HooksReachEveryComponentHoweverManyTheObjectHas)
{
    for (const int listeners : {1, 40})
    {
        SCOPED_TRACE(listeners);
        test::TestWorld world;
        CameraJournal().clear();
        engine::Camera* camera = MakeCamera("Cam");
        for (int i = 0; i < listeners; ++i)
        {
            camera->GetSceneObject().AddComponent<CameraListener>();
        }
        world.Step();
        // Each listener gets the pre-cull and the post-render hook, so 40 listeners leave 80
        // entries. The object has no renderer and adds no third kind.
        EXPECT_EQ(CameraJournal().size(), static_cast<std::size_t>(2 * listeners));
    }
}

// A few cameras are held in place, many in a list: the pass renders all, by depth.
TEST(Camera, PassRendersEveryCameraByDepthHoweverManyThereAre)
{
    for (const int count : {2, 12})
    {
        SCOPED_TRACE(count);
        test::TestWorld world;
        CameraJournal().clear();
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i)
        {
            engine::Camera* camera = MakeCamera("Cam" + std::to_string(i));
            // Depth falls as i grows, so the camera created last renders first. Inserting each
            // pair at the front builds that order: for two cameras, both Cam1 entries and then
            // both Cam0 entries.
            camera->depth = static_cast<float>(-i);
            camera->GetSceneObject().AddComponent<CameraListener>();
            expected.insert(expected.begin(), {camera->GetName() + ":PreCull@" + camera->GetName(),
                                               camera->GetName() + ":PostRender@" + camera->GetName()});
        }
        world.Step();
        EXPECT_EQ(CameraJournal(), expected);
    }
}

TEST(Camera, DisabledComponentsGetNoCameraHooks)
{
    test::TestWorld world;
    CameraJournal().clear();
    engine::Camera* camera = MakeCamera("Cam");
    // The camera itself stays enabled and renders; only the receiving component is off.
    camera->GetSceneObject().AddComponent<CameraListener>()->SetEnabled(false);
    world.Step();
    EXPECT_TRUE(CameraJournal().empty());
}

TEST(Camera, FieldsAreSetByNameFromData)
{
    test::TestWorld world;
    engine::Camera* camera = MakeCamera("Cam");
    const engine::ClassInfo& info = engine::Camera::StaticClass();
    // SetValue takes an untyped target, so the pointer has to come from FromObject of the same
    // ClassInfo.
    void* target = info.FromObject(camera);
    EXPECT_TRUE(info.SetValue(target, *info.FindField("farClipPlane"), engine::Value(750.0)));
    // An enum field is set from the name of its value, and the double above is narrowed to the
    // float field.
    EXPECT_TRUE(info.SetValue(target, *info.FindField("clearFlags"), engine::Value("Nothing")));
    EXPECT_FLOAT_EQ(camera->farClipPlane, 750.0f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Nothing);
    // A field that was not set keeps its starting value.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

// Between its pre-cull and post-render hooks a camera tells each object it would draw, and
// only those: in its view, its culling mask and its draw distances, with the renderer on.
TEST(Camera, TellsTheObjectsItWouldDrawBetweenItsOwnHooks)
{
    test::TestWorld world;
    CameraJournal().clear();
    engine::Camera* eye = MakeCamera("Eye");
    eye->GetSceneObject().AddComponent<CameraListener>();
    constexpr int MASKED_LAYER = 3;
    constexpr int SHORT_LAYER = 4;
    // The mask holds one bit per layer; clearing bit 3 hides that layer and leaves the others
    // drawn.
    eye->cullingMask = ~(1 << MASKED_LAYER);
    // Object "Short" spans depths 59.5 to 60.5 on this layer, so the limit of 50 drops it while it
    // is still inside the far plane.
    eye->layerCullDistances[SHORT_LAYER] = 50.0f;
    // Apart from "Ahead" and "ReachingIn", each object fails one test only. "Aside" is at x 100,
    // where the view at depth 10 reaches about 10.3 to the side. "ReachingIn" has its centre
    // behind the camera, but its box runs from z -7 to 3 and so enters the view; judging by the
    // centre would lose it.
    const struct
    {
        const char* name;
        engine::Vector3 position;
        float size;
        int layer;
        bool rendererOn;
    } objects[] = {
        {"Ahead", {0, 0, 10}, 1, 0, true},
        {"Behind", {0, 0, -10}, 1, 0, true},
        {"Aside", {100, 0, 10}, 1, 0, true},
        {"BeyondFar", {0, 0, 2000}, 1, 0, true},
        {"Masked", {0, 0, 10}, 1, MASKED_LAYER, true},
        {"Short", {0, 0, 60}, 1, SHORT_LAYER, true},
        {"Off", {0, 0, 10}, 1, 0, false},
        {"ReachingIn", {0, 0, -2}, 10, 0, true},
    };
    for (const auto& spec : objects)
    {
        engine::SceneObject* object = engine::SceneObject::Create(spec.name);
        object->GetTransform().SetPosition(spec.position);
        object->SetLayer(spec.layer);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->localBoundsSize = engine::Vector3(spec.size, spec.size, spec.size);
        renderer->SetEnabled(spec.rendererOn);
        object->AddComponent<CameraListener>();
    }
    // The drawn objects come in the order they were created. Their listeners get no pre-cull or
    // post-render hook, since those go to components on the camera's own object.
    const std::vector<std::string> frame{"Eye:PreCull@Eye", "Ahead:WillRender@Eye", "ReachingIn:WillRender@Eye",
                                         "Eye:PostRender@Eye"};
    world.Step();
    EXPECT_EQ(CameraJournal(), frame);
    // A second frame shows that whatever the first one left behind does not change who is told.
    CameraJournal().clear();
    world.Step();
    EXPECT_EQ(CameraJournal(), frame) << "every frame again";
}

TEST(Camera, OnlyComponentsWhoseClassKeepsTheBaseHookAreLeftOutBeforeFirstSeen)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Seen");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* quiet = object->AddComponent<QuietComponent>();
    auto* listener = object->AddComponent<CameraListener>();
    auto* child = object->AddComponent<ListenerChild>();
    auto* untabled = object->AddComponent<ListeningWithoutTable>();
    // Asked before any frame has run, so these answers can rest on the class tables alone and not
    // on a hook that was already called.
    EXPECT_FALSE(renderer->TakesWillRenderObject());
    EXPECT_FALSE(quiet->TakesWillRenderObject());
    EXPECT_TRUE(listener->TakesWillRenderObject());
    EXPECT_TRUE(child->TakesWillRenderObject());
    EXPECT_TRUE(untabled->TakesWillRenderObject()) << "a table that is not its own proves nothing";

    object->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    MakeCamera("Eye");
    CameraJournal().clear();
    world.Step();
    // "Seen" is told once for each of the three takers. The last entry has no camera name because
    // ListeningWithoutTable writes it.
    EXPECT_EQ(CameraJournal(),
              (std::vector<std::string>{"Seen:WillRender@Eye", "Seen:WillRender@Eye", "Seen:WillRender"}));
}

TEST(Camera, AnObjectKeepsBeingToldWhileAnyComponentTakesTheHook)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Seen");
    object->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    object->AddComponent<engine::MeshRenderer>();
    auto* quiet = object->AddComponent<QuietComponent>();
    auto* stopsWhenSeen = object->AddComponent<QuietWithoutTable>();
    auto* first = object->AddComponent<CameraListener>();
    object->AddComponent<CameraListener>();
    MakeCamera("Eye");
    const std::vector<std::string> once{"Seen:WillRender@Eye"};
    const std::vector<std::string> twice{"Seen:WillRender@Eye", "Seen:WillRender@Eye"};
    CameraJournal().clear();
    world.Step();
    EXPECT_EQ(CameraJournal(), twice);
    // It counted as a taker until the frame above ran the base hook on it, which showed that its
    // class does nothing with the call.
    EXPECT_FALSE(stopsWhenSeen->TakesWillRenderObject());
    engine::Destroy(quiet);
    engine::Destroy(stopsWhenSeen);
    // This step lets the removals go through before the journal is cleared, so the check does not
    // depend on when within a frame Destroy takes effect.
    world.Step();
    CameraJournal().clear();
    world.Step();
    // The two removed components had already stopped taking the hook. Their leaving must not be
    // counted against the two listeners that remain.
    EXPECT_EQ(CameraJournal(), twice) << "components that no longer took the hook left";
    engine::Destroy(first);
    world.Step();
    CameraJournal().clear();
    world.Step();
    EXPECT_EQ(CameraJournal(), once) << "the listener left is still told";
}

// The walk passes by renderers of objects with no hook taker; what it keeps of them must
// follow components and renderers that come and go.
TEST(Camera, ObjectsThatGainOrLoseHookTakersAreToldFromTheNextFrame)
{
    test::TestWorld world;
    MakeCamera("Eye");
    engine::SceneObject* drawn = engine::SceneObject::Create("Drawn");
    drawn->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    drawn->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    bare->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    bare->AddComponent<CameraListener>();
    // Returns a copy of the journal, so a later call that clears it does not touch a result
    // already taken.
    const auto frame = [&world] {
        CameraJournal().clear();
        world.Step();
        return CameraJournal();
    };
    using Journal = std::vector<std::string>;
    EXPECT_EQ(frame(), Journal{}) << "neither has both a renderer and a taker";
    auto* listener = drawn->AddComponent<CameraListener>();
    EXPECT_EQ(frame(), Journal{"Drawn:WillRender@Eye"}) << "a taker joined a walked renderer";
    bare->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(frame(), (Journal{"Drawn:WillRender@Eye", "Bare:WillRender@Eye"})) << "a renderer joined a taker";
    engine::Destroy(listener);
    // Gives the destroyed listener a full frame to leave before the journal is judged.
    world.Step();
    EXPECT_EQ(frame(), Journal{"Bare:WillRender@Eye"}) << "the taker left";
    // A different class than before, taking the hook only through inheritance, must bring the
    // object back just as well.
    drawn->AddComponent<ListenerChild>();
    EXPECT_EQ(frame(), (Journal{"Drawn:WillRender@Eye", "Bare:WillRender@Eye"})) << "another came";
}

// The walk's quick sphere must never leave out an object its box test would draw: turned,
// scaled and parented renderers with offset boxes, placed about the view's planes.
TEST(Camera, TurnedAndScaledRenderersAreToldExactlyWhenTheirBoxIsInView)
{
    test::TestWorld world;
    engine::Camera* eye = MakeCamera("Eye");
    eye->farClipPlane = 100.0f;
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    engine::SceneObject* probe = engine::SceneObject::Create("Probe");
    probe->GetTransform().SetParent(&holder->GetTransform());
    auto* renderer = probe->AddComponent<engine::MeshRenderer>();
    probe->AddComponent<CameraListener>();
    world.Step();
    // The fixed seed repeats the same cases on each run with a given toolchain. Another standard
    // library or argument order may draw different ones, which is harmless: each case compares two
    // answers about the same pose.
    std::mt19937 random(48);
    const auto between = [&random](float aLow, float aHigh) {
        return std::uniform_real_distribution<float>(aLow, aHigh)(random);
    };
    const auto turn = [&] { return engine::Quaternion::Euler(between(0, 360), between(0, 360), between(0, 360)); };
    // The range crosses zero, so mirrored and nearly flat boxes occur as well as enlarged ones.
    const auto scale = [&] { return engine::Vector3(between(-2, 2), between(-2, 2), between(-2, 2)); };
    // Half the view's height per unit of depth: about 0.577 at 60 degrees.
    const float slope = engine::Mathf::Tan(eye->fieldOfView * 0.5f * engine::Mathf::Deg2Rad());
    int told = 0;
    int passed = 0;
    for (int i = 0; i < 1000; ++i)
    {
        // The holder is posed before the probe, because moving it afterwards would carry the probe
        // away from the depth chosen below. Its uneven scale also acts on the turned probe.
        holder->GetTransform().SetPositionAndRotation({between(-3, 3), between(-3, 3), between(-3, 3)}, turn());
        holder->GetTransform().SetLocalScale(scale());
        // Runs from behind the camera to past the far plane at 100, so both ends of the view are
        // crossed.
        const float depth = between(-4.0f, 104.0f);
        // At depth 50 this is about 28.9, to the right on even cases and to the left on odd ones.
        // Depths behind the camera count as 0, which keeps the sign from flipping. The height used
        // below reaches 1.5 times as far, beyond the top and bottom planes.
        const float edge = slope * std::max(depth, 0.0f) * (i % 2 == 0 ? 1.0f : -1.0f);
        probe->GetTransform().SetPositionAndRotation(
            {edge + between(-2, 2), between(-1.5f, 1.5f) * slope * std::max(depth, 0.0f), depth}, turn());
        probe->GetTransform().SetLocalScale(scale());
        renderer->localBoundsCenter = {between(-3, 3), between(-3, 3), between(-3, 3)};
        renderer->localBoundsSize = {between(0, 3), between(0, 3), between(0, 3)};
        CameraJournal().clear();
        // Renders this camera alone, one pass per case, without stepping the world.
        eye->Render();
        const bool wasTold =
            std::find(CameraJournal().begin(), CameraJournal().end(), "Probe:WillRender@Eye") != CameraJournal().end();
        // Draws serves as the reference. Equality catches both faults: an object left out though
        // its box is in view, and one told though it is not.
        EXPECT_EQ(wasTold, eye->Draws(*renderer)) << "case " << i;
        (wasTold ? told : passed) += 1;
    }
    // Both outcomes must occur often enough; otherwise poses that all fell on one side would make
    // the comparison above pass without testing much.
    EXPECT_GT(told, 100);
    EXPECT_GT(passed, 100);
}

// A hook may change the camera that is walking: the objects after it are judged by the
// camera as it is now, whatever the hook changed.
TEST(Camera, ObjectsAfterAHookThatChangesTheCameraAreJudgedByTheChangedCamera)
{
    // For each change, secondTold says whether the object walked after the hook should still be
    // told.
    const struct
    {
        const char* name;
        std::function<void(engine::Camera&)> change;
        bool secondTold;
    } cases[] = {
        {"unchanged", [](engine::Camera&) {}, true},
        {"a change that keeps the view", [](engine::Camera& aCamera) { aCamera.fieldOfView = 60.0f; }, true},
        {"turned away",
         [](engine::Camera& aCamera) {
             // The second object at z 10 is now behind the camera.
             aCamera.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
         },
         false},
        {"moved past it",
         [](engine::Camera& aCamera) {
             aCamera.GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
         },
         false},
        {"parent moved",
         [](engine::Camera& aCamera) {
             // Only the parent moves, so the camera's local pose stays the same. The new view is
             // noticed only if the world pose is looked at again; the object then lies 50 below
             // the axis at depth 10.
             aCamera.GetTransform().GetParent()->SetPosition({0, 50, 0});
         },
         false},
        {"narrowed", [](engine::Camera& aCamera) { aCamera.fieldOfView = 1.0f; }, false},
        {"a nearer far plane", [](engine::Camera& aCamera) { aCamera.farClipPlane = 5.0f; }, false},
        {"a narrower aspect", [](engine::Camera& aCamera) { aCamera.aspect = 0.05f; }, false},
        {"a narrower viewport", [](engine::Camera& aCamera) { aCamera.rect = engine::Rect(0.0f, 0.0f, 0.05f, 1.0f); },
         false},
        {"orthographic",
         [](engine::Camera& aCamera) {
             aCamera.orthographic = true;
             // The half width becomes 0.5 * 1280 / 720, about 0.89, while the second box starts at
             // x 2.5.
             aCamera.orthographicSize = 0.5f;
         },
         false},
    };
    for (const auto& spec : cases)
    {
        SCOPED_TRACE(spec.name);
        test::TestWorld world;
        CameraJournal().clear();
        CameraChanger::Change() = spec.change;
        // The "parent moved" case calls through GetParent, so the camera needs a parent in the
        // scene.
        engine::SceneObject* rig = engine::SceneObject::Create("Rig");
        engine::Camera* eye = MakeCamera("Eye");
        eye->GetTransform().SetParent(&rig->GetTransform(), false);
        // At depth 10 the starting view reaches about 10.3 to each side, so both objects are in
        // view until the change. "First" is created first so that its hook runs before "Second" is
        // judged.
        for (const auto& [name, x] : {std::pair{"First", 0.0f}, std::pair{"Second", 3.0f}})
        {
            engine::SceneObject* object = engine::SceneObject::Create(name);
            object->GetTransform().SetPosition({x, 0.0f, 10.0f});
            object->AddComponent<engine::MeshRenderer>()->localBoundsSize = engine::Vector3(1, 1, 1);
            if (x == 0.0f)
            {
                object->AddComponent<CameraChanger>();
            }
            else
            {
                object->AddComponent<CameraListener>();
            }
        }
        world.Step();
        const bool told =
            std::find(CameraJournal().begin(), CameraJournal().end(), "Second:WillRender@Eye") != CameraJournal().end();
        // Shows that the changer's hook did run, and before anything else was told. Without this,
        // a case expecting false could pass because nothing was walked.
        EXPECT_EQ(CameraJournal().front(), "First:WillRender");
        EXPECT_EQ(told, spec.secondTold);
        // Empties the shared function so that the change does not reach a CameraChanger in a later
        // world.
        CameraChanger::Change() = nullptr;
    }
}
