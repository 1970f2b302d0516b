/*
 * Drives the scene's frame loop and the life cycle of its components. RunFrame advances the shared
 * clock in Time::s_state, then runs start, fixed, update, invoke, routine and phase passes in a
 * fixed order, and ends with destroys and queued actions. Components enter through
 * OnComponentAttached, are woken and enabled by AwakeAndEnable, started by RunStartPass, and from
 * then on are visited through sorted hook lists. User callbacks can create, disable or destroy
 * things in the middle of a pass, so removals leave empty entries that are erased later, and weak
 * Refs are tested again after a callback. One engine exists at a time, reached through s_instance.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cassert>
#include <csignal>
#include <exception>

namespace engine
{

namespace
{

// A frame longer than this is cut, so a stall never runs a burst of catch-up fixed steps.
constexpr double MAX_FRAME_DELTA = 1.0 / 3.0;
// Delays arrive as floats and frame deltas sum with rounding; a wait due at 0.1 s must
// end on the frame whose clock reads 0.1 s.
constexpr double TIME_EPSILON = 1e-6;

// Written by a signal handler, so nothing but a plain store may touch it there.
volatile std::sig_atomic_t g_interruptSignal = 0;

// Keeps one failing hook from ending the pass: the error is logged and the caller goes on with the
// next component. Only exceptions derived from std::exception are caught; anything else thrown
// passes through.
template <class Call>
void Guarded(Component& aComponent, const char* aHook, Call&& aCall)
{
    try
    {
        aCall();
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string(aHook) + " of " + aComponent.ToString() + " threw: " + error.what());
    }
}

} // namespace

// The engine owns the coroutine frame behind handle and has to destroy it exactly once. A live
// record has a nonzero id. Id 0 with a handle still set marks a routine that stopped itself while
// running, and a blank record is a hole waiting to be erased.
struct Engine::RoutineRecord
{
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle handle;
};

// The due time is in scaled game time. A repeatRate of zero or less means a single call, frame is
// the frame in which the record was queued, and an empty owner marks a record that is spent or
// cancelled.
struct Engine::InvokeRecord
{
    Ref<Component> owner;
    std::string method;
    double due = 0.0;
    double repeatRate = 0.0;
    std::int64_t frame = 0;
};

struct Engine::DelayedDestroy
{
    Ref<Object> target;
    double due = 0.0;
};

Engine* Engine::s_instance = nullptr;

// The scenes are built in the initializer list, before s_instance is set. Time::s_state is static
// and would otherwise carry over from an earlier engine, so it is reset here.
Engine::Engine(std::unique_ptr<Clock> aClock)
    : m_clock(std::move(aClock))
    , m_activeScene(std::make_unique<Scene>("Untitled", -1, Scene::Kind::Loaded))
    , m_persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", -1, Scene::Kind::Persistent))
    , m_templateScene(std::make_unique<Scene>("Templates", -1, Scene::Kind::Templates))
{
    assert(s_instance == nullptr && "one engine at a time");
    s_instance = this;
    Time::s_state = Time::State();
}

// Order matters: trees are destroyed while the scenes and s_instance still exist, so OnDisable and
// OnDestroy hooks can still reach the engine through Instance(). s_instance is cleared last.
Engine::~Engine()
{
    m_quitting = true;
    for (Scene* scene : {m_activeScene.get(), m_persistentScene.get(), m_templateScene.get()})
    {
        for (SceneObject* root : scene->GetRootObjects())
        {
            DestroyObjectTree(*root);
        }
    }
    // Destroying the trees stops the routines of their components, which blanks those records; a
    // handle still set here is a frame nobody else will free.
    for (RoutineRecord& record : m_routines)
    {
        if (record.handle)
        {
            record.handle.destroy();
        }
    }
    m_routines.clear();
    Resources::Clear();
    m_activeScene.reset();
    m_persistentScene.reset();
    m_templateScene.reset();
    s_instance = nullptr;
}

Engine& Engine::Instance()
{
    assert(s_instance && "no engine");
    return *s_instance;
}

bool Engine::HasInstance()
{
    return s_instance != nullptr;
}

// Stores the number and does nothing more, because it may run inside a signal handler. RunFrame
// polls the value and turns it into a quit request. The value belongs to the process, not to an
// engine, and stays until ClearInterrupt, so a later engine would also quit after its first frame.
void Engine::Interrupt(int aSignal) noexcept
{
    g_interruptSignal = aSignal;
}

int Engine::InterruptSignal() noexcept
{
    return g_interruptSignal;
}

void Engine::ClearInterrupt() noexcept
{
    g_interruptSignal = 0;
}

// The order of passes is a contract for components. Starts run before the fixed steps and again
// after them, so a component woken by physics is started before its first Update. Invokes and
// routines come between Update and LateUpdate.
void Engine::RunFrame()
{
    if (g_interruptSignal != 0)
    {
        // This frame ends with the quit's hooks, which save what a quit saves.
        m_quitRequested = true;
    }
    Time::State& time = Time::s_state;
    // A clock that reports 2.0 s gives a delta of about 0.333, and a negative report gives 0. With
    // a timeScale of 0.5 the scaled delta is then about 0.167. The real-time counters add the
    // clamped value as well, so they fall behind the wall clock after a stall.
    const double delta = std::clamp(m_clock->NextFrameDelta(), 0.0, MAX_FRAME_DELTA);
    ++time.frameCount;
    time.unscaledDeltaTime = delta;
    time.deltaTime = delta * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += delta;
    time.realtime += delta;

    RunHooks(FramePhase::EarlyFrame);
    RunStartPass();
    RunFixedSteps();
    RunStartPass();
    RunUpdates(Component::HOOK_UPDATE);
    RunInvokes();
    RunRoutines();
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Ik);
    RunUpdates(Component::HOOK_LATE_UPDATE);
    RunHooks(FramePhase::Cameras);
    RunEndOfFrame();
}

void Engine::RunFrames(int aCount)
{
    // The quit flag is read before each frame, so the frame in which a quit is requested still
    // finishes.
    for (int i = 0; i < aCount && !m_quitRequested; ++i)
    {
        RunFrame();
    }
}

void Engine::RunStartPass()
{
    // Starts may create components that start in this same pass. Kept are those still
    // waiting to be enabled; the list compacts as it goes.
    if (!m_startPassNeeded)
    {
        return;
    }
    // Cleared before the loop, not after it: an Awake or OnEnable called from a Start can raise
    // the flag again, and that request must survive for the next pass.
    m_startPassNeeded = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i)
    {
        // The Ref is empty once the component has been destroyed, and such an entry is dropped by
        // not being copied down.
        Component* component = m_pendingStart[i].Get();
        if (!component || component->m_started)
        {
            continue;
        }
        if (!component->m_enableCalled)
        {
            // A component that is awake but disabled stays in the list. The flag is down by then,
            // so AwakeAndEnable raises it again when the component is enabled.
            m_pendingStart[kept++] = m_pendingStart[i];
            continue;
        }
        // Marked as started and listed before the call, so a Start that throws is not repeated and
        // the component still gets its updates.
        component->m_started = true;
        AddToHookLists(*component);
        Guarded(*component, "Start", [component] { component->Start(); });
    }
    m_pendingStart.erase(m_pendingStart.begin() + static_cast<std::ptrdiff_t>(kept), m_pendingStart.end());
}

// Spends scaled time in equal steps and keeps the remainder. With a step of 0.02 and a frame of
// 0.05, two steps run and about 0.01 carries over; a frame of 0.005 may run none. A timeScale of 0
// adds nothing.
void Engine::RunFixedSteps()
{
    Time::State& time = Time::s_state;
    m_fixedAccumulator += time.deltaTime;
    // The test for a positive step is what ends the loop when fixedDeltaTime is 0; without it the
    // accumulator would never shrink.
    while (m_fixedAccumulator >= time.fixedDeltaTime && time.fixedDeltaTime > 0.0)
    {
        m_fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        RunStartPass();
        RunUpdates(Component::HOOK_FIXED_UPDATE);
        RunHooks(FramePhase::Physics);
        time.inFixedStep = false;
    }
}

namespace
{
// Strict ordering shared by the sorted lists and their binary searches: lower order first, then
// lower sequence. Order -10 runs before 0, and two components of order 0 run in the order in which
// they were attached.
bool RunsBefore(int aOrder, std::uint64_t aSequence, int bOrder, std::uint64_t bSequence)
{
    return aOrder < bOrder || (aOrder == bOrder && aSequence < bSequence);
}
} // namespace

// These indices have to agree with the ones RunUpdates uses, since AddToHookLists fills the lists
// through this method.
std::size_t Engine::HookListIndex(unsigned aHook)
{
    return aHook == Component::HOOK_FIXED_UPDATE ? 0 : aHook == Component::HOOK_UPDATE ? 1 : 2;
}

void Engine::RunUpdates(unsigned aHook)
{
    switch (aHook)
    {
        case Component::HOOK_FIXED_UPDATE:
            RunHook<&Component::FixedUpdate>(m_hookLists[0], aHook, "FixedUpdate");
            break;
        case Component::HOOK_UPDATE:
            RunHook<&Component::Update>(m_hookLists[1], aHook, "Update");
            break;
        default:
            RunHook<&Component::LateUpdate>(m_hookLists[2], aHook, "LateUpdate");
            break;
    }
}

// The list holds only components that are started and enabled, so each entry is a call.
template <void (Component::*Hook)()>
void Engine::RunHook(std::vector<ListEntry>& aList, unsigned aHook, const char* aName)
{
    // Only a call can change the list, so its length is read again only after one did.
    std::size_t size = aList.size();
    for (std::size_t i = 0; i < size; ++i)
    {
        Component* component = aList[i].component;
        if (!component)
        {
            continue;
        }
        // Clearing a component's hook bit takes it out of the pass lazily: the entry is emptied on
        // the next visit. ResumeUpdate sets the Update bit again.
        if (!(component->m_hooks & aHook))
        {
            aList[i].component = nullptr;
            m_listsDirty = true;
            continue;
        }
        assert(component->m_started && component->m_enableCalled);
        // Copied because the call may insert into the list and move its storage, or destroy the
        // component. The key is still needed afterwards to find the place.
        const ListEntry visited = aList[i];
        Guarded(*component, aName, [component] { (component->*Hook)(); });
        // Components woken or enabled by the call may sit before this one: carry on after
        // it, so none runs twice or is skipped.
        if (aList.size() != size)
        {
            size = aList.size();
            // Say the keys are (0,1), (0,2), (0,5) and the second call inserts (-5,9) at the
            // front. The visited entry is now at index 2, the search gives 3, i becomes 2, and the
            // loop's increment moves on to (0,5).
            const auto next =
                std::upper_bound(aList.begin(), aList.end(), visited, [](const ListEntry& a, const ListEntry& b) {
                    return RunsBefore(a.order, a.sequence, b.order, b.sequence);
                });
            // If the search gives the first entry, the subtraction wraps around and the loop's
            // increment brings i back to 0.
            i = static_cast<std::size_t>(next - aList.begin()) - 1;
        }
    }
}

void Engine::RunInvokes()
{
    const Time::State& time = Time::s_state;
    // The count is taken once, so invokes queued by the methods called here wait for a later
    // frame.
    const std::size_t count = m_invokes.size();
    for (std::size_t i = 0; i < count && i < m_invokes.size(); ++i)
    {
        InvokeRecord& record = m_invokes[i];
        Component* owner = record.owner.Get();
        // The frame test holds back a record queued earlier in this same frame: an invoke with no
        // delay made in Update of frame 10 runs in frame 11.
        if (!owner || record.frame >= time.frameCount || time.time + TIME_EPSILON < record.due)
        {
            continue;
        }
        // Copied because the called method may queue another invoke, which can move the vector and
        // leave record dangling. For the same reason record is not used after the call.
        const std::string method = record.method;
        if (record.repeatRate > 0.0)
        {
            // Advances from the due time and not from now, so the rhythm does not drift. At most
            // one call is made per frame: due at 1.0 with a rate of 0.1, a frame at 1.35 calls
            // once and leaves 1.1, so later frames catch up.
            record.due += record.repeatRate;
        }
        else
        {
            // Emptied before the call, so HasInvoke no longer reports it, and a method that queues
            // itself again gets a new record that survives the erase below.
            record.owner.Reset();
        }
        CallMethod(*owner, method, nullptr);
    }
    std::erase_if(m_invokes, [](const InvokeRecord& record) { return !record.owner; });
}

// Resumes the routines whose wait is over. Records are blanked during the pass and erased only at
// its end, which keeps index i valid while a resumed routine starts or stops others.
void Engine::RunRoutines()
{
    for (std::size_t i = 0; i < m_routines.size(); ++i)
    {
        if (m_routines[i].id == 0)
        {
            continue;
        }
        if (!m_routines[i].owner)
        {
            // The owner is gone, so the frame is destroyed without being resumed.
            StopRoutine(m_routines[i].id);
            continue;
        }
        if (!IsWaitOver(m_routines[i].handle.promise().wait))
        {
            continue;
        }
        Routine::Handle handle = m_routines[i].handle;
        const std::uint64_t id = m_routines[i].id;
        m_runningRoutine = id;
        handle.resume();
        m_runningRoutine = 0;
        // Fetched again by index because a routine started during resume may have moved the
        // vector. An id of 0 here means the routine stopped itself, and now that it has suspended
        // its frame can be destroyed.
        RoutineRecord& record = m_routines[i];
        if (record.id == 0 || handle.done())
        {
            handle.destroy();
            record = RoutineRecord();
        }
    }
    std::erase_if(m_routines, [](const RoutineRecord& record) { return record.id == 0; });
}

// Timed waits also need a later frame than the one they were made in, so even a wait of zero
// seconds yields once. A condition has no such test and is over as soon as it returns true, or if
// none was set.
bool Engine::IsWaitOver(const RoutineWait& aWait) const
{
    const Time::State& time = Time::s_state;
    switch (aWait.kind)
    {
        case RoutineWait::Kind::NextFrame:
            return time.frameCount > aWait.frame;
        case RoutineWait::Kind::ScaledSeconds:
            return time.frameCount > aWait.frame && time.time + TIME_EPSILON >= aWait.until;
        case RoutineWait::Kind::RealSeconds:
            return time.frameCount > aWait.frame && time.realtime + TIME_EPSILON >= aWait.until;
        case RoutineWait::Kind::Condition:
            return !aWait.condition || aWait.condition();
    }
    return true;
}

void Engine::RunHooks(FramePhase aPhase)
{
    const auto& hooks = m_hooks[static_cast<std::size_t>(aPhase)];
    for (std::size_t i = 0; i < hooks.size(); ++i)
    {
        hooks[i]();
    }
}

// Due delayed destroys join the pending ones, then the destroys, the queued actions, the list
// clean-up and the quit hooks follow in that order. Actions therefore see the scene with the
// destroyed objects already gone.
void Engine::RunEndOfFrame()
{
    const double now = Time::s_state.time;
    for (DelayedDestroy& delayed : m_delayedDestroys)
    {
        if (delayed.due <= now + TIME_EPSILON && delayed.target)
        {
            m_pendingDestroys.push_back(delayed.target);
            delayed.target.Reset();
        }
    }
    std::erase_if(m_delayedDestroys, [](const DelayedDestroy& delayed) { return !delayed.target; });

    // Destroys made by OnDestroy hooks join this same pass.
    for (std::size_t i = 0; i < m_pendingDestroys.size(); ++i)
    {
        // An object queued twice is destroyed once, since the second Ref is empty by the time it
        // is reached.
        if (Object* target = m_pendingDestroys[i].Get())
        {
            DestroyNow(target);
        }
    }
    m_pendingDestroys.clear();

    std::vector<std::function<void()>> actions;
    // Swapped out so that an action may queue another one without touching the vector being
    // walked; the new one runs at the end of the next frame.
    actions.swap(m_endOfFrame);
    for (auto& action : actions)
    {
        action();
    }
    CompactLists();
    if (m_quitRequested && !m_quitting)
    {
        // Set before the hooks are called, so OnApplicationQuit is sent only once even if more
        // frames are run.
        m_quitting = true;
        for (const ListEntry& entry : m_components)
        {
            if (Component* component = entry.component)
            {
                Guarded(*component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
            }
        }
    }
}

// Erases the holes left by NullEntry and RunHook in one sweep, and costs only a flag test when
// nothing was removed.
void Engine::CompactLists()
{
    if (m_listsDirty)
    {
        const auto empty = [](const ListEntry& entry) { return entry.component == nullptr; };
        std::erase_if(m_components, empty);
        for (std::vector<ListEntry>& list : m_hookLists)
        {
            std::erase_if(list, empty);
        }
        m_listsDirty = false;
    }
}

// Phase hooks stay registered and run in the order they were added. Those of the Physics phase run
// once per fixed step, so a frame may run them several times or not at all.
void Engine::AddPhaseHook(FramePhase aPhase, std::function<void()> aHook)
{
    m_hooks[static_cast<std::size_t>(aPhase)].push_back(std::move(aHook));
}

void Engine::AtEndOfFrame(std::function<void()> aAction)
{
    m_endOfFrame.push_back(std::move(aAction));
}

// Only raises a flag. A frame in progress runs to its end, where RunEndOfFrame calls the quit
// hooks.
void Engine::Quit()
{
    m_quitRequested = true;
}

// Reaches every woken component except transforms, disabled ones included, because m_components is
// filled on waking and not on enabling. The frame passes here do not test m_paused.
void Engine::SetPaused(bool aPaused)
{
    m_paused = aPaused;
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        if (Component* component = m_components[i].component)
        {
            Guarded(*component, "OnApplicationPause", [component, aPaused] { component->OnApplicationPause(aPaused); });
        }
    }
}

void Engine::SetFocused(bool aFocused)
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        if (Component* component = m_components[i].component)
        {
            Guarded(*component, "OnApplicationFocus",
                    [component, aFocused] { component->OnApplicationFocus(aFocused); });
        }
    }
}

// Destroys the old scene's objects at once, with their hooks, before the new scene takes its
// place. Objects moved to the persistent scene are untouched. References to the previous Scene are
// invalid afterwards.
Scene& Engine::ReplaceActiveScene(std::string aName, int aBuildIndex)
{
    for (SceneObject* root : m_activeScene->GetRootObjects())
    {
        if (Object::Find(root->GetInstanceId()))
        {
            DestroyObjectTree(*root);
        }
    }
    CompactLists();
    m_activeScene = std::make_unique<Scene>(std::move(aName), aBuildIndex, Scene::Kind::Loaded);
    ResetLevelTime();
    return *m_activeScene;
}

void Engine::ResetLevelTime()
{
    Time::s_state.levelLoadTime = Time::s_state.time;
}

// A null scene means the active one. The scene owns the new object; the returned pointer is only a
// view of it.
SceneObject* Engine::CreateObject(std::string aName, Scene* aScene)
{
    Scene& scene = aScene ? *aScene : *m_activeScene;
    SceneObject* object = scene.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(aName), &scene)));
    object->m_transform = object->AddComponent<Transform>();
    return object;
}

// A component stands for its whole object. A null target or a template is ignored, and a child is
// refused because its lifetime follows its root.
void Engine::DontDestroyOnLoad(Object* aTarget)
{
    SceneObject* object = dynamic_cast<SceneObject*>(aTarget);
    if (auto* component = dynamic_cast<Component*>(aTarget))
    {
        object = &component->GetSceneObject();
    }
    if (!object || object->IsTemplate())
    {
        return;
    }
    if (object->GetTransform().GetParent())
    {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->GetName());
        return;
    }
    MoveTree(*object, *m_persistentScene);
}

// Scenes own each object separately, parents and children alike, so every level has to be handed
// over. An object already in the target scene ends the walk for its branch.
void Engine::MoveTree(SceneObject& aObject, Scene& aScene)
{
    if (aObject.m_scene == &aScene)
    {
        return;
    }
    aScene.Adopt(aObject.m_scene->Release(&aObject));
    for (std::size_t i = 0; i < aObject.ChildCount(); ++i)
    {
        MoveTree(*aObject.ChildObject(i), aScene);
    }
}

// Only queues the target, so it stays usable until the end of the frame. A delay counts in scaled
// time: 2 s asked for at time 5.0 is carried out at the end of the first frame that reaches 7.0.
void Engine::Destroy(Object* aTarget, float aDelay)
{
    if (!aTarget)
    {
        return;
    }
    if (dynamic_cast<Transform*>(aTarget))
    {
        Log::Error("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    if (aDelay > 0.0f)
    {
        m_delayedDestroys.push_back({Ref<Object>(aTarget), Time::s_state.time + aDelay});
        return;
    }
    m_pendingDestroys.emplace_back(aTarget);
}

// Runs the hooks and frees the target before returning, so the caller's pointer is dangling
// afterwards.
void Engine::DestroyImmediate(Object* aTarget)
{
    if (!aTarget)
    {
        return;
    }
    if (dynamic_cast<Transform*>(aTarget))
    {
        Log::Error("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    DestroyNow(aTarget);
}

void Engine::DestroyNow(Object* aTarget)
{
    if (auto* object = dynamic_cast<SceneObject*>(aTarget))
    {
        DestroyObjectTree(*object);
    }
    else if (auto* component = dynamic_cast<Component*>(aTarget))
    {
        DestroyComponent(*component);
    }
    else
    {
        // Any other kind of object is deleted directly, so it must come from new and have no other
        // owner.
        delete aTarget;
    }
}

// Works in stages: disable the tree, collect it, call OnDestroy, detach it from the parent, then
// free it. The pending flag is set first, so a hook that destroys the same object again returns at
// once.
void Engine::DestroyObjectTree(SceneObject& aObject)
{
    if (aObject.m_destroyPending)
    {
        return;
    }
    const Ref<SceneObject> self(&aObject);
    aObject.m_destroyPending = true;
    if (aObject.IsActiveInHierarchy())
    {
        DisableTree(aObject);
    }
    // Collected after the disable hooks, since those may change the hierarchy. Refs are kept
    // because an OnDestroy hook may free members of the tree early.
    std::vector<Ref<SceneObject>> tree;
    std::vector<SceneObject*> stack{&aObject};
    while (!stack.empty())
    {
        SceneObject* at = stack.back();
        stack.pop_back();
        tree.emplace_back(at);
        at->m_destroyPending = true;
        // Pushed last to first so that they are popped in child order. A root with children A and
        // B, where A has a child A1, gives root, A, A1, B.
        for (std::size_t i = at->ChildCount(); i > 0; --i)
        {
            stack.push_back(at->ChildObject(i - 1));
        }
    }
    for (const Ref<SceneObject>& ref : tree)
    {
        SceneObject* at = ref.Get();
        for (std::size_t c = 0; at && c < at->m_components.size(); ++c)
        {
            Component* component = at->m_components[c].get();
            StopRoutines(*component);
            CancelInvokes(*component, {});
            // A component that never woke gets no OnDestroy. The flag is set before the call, so a
            // nested destroy cannot send it twice.
            if (component->m_awoken && !component->m_destroyPending)
            {
                component->m_destroyPending = true;
                Guarded(*component, "OnDestroy", [component] { component->OnDestroy(); });
            }
            // The hook may have destroyed this object, so the pointer is fetched again before the
            // loop condition uses it.
            at = ref.Get();
        }
    }
    if (!self)
    {
        return;
    }
    // The parent outlives this tree and would otherwise keep a pointer to a freed child.
    if (Transform* parent = aObject.GetTransform().GetParent())
    {
        parent->RemoveChild(&aObject.GetTransform());
    }
    // Walks the list backwards, taking children out of their scene before their parents. Holding
    // them here means the whole tree has left its scenes before the first of these objects is
    // freed.
    std::vector<std::unique_ptr<SceneObject>> owned;
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    {
        if (SceneObject* at = it->Get(); at && at->m_scene)
        {
            owned.push_back(at->m_scene->Release(at));
        }
    }
    owned.clear();
}

void Engine::DestroyComponent(Component& aComponent)
{
    if (aComponent.m_destroyPending)
    {
        return;
    }
    aComponent.m_destroyPending = true;
    // OnDisable and OnDestroy can end up freeing the component, so self is tested before it is
    // used again.
    const Ref<Component> self(&aComponent);
    CallDisable(aComponent);
    StopRoutines(aComponent);
    CancelInvokes(aComponent, {});
    if (self && aComponent.m_awoken)
    {
        Guarded(aComponent, "OnDestroy", [&aComponent] { aComponent.OnDestroy(); });
    }
    if (!self)
    {
        return;
    }
    auto& components = aComponent.m_object->m_components;
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &aComponent; });
    if (it != components.end())
    {
        // Moved out before the erase so that the component stays alive for the counter updates
        // below; it is freed when this block ends.
        std::unique_ptr<Component> owned = std::move(*it);
        components.erase(it);
        if (aComponent.TakesWillRenderObject())
        {
            --aComponent.m_object->m_willRenderTakers;
            ++SceneObject::s_willRenderTakerChanges;
        }
        aComponent.m_object->ComponentsChanged();
    }
}

// Empties the component's entries so that no list keeps a pointer to it. One that never woke was
// never inserted.
void Engine::RemoveFromLists(Component& aComponent)
{
    if (!aComponent.m_awoken)
    {
        return;
    }
    NullEntry(m_components, aComponent, m_listsDirty);
    RemoveFromHookLists(aComponent);
    StopRoutines(aComponent);
    CancelInvokes(aComponent, {});
}

// The lists stay sorted by (order, sequence) even with holes, so the entry is found by
// binary search.
// A component disabled and enabled again within a frame leaves holes with its own key
// before its live entry, so the whole run of that key is looked at.
void Engine::NullEntry(std::vector<ListEntry>& aList, const Component& aComponent, bool& aRemoved)
{
    auto it =
        std::lower_bound(aList.begin(), aList.end(), aComponent, [](const ListEntry& entry, const Component& key) {
            return RunsBefore(entry.order, entry.sequence, key.m_order, key.m_sequence);
        });
    for (; it != aList.end() && it->order == aComponent.m_order && it->sequence == aComponent.m_sequence; ++it)
    {
        if (it->component == &aComponent)
        {
            it->component = nullptr;
            aRemoved = true;
            return;
        }
    }
}

// Searches like NullEntry; holes that share the key hold null and so do not count as a match.
bool Engine::HasLiveEntry(const std::vector<ListEntry>& aList, const Component& aComponent)
{
    auto it =
        std::lower_bound(aList.begin(), aList.end(), aComponent, [](const ListEntry& entry, const Component& key) {
            return RunsBefore(entry.order, entry.sequence, key.m_order, key.m_sequence);
        });
    for (; it != aList.end() && it->order == aComponent.m_order && it->sequence == aComponent.m_sequence; ++it)
    {
        if (it->component == &aComponent)
        {
            return true;
        }
    }
    return false;
}

// Keeps the list sorted and places a new entry after any holes with the same key. The changed size
// is what tells RunHook to find its place again.
void Engine::InsertEntry(std::vector<ListEntry>& aList, Component& aComponent)
{
    const ListEntry entry{aComponent.m_order, aComponent.m_sequence, &aComponent};
    const auto position =
        std::upper_bound(aList.begin(), aList.end(), entry, [](const ListEntry& a, const ListEntry& b) {
            return RunsBefore(a.order, a.sequence, b.order, b.sequence);
        });
    aList.insert(position, entry);
}

// Called when a component becomes started and enabled: the update pass visits it from now.
void Engine::AddToHookLists(Component& aComponent)
{
    for (const unsigned hook : {Component::HOOK_FIXED_UPDATE, Component::HOOK_UPDATE, Component::HOOK_LATE_UPDATE})
    {
        if (aComponent.m_hooks & hook)
        {
            InsertEntry(m_hookLists[HookListIndex(hook)], aComponent);
        }
    }
}

void Engine::RemoveFromHookLists(const Component& aComponent)
{
    for (std::vector<ListEntry>& list : m_hookLists)
    {
        NullEntry(list, aComponent, m_listsDirty);
    }
}

void Engine::OnComponentAttached(Component& aComponent)
{
    aComponent.m_sequence = m_nextSequence++;
    SceneObject& object = aComponent.GetSceneObject();
    // Transforms get no callbacks. Marking them as started, and outside templates as awake and
    // enabled, keeps the wake and start passes from picking them up.
    if (dynamic_cast<Transform*>(&aComponent))
    {
        aComponent.m_awoken = !object.IsTemplate();
        aComponent.m_started = true;
        aComponent.m_enableCalled = aComponent.m_awoken;
        return;
    }
    // While a build is in progress nothing is woken here, so hooks do not see a half-built tree; a
    // later walk such as ActivateTree wakes it.
    if (m_buildDepth == 0 && !object.IsTemplate() && object.IsActiveInHierarchy())
    {
        AwakeAndEnable(aComponent);
    }
}

// Used both for the first wake and for enabling again. Awake runs once per component, while
// OnEnable runs each time the component goes from disabled to enabled.
void Engine::AwakeAndEnable(Component& aComponent)
{
    const Ref<Component> self(&aComponent);
    if (!aComponent.m_awoken)
    {
        aComponent.m_awoken = true;
        // The order is read once, before insertion. Together with the sequence it is the sort key,
        // so changing either later would make the binary searches miss the entry.
        aComponent.m_order = aComponent.ExecutionOrder();
        InsertEntry(m_components, aComponent);
        m_pendingStart.emplace_back(&aComponent);
        m_startPassNeeded = true;
        Guarded(aComponent, "Awake", [&aComponent] { aComponent.Awake(); });
    }
    // Awake may have destroyed or disabled the component, deactivated its object, or already
    // enabled it through a nested call, so each condition is tested after it.
    if (self && aComponent.m_enabled && !aComponent.m_enableCalled && !aComponent.m_destroyPending &&
        aComponent.GetSceneObject().IsActiveInHierarchy())
    {
        aComponent.m_enableCalled = true;
        m_startPassNeeded = m_startPassNeeded || !aComponent.m_started;
        // A component not yet started is left out here; RunStartPass lists it when it calls Start.
        if (aComponent.m_started)
        {
            AddToHookLists(aComponent);
        }
        Guarded(aComponent, "OnEnable", [&aComponent] { aComponent.OnEnable(); });
    }
}

void Engine::CallDisable(Component& aComponent)
{
    // Pairs with OnEnable: without an earlier enable there is no OnDisable, and a second call does
    // nothing.
    if (!aComponent.m_enableCalled || dynamic_cast<Transform*>(&aComponent))
    {
        return;
    }
    aComponent.m_enableCalled = false;
    RemoveFromHookLists(aComponent);
    Guarded(aComponent, "OnDisable", [&aComponent] { aComponent.OnDisable(); });
}

void Engine::ActivateTree(SceneObject& aRoot)
{
    if (!aRoot.IsTemplate() && aRoot.IsActiveInHierarchy())
    {
        EnableTree(aRoot);
    }
}

// Goes parent first: all components of an object, then its children that are active themselves. A
// child switched off on its own stays asleep along with its branch.
void Engine::EnableTree(SceneObject& aObject)
{
    const Ref<SceneObject> self(&aObject);
    for (std::size_t c = 0; c < aObject.m_components.size(); ++c)
    {
        AwakeAndEnable(*aObject.m_components[c]);
        // A hook may have destroyed or deactivated this object, in which case the rest of the
        // branch must not be woken.
        if (!self || !aObject.IsActiveInHierarchy())
        {
            return;
        }
    }
    for (std::size_t i = 0; self && i < aObject.ChildCount(); ++i)
    {
        SceneObject* child = aObject.ChildObject(i);
        if (child->m_activeSelf)
        {
            EnableTree(*child);
        }
    }
}

// Deactivating an object also ends its routines and invokes, whereas disabling a single component
// goes through CallDisable alone and leaves them running.
void Engine::DisableTree(SceneObject& aObject)
{
    const Ref<SceneObject> self(&aObject);
    for (std::size_t c = 0; self && c < aObject.m_components.size(); ++c)
    {
        Component& component = *aObject.m_components[c];
        CallDisable(component);
        StopRoutines(component);
        CancelInvokes(component, {});
    }
    for (std::size_t i = 0; self && i < aObject.ChildCount(); ++i)
    {
        SceneObject* child = aObject.ChildObject(i);
        if (child->m_activeSelf)
        {
            DisableTree(*child);
        }
    }
}

// aWasActive is the state in the hierarchy before the change. Switching on a child under an
// inactive parent is false before and after, so no hooks run.
void Engine::OnActiveChanged(SceneObject& aObject, bool aWasActive)
{
    if (aObject.IsTemplate() || m_buildDepth > 0)
    {
        return;
    }
    const bool isActive = aObject.IsActiveInHierarchy();
    if (aWasActive && !isActive)
    {
        DisableTree(aObject);
    }
    else if (!aWasActive && isActive)
    {
        EnableTree(aObject);
    }
}

void Engine::OnEnabledChanged(Component& aComponent)
{
    SceneObject& object = aComponent.GetSceneObject();
    // Nothing to do yet in these cases: EnableTree reads m_enabled when the object becomes active.
    if (object.IsTemplate() || !aComponent.m_awoken || !object.IsActiveInHierarchy())
    {
        return;
    }
    if (aComponent.m_enabled)
    {
        AwakeAndEnable(aComponent);
    }
    else
    {
        CallDisable(aComponent);
    }
}

// The entry keeps its place in run order, so the component runs where it always did. One
// stopped but not yet visited is still listed and only needs its bit back.
void Engine::ResumeUpdate(Component& aComponent)
{
    if (aComponent.m_hooks & Component::HOOK_UPDATE)
    {
        return;
    }
    aComponent.m_hooks |= Component::HOOK_UPDATE;
    std::vector<ListEntry>& list = m_hookLists[HookListIndex(Component::HOOK_UPDATE)];
    // If the component is not started or not enabled, the restored bit is enough, because
    // AddToHookLists reads it later. The search for a live entry prevents a second listing and so
    // a double Update.
    if (aComponent.m_started && aComponent.m_enableCalled && !HasLiveEntry(list, aComponent))
    {
        InsertEntry(list, aComponent);
    }
}

// The tree joins its new parent's scene before the activity hooks run, so they see the new scene.
// With no parent it stays in the scene it was in.
void Engine::OnParentChanged(SceneObject& aObject, bool aWasActive)
{
    if (Transform* parent = aObject.GetTransform().GetParent())
    {
        Scene* scene = parent->GetSceneObject().GetScene();
        if (scene && scene != aObject.GetScene())
        {
            MoveTree(aObject, *scene);
        }
    }
    OnActiveChanged(aObject, aWasActive);
}

// Runs the routine up to its first suspension before returning. One that finishes in that stretch
// is freed at once, and IsRoutineRunning then reports false for the returned handle's id.
RoutineHandle Engine::StartRoutine(Component& aOwner, Routine aRoutine)
{
    if (!aOwner.GetSceneObject().IsActiveInHierarchy() || aOwner.m_destroyPending)
    {
        Log::Warning("Routine not started: " + aOwner.ToString() + " is inactive");
        return {};
    }
    Routine::Handle handle = aRoutine.Release();
    if (!handle)
    {
        return {};
    }
    const std::uint64_t id = m_nextRoutineId++;
    m_routines.push_back({id, Ref<Component>(&aOwner), handle});
    // Routines can nest: when routine 5 starts routine 6, the running id goes from 5 to 6 and back
    // to 5, so a later self-stop of 5 is still recognized.
    const std::uint64_t outer = m_runningRoutine;
    m_runningRoutine = id;
    handle.resume();
    m_runningRoutine = outer;
    // Looked up by frame address because resume may have moved the vector, and a routine that
    // stopped itself no longer has its id.
    auto it = std::find_if(m_routines.begin(), m_routines.end(),
                           [handle](const RoutineRecord& r) { return r.handle.address() == handle.address(); });
    if (it != m_routines.end() && (handle.done() || it->id == 0))
    {
        handle.destroy();
        *it = RoutineRecord();
    }
    return RoutineHandle(id);
}

// Blanks the record and does not erase it, because RunRoutines and StopRoutines may be walking the
// vector at this moment. An id that is no longer listed has no effect.
void Engine::StopRoutine(std::uint64_t aId)
{
    for (RoutineRecord& record : m_routines)
    {
        if (record.id != aId)
        {
            continue;
        }
        // A routine that stops itself is still on the stack; its frame goes when it suspends.
        if (aId != m_runningRoutine)
        {
            record.handle.destroy();
            record = RoutineRecord();
        }
        else
        {
            record.id = 0;
        }
        return;
    }
}

void Engine::StopRoutines(const Component& aOwner)
{
    const ObjectId owner = aOwner.GetInstanceId();
    for (const RoutineRecord& record : m_routines)
    {
        if (record.id != 0 && (record.owner.Id() == owner))
        {
            StopRoutine(record.id);
        }
    }
}

std::size_t Engine::RoutineCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const RoutineRecord& r) { return r.id != 0; }));
}

bool Engine::IsRoutineRunning(std::uint64_t aId) const
{
    return std::any_of(m_routines.begin(), m_routines.end(), [aId](const RoutineRecord& r) { return r.id == aId; });
}

// A negative delay counts as zero. Records are not merged, so queuing the same method twice calls
// it twice.
void Engine::AddInvoke(Component& aOwner, std::string_view aMethod, float aDelay, float aRepeatRate)
{
    InvokeRecord record;
    record.owner = Ref<Component>(&aOwner);
    record.method = std::string(aMethod);
    record.due = Time::s_state.time + std::max(0.0f, aDelay);
    record.repeatRate = aRepeatRate;
    record.frame = Time::s_state.frameCount;
    m_invokes.push_back(std::move(record));
}

// An empty method name cancels all invokes of the owner. Records are only emptied, so a repeating
// method may cancel itself from inside its own call; RunInvokes erases them afterwards.
void Engine::CancelInvokes(const Component& aOwner, std::string_view aMethod)
{
    const ObjectId owner = aOwner.GetInstanceId();
    for (InvokeRecord& record : m_invokes)
    {
        if (record.owner.Id() == owner && (aMethod.empty() || record.method == aMethod))
        {
            record.owner.Reset();
        }
    }
}

bool Engine::HasInvoke(const Component& aOwner, std::string_view aMethod) const
{
    const ObjectId owner = aOwner.GetInstanceId();
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const InvokeRecord& record) {
        return record.owner && record.owner.Id() == owner && (aMethod.empty() || record.method == aMethod);
    });
}

// Visits the active scene, then the persistent one, and leaves out templates. The visitor returns
// false to stop the whole walk, not just the current scene.
void Engine::ForEachLiveObject(const std::function<bool(SceneObject&)>& aVisit, bool aIncludeInactive) const
{
    for (const Scene* scene : {m_activeScene.get(), m_persistentScene.get()})
    {
        for (std::size_t i = 0; i < scene->GetObjectCount(); ++i)
        {
            SceneObject* object = scene->GetObjectAt(i);
            if ((aIncludeInactive || object->IsActiveInHierarchy()) && !aVisit(*object))
            {
                return;
            }
        }
    }
}

} // namespace engine
