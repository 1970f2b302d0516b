#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Component;
class Object;
class Scene;
class SceneObject;

// Points in the frame where other engine areas (physics, animation, audio, web) step.
enum class FramePhase
{
    // Inside each fixed step, after the components' FixedUpdate: the physics step and
    // its contact and trigger callbacks.
    Physics,
    // After Update, delayed calls and routines.
    Animation,
    Ik,
    // After LateUpdate.
    Cameras,
    // Once per frame, before the fixed steps (input polling, web transfers).
    EarlyFrame,
};

// The headless engine: owns the scenes, runs the frame loop in a fixed order and keeps
// the lists the loop walks. One instance exists at a time (tests make a fresh one each);
// game code reaches it through Instance() and the static helpers of the scene API.
class Engine
{
public:
    explicit Engine(std::unique_ptr<Clock> aClock = std::make_unique<VirtualClock>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool HasInstance();

    // For a signal handler (it only stores the number): the next frame of any engine
    // requests the quit, as the player quitting would.
    static void Interrupt(int aSignal) noexcept;
    // The signal of that interrupt; 0 when none came.
    static int InterruptSignal() noexcept;
    // For tests that interrupt an engine and then run others in the same process.
    static void ClearInterrupt() noexcept;

    // One frame: start pass, fixed steps, Update, delayed calls, routines, animation, IK,
    // LateUpdate, camera hooks, then pending destroys and a pending scene load.
    void RunFrame();
    void RunFrames(int aCount);

    Scene& GetActiveScene() const { return *m_activeScene; }
    Scene& GetPersistentScene() const { return *m_persistentScene; }
    Scene& GetTemplateScene() const { return *m_templateScene; }
    // Replaces the loaded scene at once: disables and destroys its objects (persistent
    // ones stay) and makes an empty scene with this name the active one. Scene loading
    // by name (SceneManager) builds on this at the end of a frame.
    Scene& ReplaceActiveScene(std::string aName, int aBuildIndex);
    void ResetLevelTime();

    SceneObject* CreateObject(std::string aName, Scene* aScene = nullptr);
    void DontDestroyOnLoad(Object* aTarget);
    void Destroy(Object* aTarget, float aDelay = 0.0f);
    void DestroyImmediate(Object* aTarget);

    // Awake and enable for an object tree made while inactive-by-construction (clones,
    // loaded scenes): runs the creation steps in hierarchy order.
    void ActivateTree(SceneObject& aRoot);
    // Scope in which AddComponent does not wake components (building a clone or a scene).
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild() { --m_buildDepth; }

    void AddPhaseHook(FramePhase aPhase, std::function<void()> aHook);
    // Runs once at the end of the current frame, after pending destroys (scene loads).
    void AtEndOfFrame(std::function<void()> aAction);

    // Application state.
    // The game plays from the engine's start until it is gone; a tool that edits scenes
    // outside play turns it off meanwhile.
    bool IsPlaying() const { return m_playing; }
    void SetPlaying(bool aPlaying) { m_playing = aPlaying; }
    void Quit();
    bool IsQuitting() const { return m_quitting; }
    bool IsQuitRequested() const { return m_quitRequested; }
    void SetPaused(bool aPaused);
    void SetFocused(bool aFocused);

    // Whole-scene queries over the live scenes (loaded, then persistent), in creation order.
    template <class T>
    T* FindObjectOfType(bool aIncludeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool aIncludeInactive = false) const;
    // Calls aVisit(T&) for each of them in the same order, without making a list.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& aVisit, bool aIncludeInactive = false) const;

    bool IsRoutineRunning(std::uint64_t aId) const;
    std::size_t RoutineCount() const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct ListEntry;
    struct RoutineRecord;
    struct InvokeRecord;
    struct DelayedDestroy;

    // Lifecycle plumbing called by SceneObject and Component.
    void OnComponentAttached(Component& aComponent);
    void OnActiveChanged(SceneObject& aObject, bool aWasActive);
    void OnEnabledChanged(Component& aComponent);
    void ResumeUpdate(Component& aComponent);
    void OnParentChanged(SceneObject& aObject, bool aWasActive);
    void MoveTree(SceneObject& aObject, Scene& aScene);
    void AwakeAndEnable(Component& aComponent);
    void CallDisable(Component& aComponent);
    void EnableTree(SceneObject& aObject);
    void DisableTree(SceneObject& aObject);

    RoutineHandle StartRoutine(Component& aOwner, Routine aRoutine);
    void StopRoutine(std::uint64_t aId);
    void StopRoutines(const Component& aOwner);
    void AddInvoke(Component& aOwner, std::string_view aMethod, float aDelay, float aRepeatRate);
    void CancelInvokes(const Component& aOwner, std::string_view aMethod);
    bool HasInvoke(const Component& aOwner, std::string_view aMethod) const;

    void RunStartPass();
    void RunFixedSteps();
    void RunUpdates(unsigned aHook);
    template <void (Component::*Hook)()>
    void RunHook(std::vector<ListEntry>& aList, unsigned aHook, const char* aName);
    static std::size_t HookListIndex(unsigned aHook);
    void RunInvokes();
    void RunRoutines();
    void RunHooks(FramePhase aPhase);
    void RunEndOfFrame();
    bool IsWaitOver(const RoutineWait& aWait) const;

    void DestroyNow(Object* aTarget);
    void DestroyObjectTree(SceneObject& aObject);
    void DestroyComponent(Component& aComponent);
    void RemoveFromLists(Component& aComponent);
    void CompactLists();
    void ForEachLiveObject(const std::function<bool(SceneObject&)>& aVisit, bool aIncludeInactive) const;

    static Engine* s_instance;

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::unique_ptr<Scene> m_templateScene;

    // Awoken components in run order (execution order, then creation); destroyed ones
    // leave a null until the end of the frame so indices stay valid during a walk.
    struct ListEntry
    {
        int order;
        std::uint64_t sequence;
        Component* component;
    };
    std::vector<ListEntry> m_components;
    // The same order, per update hook, holding only components that are started and
    // enabled and whose class may still use that hook; one found not to is dropped on its
    // next visit. Disabled and inactive components leave these lists, so the per-frame
    // passes never walk past them.
    static constexpr std::size_t HOOK_LIST_COUNT = 3;
    std::vector<ListEntry> m_hookLists[HOOK_LIST_COUNT];
    static void NullEntry(std::vector<ListEntry>& aList, const Component& aComponent, bool& aRemoved);
    static void InsertEntry(std::vector<ListEntry>& aList, Component& aComponent);
    static bool HasLiveEntry(const std::vector<ListEntry>& aList, const Component& aComponent);
    void AddToHookLists(Component& aComponent);
    void RemoveFromHookLists(const Component& aComponent);
    std::vector<Ref<Component>> m_pendingStart;
    // Set when a component joins m_pendingStart or is enabled; a pass with it clear
    // would find only components still waiting to be enabled, so it is skipped.
    bool m_startPassNeeded = false;
    std::vector<RoutineRecord> m_routines;
    std::vector<InvokeRecord> m_invokes;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<Ref<Object>> m_pendingDestroys;
    std::vector<std::function<void()>> m_endOfFrame;
    std::vector<std::function<void()>> m_hooks[5];

    std::uint64_t m_nextSequence = 1;
    std::uint64_t m_runningRoutine = 0;
    // While above zero, new components wait for ActivateTree instead of waking at once.
    int m_buildDepth = 0;
    std::uint64_t m_nextRoutineId = 1;
    double m_fixedAccumulator = 0.0;
    bool m_listsDirty = false;
    bool m_playing = true;
    bool m_quitting = false;
    bool m_quitRequested = false;
    bool m_paused = false;
};

} // namespace engine

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

template <class T>
T* Engine::FindObjectOfType(bool aIncludeInactive) const
{
    T* found = nullptr;
    ForEachLiveObject(
        [&found](SceneObject& aObject) {
            found = aObject.GetComponent<T>();
            return found == nullptr;
        },
        aIncludeInactive);
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool aIncludeInactive) const
{
    std::vector<T*> found;
    ForEachObjectOfType<T>([&found](T& aCandidate) { found.push_back(&aCandidate); }, aIncludeInactive);
    return found;
}

template <class T, class Visit>
void Engine::ForEachObjectOfType(Visit&& aVisit, bool aIncludeInactive) const
{
    ForEachLiveObject(
        [&aVisit](SceneObject& aObject) {
            aObject.ForEachComponent<T>(aVisit);
            return true;
        },
        aIncludeInactive);
}

} // namespace engine
