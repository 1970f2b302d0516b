#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/Time.h"

#include <memory>

namespace engine
{

namespace
{

EngineBinding s_binding;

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

// Each new engine gets fresh globals.
void Bind()
{
    if (s_binding.IsBound() || !s_binding.Bind({{FramePhase::Animation, AdvanceSources}}))
    {
        return;
    }
    // Sources register themselves and leave when deleted; only the globals reset.
    std::vector<AudioSource*> sources = std::move(Storage().sources);
    Storage() = AudioSystem();
    Storage().sources = std::move(sources);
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
