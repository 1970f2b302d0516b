/*
 * Supplies the journal and the reflection data of the two test components. Hooks append
 * "label:Hook" to one list, and the tests read it whole or filtered by hook.
 */
#include "Probe.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace test
{

ENGINE_REGISTER_CLASS(Probe);
ENGINE_REGISTER_CLASS(Quiet);

std::vector<std::string>& Journal()
{
    // Built on first use and kept until the process ends, so entries carry over between tests
    // unless cleared.
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> JournalOf(const std::string& aHook)
{
    std::vector<std::string> matching;
    for (const std::string& entry : Journal())
    {
        // The size test comes first so the index of the preceding character can't underflow. The
        // colon makes the match exact: "Update" accepts "a:Update" but not "a:FixedUpdate".
        if (entry.size() > aHook.size() && entry.compare(entry.size() - aHook.size(), aHook.size(), aHook) == 0 &&
            entry[entry.size() - aHook.size() - 1] == ':')
        {
            matching.push_back(entry);
        }
    }
    return matching;
}

const engine::ClassInfo& Probe::StaticClass()
{
    // Names here are the keys used by scene files, SendMessage and Invoke; a method left out can't
    // be called by name.
    static const engine::ClassInfo info = engine::ClassBuilder<Probe, engine::Component>("Tests.Probe")
                                              .Field("label", &Probe::label)
                                              .Field("speed", &Probe::speed)
                                              .Field("buddy", &Probe::buddy)
                                              .Field("prefab", &Probe::prefab)
                                              .SerializeField("m_secret", &Probe::m_secret)
                                              .NonSerialized("received", &Probe::received)
                                              .Method("Ping", &Probe::Ping)
                                              .Method("Count", &Probe::Count)
                                              .Build();
    return info;
}

const engine::ClassInfo& Quiet::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Quiet, engine::Component>("Tests.Quiet").Build();
    return info;
}

void Probe::OnApplicationQuit()
{
    Journal().push_back(label + ":OnApplicationQuit" + (engine::Application::IsQuitting() ? "(quitting)" : ""));
}

void Probe::Note(const char* aHook, const std::function<void(Probe&)>& aAction)
{
    // The entry is written before the action runs, so whatever the action journals comes after it.
    Journal().push_back(label + ":" + aHook);
    if (aAction)
    {
        aAction(*this);
    }
}

} // namespace test
