#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <memory>

namespace engine
{

namespace
{

bool s_bound = false;

// Lives inside the pass hook; the engine frees its hooks when it goes, so the next
// engine gets a fresh state.
struct BindingGuard
{
    ~BindingGuard() { s_bound = false; }
};

AudioSystem& Storage()
{
    static AudioSystem system;
    return system;
}

void AdvanceSources()
{
    std::vector<Ref<AudioSource>> sources(Storage().sources.begin(), Storage().sources.end());
    const float delta = Time::DeltaTime();
    for (const Ref<AudioSource>& source : sources)
    {
        if (source && source->IsActiveAndEnabled())
        {
            source->Advance(delta);
        }
    }
}

void Bind()
{
    if (s_bound || !Engine::HasInstance())
    {
        return;
    }
    s_bound = true;
    // Sources register themselves and leave when deleted; only the globals reset.
    std::vector<AudioSource*> sources = std::move(Storage().sources);
    Storage() = AudioSystem();
    Storage().sources = std::move(sources);
    auto guard = std::make_shared<BindingGuard>();
    Engine::Instance().AddPhaseHook(FramePhase::Animation, [guard]() { AdvanceSources(); });
}

} // namespace

AudioSystem& AudioSystem::Get()
{
    Bind();
    return Storage();
}

AudioSystem& AudioSystem::Unbound()
{
    return Storage();
}

} // namespace engine
