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

// Advancing runs no game code, so no source can come or go during the walk. An idle
// source (stopped, no one-shots) has nothing to advance.
void AdvanceSources()
{
    const float delta = Time::DeltaTime();
    for (AudioSource* source : Storage().sources)
    {
        if (!source->IsIdle() && source->IsActiveAndEnabled())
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
