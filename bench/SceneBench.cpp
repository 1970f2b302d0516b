/*
 * Times two costs of the scene layer on a virtual clock: a whole frame over 1,000 objects that
 * carry two movers and a tag each, and the copying of a 20-object template. Both component classes
 * describe themselves through a static ClassInfo that is built on the first call and shared from
 * then on. In the template, the tag on each part refers to the mover on the root, so the copied
 * data holds component references as well as plain values.
 */
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

constexpr int OBJECT_COUNT = 1000;
constexpr int TEMPLATE_OBJECTS = 20;

// A typical small behaviour: reads time, moves its object a little, keeps a counter.
class Mover : public engine::Component
{
    ENGINE_CLASS(Mover)

public:
    void FixedUpdate() override { m_steps += 1; }
    void Update() override
    {
        // Both movers on an object add to the same position: at speed 1 and a delta of 0.02, two
        // of them shift it by 0.04 along x.
        GetTransform().SetLocalPosition(GetTransform().GetLocalPosition() +
                                        engine::Vector3(speed * engine::Time::DeltaTime(), 0, 0));
    }
    void LateUpdate() override { m_late += 1; }

    float speed = 1.0f;

private:
    // The counters are not registered in StaticClass, unlike speed; they give the two callbacks
    // something to write.
    int m_steps = 0;
    int m_late = 0;
};

class Tag : public engine::Component
{
    ENGINE_CLASS(Tag)

public:
    int value = 3;
    engine::Ref<Mover> mover;
};

const engine::ClassInfo& Mover::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Mover, engine::Component>("Bench.Mover").Field("speed", &Mover::speed).Build();
    return info;
}

const engine::ClassInfo& Tag::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Tag, engine::Component>("Bench.Tag")
                                              .Field("value", &Tag::value)
                                              .Field("mover", &Tag::mover)
                                              .Build();
    return info;
}

void BM_Frame1000Objects(benchmark::State& aState)
{
    engine::Engine engine(std::make_unique<engine::VirtualClock>(0.02));
    for (int i = 0; i < OBJECT_COUNT; ++i)
    {
        engine::SceneObject* object = engine::SceneObject::Create("object");
        object->AddComponent<Mover>();
        object->AddComponent<Mover>();
        object->AddComponent<Tag>();
    }
    // One untimed frame first, so that work the components need only once stays out of the figure.
    engine.RunFrame();
    for (auto _ : aState)
    {
        engine.RunFrame();
    }
    aState.SetLabel("goal: under 50 us per frame (1 fixed step, update, late update)");
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20ObjectTemplate(benchmark::State& aState)
{
    engine::Engine engine(std::make_unique<engine::VirtualClock>(0.02));
    engine::SceneObject* root = engine.CreateObject("Template", &engine.GetTemplateScene());
    root->AddComponent<Mover>();
    // Counts from 1 because the root is the first object: 1 root and 19 parts make 20 movers and
    // 19 tags.
    for (int i = 1; i < TEMPLATE_OBJECTS; ++i)
    {
        engine::SceneObject* child = engine.CreateObject("part", &engine.GetTemplateScene());
        child->GetTransform().SetParent(&root->GetTransform());
        child->AddComponent<Mover>();
        child->AddComponent<Tag>()->mover = root->GetComponent<Mover>();
    }
    // Copies are cleared in batches outside the timing, so the figure is instantiate alone.
    constexpr int BATCH = 64;
    std::vector<engine::SceneObject*> copies;
    // The vector is cleared at 64 copies and keeps its capacity, so push_back does not allocate
    // inside the timed part.
    copies.reserve(BATCH);
    for (auto _ : aState)
    {
        copies.push_back(engine::Instantiate(*root, engine::Vector3::Zero(), engine::Quaternion::Identity()));
        if (copies.size() == BATCH)
        {
            aState.PauseTiming();
            for (engine::SceneObject* copy : copies)
            {
                engine.DestroyImmediate(copy);
            }
            copies.clear();
            aState.ResumeTiming();
        }
    }
    aState.SetLabel("goal: under 20 us per instantiate");
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
