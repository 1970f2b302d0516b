#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace test
{

// Every hook a probe receives, as "label:Hook", in call order.
std::vector<std::string>& Journal();
// Only the entries of one hook.
std::vector<std::string> JournalOf(const std::string& aHook);

// A component that writes each lifecycle hook it receives to the journal and can run a
// test's action inside any of them.
class Probe : public engine::Component
{
    ENGINE_CLASS(Probe)

public:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }
    void OnApplicationQuit() override;

    void Ping() { Journal().push_back(label + ":Ping"); }
    void Count(int aAmount) { received += aAmount; }

    std::string label = "probe";
    int received = 0;
    float speed = 1.0f;
    engine::Ref<Probe> buddy;
    engine::Ref<engine::SceneObject> prefab;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate;

private:
    void Note(const char* aHook, const std::function<void(Probe&)>& aAction);
    int m_secret = 0;
};

// Uses no per-frame hook, so the engine stops calling them after the first try.
class Quiet : public engine::Component
{
    ENGINE_CLASS(Quiet)
};

} // namespace test
