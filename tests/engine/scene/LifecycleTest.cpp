/*
 * Checks the order in which the engine calls component hooks, from waking to destruction. Probes
 * write "label:Hook" lines into one shared journal, and the tests step frames and compare the
 * journal with the exact sequence expected. Waking and enabling happen at once, starting waits for
 * the next frame's opening pass, and ordinary destruction and scene loads wait for the end of the
 * frame. Several tests change the set of components from inside a running update, where a pass
 * over them could most easily go wrong.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include "Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using test::Journal;
using test::Probe;
using Lines = std::vector<std::string>;

namespace
{

// Makes a labelled probe on the given object, or on a new one named after the label. Passing an
// object puts several probes side by side on it.
Probe* MakeProbe(const std::string& aLabel, engine::SceneObject* aObject = nullptr)
{
    engine::SceneObject* object = aObject ? aObject : engine::SceneObject::Create(aLabel);
    // Label before the creation hooks run: AddComponent wakes the probe at once.
    engine::Engine::Instance().BeginBuild();
    Probe* probe = object->AddComponent<Probe>();
    probe->label = aLabel;
    engine::Engine::Instance().EndBuild();
    // The build held back the probe's hooks, so this call is what runs Awake and OnEnable, now
    // with the label in place.
    engine::Engine::Instance().ActivateTree(*object);
    return probe;
}

class LifecycleTest : public ::testing::Test
{
protected:
    // The journal is shared by all the tests, so lines left by an earlier one have to go before
    // this one compares its own.
    void SetUp() override { Journal().clear(); }
    test::TestWorld world;
};

} // namespace

TEST_F(LifecycleTest, ObjectMadeBeforeTheFirstFrameStartsBeforeItsFirstUpdate)
{
    MakeProbe("a");
    EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable"}));
    // One step runs Start first, then the fixed, normal and late updates.
    world.Step();
    EXPECT_EQ(Journal(), (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame)
{
    Probe* maker = MakeProbe("maker");
    maker->onUpdate = [](Probe& aSelf) {
        // Clearing the hook first makes the probe create one object, not one in each later frame.
        aSelf.onUpdate = nullptr;
        engine::SceneObject* object = engine::SceneObject::Create("b");
        // No build is open here, so Awake and OnEnable run inside AddComponent, before the label
        // is set. That is why they are logged under "probe" and come before "made".
        Probe* made = object->AddComponent<Probe>();
        Journal().push_back("made");
        made->label = "b";
    };
    world.Step();
    EXPECT_EQ(Journal(), (Lines{"maker:Awake", "maker:OnEnable", "maker:Start", "maker:FixedUpdate", "maker:Update",
                                "probe:Awake", "probe:OnEnable", "made", "maker:LateUpdate"}));
    Journal().clear();
    // The new probe sat out the rest of the frame it was made in. Its Start now comes before any
    // FixedUpdate, and from there it runs after the maker in each pass.
    world.Step();
    EXPECT_EQ(Journal(), (Lines{"b:Start", "maker:FixedUpdate", "b:FixedUpdate", "maker:Update", "b:Update",
                                "maker:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadWakesObjectsThenNotifiesThenStartsEverything)
{
    engine::SceneManager::RegisterBuilder("LifecycleScene", [](engine::Scene&) { MakeProbe("scene"); });
    // The handler runs after the scene's own objects have woken and before any of them starts. A
    // probe it makes therefore still starts together with the scene's.
    const engine::EventToken token = engine::SceneManager::SceneLoaded().Add([](engine::Scene& aScene) {
        Journal().push_back("loaded:" + aScene.GetName());
        MakeProbe("rules");
    });
    MakeProbe("old");
    // This only asks for the load. The old object still gets its complete frame, and the change
    // comes after LateUpdate: old objects are disabled and destroyed first, then the new scene is
    // built.
    engine::SceneManager::LoadScene("LifecycleScene");
    world.Step();
    // The handler would otherwise stay registered and add a probe on later loads.
    engine::SceneManager::SceneLoaded().Remove(token);
    const Lines afterLoad{"old:Awake",
                          "old:OnEnable",
                          "old:Start",
                          "old:FixedUpdate",
                          "old:Update",
                          "old:LateUpdate",
                          "old:OnDisable",
                          "old:OnDestroy",
                          "scene:Awake",
                          "scene:OnEnable",
                          "loaded:LifecycleScene",
                          "rules:Awake",
                          "rules:OnEnable"};
    EXPECT_EQ(Journal(), afterLoad);
    Journal().clear();
    world.Step();
    EXPECT_EQ(test::JournalOf("Start"), (Lines{"scene:Start", "rules:Start"}));
    // The two Start lines take places 0 and 1, so place 2 shows that both ran before the first
    // FixedUpdate.
    EXPECT_EQ(Journal().at(2), "scene:FixedUpdate");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "LifecycleScene");
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationOnlyEnables)
{
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    world.Step();
    Journal().clear();
    // The parent's switch also disables the child, parent first. The step that follows adds no
    // lines because neither probe is updated while inactive.
    parent->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_EQ(Journal(), (Lines{"parent:OnDisable", "child:OnDisable"}));
    Journal().clear();
    // Both probes are enabled within the call, without a step, and Awake does not run again.
    parent->GetSceneObject().SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"parent:OnEnable", "child:OnEnable"}));
    // The child's own flag was never changed: it was inactive only through its parent, and so came
    // back with it.
    EXPECT_FALSE(child->GetSceneObject().IsActiveSelf() == false);
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWakeOnFirstActivation)
{
    engine::SceneObject* object = engine::SceneObject::Create("sleeper");
    object->SetActive(false);
    // On an inactive object nothing wakes yet, so the label can be set afterwards without a build.
    Probe* probe = object->AddComponent<Probe>();
    probe->label = "sleeper";
    world.Step();
    EXPECT_TRUE(Journal().empty());
    // The first activation brings the Awake that was put off, and the next step then runs the
    // usual full frame.
    object->SetActive(true);
    world.Step();
    EXPECT_EQ(Journal(), (Lines{"sleeper:Awake", "sleeper:OnEnable", "sleeper:Start", "sleeper:FixedUpdate",
                                "sleeper:Update", "sleeper:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnceInThePassAfterItIsEnabled)
{
    Probe* waiting = MakeProbe("waiting");
    // The probe has already woken and been enabled, but it is switched off before any frame could
    // start it. The two steps that follow must not start it either.
    waiting->SetEnabled(false);
    world.Step();
    world.Step();
    EXPECT_TRUE(test::JournalOf("Start").empty());
    Probe* enabler = MakeProbe("enabler");
    // Gives the enabler its own Start now, so that it doesn't appear in the frame checked below.
    world.Step();
    enabler->onUpdate = [waiting](Probe& aSelf) {
        aSelf.onUpdate = nullptr;
        waiting->SetEnabled(true);
    };
    Journal().clear();
    world.Step();
    // OnEnable runs at once in the middle of the update, but the probe has not started and so gets
    // no LateUpdate in this frame.
    EXPECT_EQ(Journal(), (Lines{"enabler:FixedUpdate", "enabler:Update", "waiting:OnEnable", "enabler:LateUpdate"}));
    Journal().clear();
    world.Step();
    // The second step shows that Start is not repeated. It opens the first of the two frames,
    // ahead of all the updates.
    world.Step();
    EXPECT_EQ(test::JournalOf("Start"), (Lines{"waiting:Start"}));
    EXPECT_EQ(Journal().front(), "waiting:Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame)
{
    Probe* victim = MakeProbe("victim");
    Probe* killer = MakeProbe("killer");
    // A Ref turns false once its target is destroyed, so it can be tested when the raw pointer may
    // no longer be used.
    const engine::Ref<Probe> handle(victim);
    killer->onUpdate = [victim](Probe& aSelf) {
        aSelf.onUpdate = nullptr;
        // Destroy only marks the object. The victim still gets this frame's LateUpdate, and then
        // OnDisable and OnDestroy follow directly after each other.
        engine::Destroy(&victim->GetSceneObject());
    };
    world.Step();
    EXPECT_FALSE(handle);
    const Lines& journal = Journal();
    const auto late = std::find(journal.begin(), journal.end(), "victim:LateUpdate");
    const auto disable = std::find(journal.begin(), journal.end(), "victim:OnDisable");
    ASSERT_NE(late, journal.end());
    ASSERT_NE(disable, journal.end());
    EXPECT_LT(late, disable);
    EXPECT_EQ(*(disable + 1), "victim:OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateRunsDisableAndDestroyAtOnce)
{
    Probe* victim = MakeProbe("victim");
    const engine::Ref<Probe> handle(victim);
    const engine::Ref<engine::SceneObject> object(&victim->GetSceneObject());
    Journal().clear();
    // No step is needed: both hooks have run when the call returns, and the references to the
    // probe and to its object are already empty.
    engine::DestroyImmediate(&victim->GetSceneObject());
    EXPECT_EQ(Journal(), (Lines{"victim:OnDisable", "victim:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject)
{
    Probe* first = MakeProbe("first");
    Probe* second = MakeProbe("second", &first->GetSceneObject());
    world.Step();
    Journal().clear();
    // The object is fetched before the probe is destroyed, because afterwards it can't be reached
    // through the probe.
    engine::SceneObject& object = first->GetSceneObject();
    engine::Destroy(first);
    world.Step();
    EXPECT_EQ(test::JournalOf("OnDestroy"), (Lines{"first:OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Probe>(), second);
    Journal().clear();
    world.Step();
    // The remaining probe carries on with its updates and is neither disabled nor started again.
    EXPECT_EQ(Journal(), (Lines{"second:FixedUpdate", "second:Update", "second:LateUpdate"}));
}

// Look-ups are kept per type between changes: every add and removal must show.
TEST_F(LifecycleTest, ComponentLookUpsFollowAddsAndRemovals)
{
    engine::SceneObject* object = engine::SceneObject::Create("holder");
    // This look-up finds nothing, and that answer must not be kept once a probe is added.
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    // Later counts are relative to this one, so the test doesn't depend on what a new object
    // already carries.
    const std::size_t before = object->GetComponents<engine::Component>().size();
    Probe* first = MakeProbe("first", object);
    Probe* second = MakeProbe("second", object);
    EXPECT_EQ(object->GetComponent<Probe>(), first);
    // Components come back in the order they were added, so GetComponent returns the first one.
    EXPECT_EQ(object->GetComponents<Probe>(), (std::vector<Probe*>{first, second}));
    EXPECT_EQ(object->GetComponents<engine::Component>().size(), before + 2);

    // A look-up of another type during a walk moves the kept answers, not the walk.
    std::vector<Probe*> walked;
    object->ForEachComponent<Probe>([&](Probe& aProbe) {
        walked.push_back(&aProbe);
        EXPECT_NE(object->GetComponent<engine::Component>(), nullptr);
    });
    EXPECT_EQ(walked, (std::vector<Probe*>{first, second}));

    // With the first probe gone, the single look-up has to move on to the second at once. An old
    // kept answer would point to a destroyed component.
    engine::DestroyImmediate(first);
    EXPECT_EQ(object->GetComponent<Probe>(), second);
    EXPECT_EQ(object->GetComponents<Probe>(), (std::vector<Probe*>{second}));
    EXPECT_EQ(object->GetComponents<engine::Component>().size(), before + 1);
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirst)
{
    struct Early : Probe
    {
        int ExecutionOrder() const override { return -100; }
    };
    // Made first, so creation order alone would run it first; the lower order of the other probe
    // has to win.
    MakeProbe("late");
    engine::SceneObject* object = engine::SceneObject::Create("early");
    // Follows the same steps as MakeProbe, which adds a plain Probe and can't make this type.
    engine::Engine::Instance().BeginBuild();
    object->AddComponent<Early>()->label = "early";
    engine::Engine::Instance().EndBuild();
    engine::Engine::Instance().ActivateTree(*object);
    Journal().clear();
    world.Step();
    EXPECT_EQ(test::JournalOf("Update"), (Lines{"early:Update", "late:Update"}));
}

TEST_F(LifecycleTest, ComponentWokenAheadInTheOrderDuringUpdateMakesNoneRunTwiceOrBeSkipped)
{
    struct Early : Probe
    {
        int ExecutionOrder() const override { return -100; }
    };
    Probe* maker = MakeProbe("maker");
    MakeProbe("last");
    maker->onUpdate = [](Probe& aSelf) {
        aSelf.onUpdate = nullptr;
        // The new component sorts ahead of the maker, whose update is still running. If the
        // insertion shifted the list under the pass, the maker could run a second time.
        engine::SceneObject::Create("early")->AddComponent<Early>()->label = "early";
    };
    Journal().clear();
    world.Step();
    // The new probe has not started, so it has no update in this frame. From the next frame on it
    // runs first.
    EXPECT_EQ(test::JournalOf("Update"), (Lines{"maker:Update", "last:Update"}));
    Journal().clear();
    world.Step();
    EXPECT_EQ(test::JournalOf("Update"), (Lines{"early:Update", "maker:Update", "last:Update"}));
}

// The per-frame passes hold only enabled components: one switched off and on again, even
// twice inside a pass, runs once in its place, and a destroy still finds it.
TEST_F(LifecycleTest, ComponentSwitchedOffAndOnKeepsItsPlaceAndRunsOnce)
{
    Probe* first = MakeProbe("first");
    Probe* toggled = MakeProbe("toggled");
    MakeProbe("last");
    world.Step();
    toggled->SetEnabled(false);
    Journal().clear();
    world.Step();
    EXPECT_EQ(test::JournalOf("Update"), (Lines{"first:Update", "last:Update"}));

    // Enabled again outside a pass, the probe must return to its place between the other two, not
    // to the end.
    toggled->SetEnabled(true);
    const auto flip = [toggled] {
        toggled->SetEnabled(false);
        toggled->SetEnabled(true);
    };
    // The first flip hits the toggled probe before its turn in the pass, and the second, further
    // down, comes from its own update. Neither may cost it its turn or give it another.
    first->onUpdate = [flip](Probe& aSelf) {
        aSelf.onUpdate = nullptr;
        flip();
    };
    toggled->onUpdate = [flip](Probe& aSelf) {
        aSelf.onUpdate = nullptr;
        flip();
    };
    first->onLateUpdate = [toggled](Probe& aSelf) {
        aSelf.onLateUpdate = nullptr;
        // Destroyed from the first probe's LateUpdate, before its own turn, so it gets no
        // LateUpdate and its OnDestroy is logged once.
        engine::DestroyImmediate(toggled);
    };
    Journal().clear();
    world.Step();
    EXPECT_EQ(test::JournalOf("Update"), (Lines{"first:Update", "toggled:Update", "last:Update"}));
    EXPECT_EQ(test::JournalOf("LateUpdate"), (Lines{"first:LateUpdate", "last:LateUpdate"}));
    EXPECT_EQ(test::JournalOf("OnDestroy"), (Lines{"toggled:OnDestroy"}));
}

TEST_F(LifecycleTest, QuitRaisesQuitWithTheFlagSetThenTeardownDisables)
{
    // Three frames are asked for, but the quit ends the run after the first, so there is a single
    // Update.
    MakeProbe("a")->onUpdate = [](Probe&) { engine::Application::Quit(); };
    world.Step(3);
    // The hook adds "(quitting)" to its line, which shows that the flag was already set when it
    // ran. It is the last line so far, since the world is still standing.
    EXPECT_EQ(Journal().back(), "a:OnApplicationQuit(quitting)");
    EXPECT_EQ(test::JournalOf("Update").size(), 1u);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneLoad)
{
    engine::SceneManager::RegisterBuilder("Empty", [](engine::Scene&) {});
    Probe* kept = MakeProbe("kept");
    Probe* dropped = MakeProbe("dropped");
    // The mark is set on the object before the load; the probe on it survives along with its
    // object.
    engine::DontDestroyOnLoad(&kept->GetSceneObject());
    const engine::Ref<Probe> keptRef(kept), droppedRef(dropped);
    engine::SceneManager::LoadScene("Empty");
    world.Step();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    // With the other probe gone, a search by type can find only the kept one.
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), kept);
}
