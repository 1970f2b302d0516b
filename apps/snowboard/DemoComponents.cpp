/*
 * Three small components for a demo scene that report what they do on standard output through
 * PrintEvent. DemoSpawner clones its template at a fixed interval until its quota is reached. Each
 * DemoSnowball falls in Update while its Melt coroutine waits to destroy it, and DemoSpinner turns
 * its object and counts full turns.
 */
#include "DemoComponents.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "tools/ReportTimestamp.h"

#include <cstdio>

namespace
{
constexpr float FULL_TURN = 360.0f;
} // namespace

ENGINE_REGISTER_CLASS(DemoSpawner);
ENGINE_REGISTER_CLASS(DemoSnowball);
ENGINE_REGISTER_CLASS(DemoSpinner);

void PrintEvent(const std::string& aText)
{
    std::printf("%s  %s\n", ReportTimestamp().c_str(), aText.c_str());
}

const engine::ClassInfo& DemoSpawner::StaticClass()
{
    // The name "Spawn" registered here is the one Start passes to InvokeRepeating and Spawn passes
    // to CancelInvoke, so the strings have to change together.
    static const engine::ClassInfo info = engine::ClassBuilder<DemoSpawner, engine::Component>("Demo.DemoSpawner")
                                              .Field("snowballTemplate", &DemoSpawner::snowballTemplate)
                                              .Field("interval", &DemoSpawner::interval)
                                              .Field("maxSnowballs", &DemoSpawner::maxSnowballs)
                                              .Method("Spawn", &DemoSpawner::Spawn)
                                              .Build();
    return info;
}

void DemoSpawner::Start()
{
    char text[96];
    // Formatted by hand because std::to_string would show six decimals.
    std::snprintf(text, sizeof(text), " starts, one snowball every %.2f s", static_cast<double>(interval));
    PrintEvent(GetName() + text);
    InvokeRepeating("Spawn", interval, interval);
}

void DemoSpawner::Spawn()
{
    engine::SceneObject* prototype = snowballTemplate.Get();
    if (!prototype)
    {
        PrintEvent(GetName() + " has no snowball template");
        // Stops the repeating call, so the missing template is reported once and not at every
        // interval.
        CancelInvoke("Spawn");
        return;
    }
    // Uses the count before it is raised: the first snowball appears at the spawner itself, the
    // second one unit further along x, so they form a row instead of a pile.
    const engine::Vector3 at = GetTransform().GetPosition() + engine::Vector3(static_cast<float>(m_spawned), 0, 0);
    engine::SceneObject* snowball = engine::Instantiate(*prototype, at, engine::Quaternion::Identity());
    // Raised before use, so names start at #1. The clone is renamed, not the template, so the
    // numbers do not pile up from one clone to the next.
    snowball->SetName(snowball->GetName() + " #" + std::to_string(++m_spawned));
    PrintEvent(GetName() + " spawned " + snowball->GetName());
    // Tested after the count went up: with maxSnowballs at 3, the third call spawns its snowball
    // and then ends the repetition.
    if (m_spawned >= maxSnowballs)
    {
        CancelInvoke("Spawn");
        PrintEvent(GetName() + " is out of snow");
    }
}

const engine::ClassInfo& DemoSnowball::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<DemoSnowball, engine::Component>("Demo.DemoSnowball")
                                              .Field("lifetime", &DemoSnowball::lifetime)
                                              .Field("fallSpeed", &DemoSnowball::fallSpeed)
                                              .Build();
    return info;
}

void DemoSnowball::Start()
{
    StartCoroutine(Melt());
}

void DemoSnowball::Update()
{
    // Scaled by the frame's time, so the speed does not depend on the frame rate: at 3 units a
    // second, a 1/60 s frame moves it 0.05 down. World space keeps the fall vertical however the
    // snowball is turned.
    GetTransform().Translate(engine::Vector3::Down() * (fallSpeed * engine::Time::DeltaTime()), engine::Space::World);
}

engine::Routine DemoSnowball::Melt()
{
    // The coroutine is suspended here while Update goes on moving the snowball, so the height read
    // afterwards is the one it has fallen to.
    co_await engine::WaitForSeconds{lifetime};
    char height[32];
    std::snprintf(height, sizeof(height), "%.2f", static_cast<double>(GetTransform().GetPosition().y));
    PrintEvent(GetName() + " melted at height " + height);
    // Comes last because the lines above still need the object's name and position.
    engine::Destroy(&GetSceneObject());
}

const engine::ClassInfo& DemoSpinner::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<DemoSpinner, engine::Component>("Demo.DemoSpinner")
                                              .Field("degreesPerSecond", &DemoSpinner::degreesPerSecond)
                                              .Build();
    return info;
}

void DemoSpinner::Update()
{
    const float step = degreesPerSecond * engine::Time::DeltaTime();
    GetTransform().Rotate(engine::Vector3::Up(), step, engine::Space::Self);
    m_turned += step;
    if (m_turned >= FULL_TURN)
    {
        // Subtracting instead of setting to 0 carries the excess into the next turn: 355 degrees
        // plus a step of 10 gives 365, and 5 remain. Resetting would lose those 5 and let the
        // count drift behind the real rotation.
        m_turned -= FULL_TURN;
        PrintEvent(GetName() + " completed turn " + std::to_string(++m_turns));
    }
}
