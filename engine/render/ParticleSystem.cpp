/*
 * Runs the play state and clock of particle systems. Awake puts a system in a shared registry and
 * the destructor takes it out; AdvanceParticleSystems walks that registry and passes the elapsed
 * seconds to Advance on each active, enabled system. Play, Stop, Pause and Clear go through
 * ForSystems, which applies one small action to this system alone or to those found in its
 * children. The particle count is separate from the clock: time passing never changes it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/RenderState.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

ENGINE_REGISTER_CLASS(ParticleSystem);

namespace
{

// Awoken systems in creation order; a system leaves the list when it is deleted.
std::vector<ParticleSystem*>& Registry()
{
    static std::vector<ParticleSystem*> systems;
    return systems;
}

} // namespace

const ClassInfo& ParticleSystemMain::StaticClass()
{
    static const ClassInfo info = ClassBuilder<ParticleSystemMain>("Engine.ParticleSystemMain")
                                      .Field("duration", &ParticleSystemMain::duration)
                                      .Field("loop", &ParticleSystemMain::loop)
                                      .Field("startColor", &ParticleSystemMain::startColor)
                                      .Field("startSize", &ParticleSystemMain::startSize)
                                      .Field("startLifetime", &ParticleSystemMain::startLifetime)
                                      .Field("startSpeed", &ParticleSystemMain::startSpeed)
                                      .Field("maxParticles", &ParticleSystemMain::maxParticles)
                                      .Field("playOnAwake", &ParticleSystemMain::playOnAwake)
                                      .Field("simulationSpeed", &ParticleSystemMain::simulationSpeed)
                                      .Build();
    return info;
}

const ClassInfo& ParticleSystemEmission::StaticClass()
{
    static const ClassInfo info = ClassBuilder<ParticleSystemEmission>("Engine.ParticleSystemEmission")
                                      .Field("enabled", &ParticleSystemEmission::enabled)
                                      .Field("rateOverTime", &ParticleSystemEmission::rateOverTime)
                                      .Build();
    return info;
}

const ClassInfo& ParticleSystem::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<ParticleSystem, Component>("Engine.ParticleSystem")
            .Field("main", &ParticleSystem::main)
            .Field("emission", &ParticleSystem::emission)
            .NonSerialized("m_particleCount", &ParticleSystem::m_particleCount, Visibility::Private)
            .NonSerialized("m_time", &ParticleSystem::m_time, Visibility::Private)
            .NonSerialized("m_playing", &ParticleSystem::m_playing, Visibility::Private)
            .NonSerialized("m_paused", &ParticleSystem::m_paused, Visibility::Private)
            .Build();
    return info;
}

ParticleSystem::~ParticleSystem()
{
    // The registry holds raw pointers, so a deleted system must leave it; erasing one that never
    // awoke does nothing.
    std::erase(Registry(), this);
}

void ParticleSystem::Awake()
{
    RenderState::Bind();
    Registry().push_back(this);
    if (main.playOnAwake)
    {
        // Starts this system only: each child system has its own Awake and its own playOnAwake
        // setting.
        Play(false);
    }
}

void ParticleSystem::SetParticleCount(int aCount)
{
    // The inner max keeps the upper limit at zero or above, as std::clamp needs its bounds in
    // order. With maxParticles 1000, 1500 becomes 1000 and -3 becomes 0; with maxParticles -5, any
    // count becomes 0.
    m_particleCount = std::clamp(aCount, 0, std::max(main.maxParticles, 0));
}

void ParticleSystem::Play(bool aWithChildren)
{
    ForSystems(aWithChildren, [](ParticleSystem& aSystem) {
        // Pausing leaves m_playing set, so Play on a paused system resumes at its old time, and on
        // a running one it changes nothing. Only a stopped system starts from zero.
        if (!aSystem.m_playing)
        {
            aSystem.m_time = 0.0f;
        }
        aSystem.m_playing = true;
        aSystem.m_paused = false;
    });
}

void ParticleSystem::Stop(bool aWithChildren, ParticleSystemStopBehavior aBehavior)
{
    ForSystems(aWithChildren, [aBehavior](ParticleSystem& aSystem) {
        aSystem.m_playing = false;
        aSystem.m_paused = false;
        aSystem.m_time = 0.0f;
        // With StopEmitting the count stays, so IsAlive can remain true after a stop until the
        // count is cleared or set to zero.
        if (aBehavior == ParticleSystemStopBehavior::StopEmittingAndClear)
        {
            aSystem.m_particleCount = 0;
        }
    });
}

void ParticleSystem::Pause(bool aWithChildren)
{
    ForSystems(aWithChildren, [](ParticleSystem& aSystem) {
        // A stopped system cannot be paused; otherwise IsPaused would be true for an effect that
        // never started, and IsStopped false.
        if (aSystem.m_playing)
        {
            aSystem.m_paused = true;
        }
    });
}

void ParticleSystem::Clear(bool aWithChildren)
{
    ForSystems(aWithChildren, [](ParticleSystem& aSystem) { aSystem.m_particleCount = 0; });
}

void ParticleSystem::Advance(float aSeconds)
{
    // A paused system keeps its time, so the cycle goes on from the same point later.
    if (!IsPlaying())
    {
        return;
    }
    m_time += aSeconds * main.simulationSpeed;
    if (m_time < main.duration)
    {
        return;
    }
    // The duration check keeps fmod from dividing by zero, which would turn the time into NaN; a
    // looping system with duration 0 stops instead.
    if (main.loop && main.duration > 0.0f)
    {
        // Keeps the overshoot so that loops do not drift: with duration 5, a time of 5.2 becomes
        // 0.2. A long step covering several cycles wraps in one go.
        m_time = std::fmod(m_time, main.duration);
        return;
    }
    m_playing = false;
    m_time = 0.0f;
}

template <class Action>
void ParticleSystem::ForSystems(bool aWithChildren, Action aAction)
{
    if (!aWithChildren)
    {
        aAction(*this);
        return;
    }
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true))
    {
        aAction(*system);
    }
}

void AdvanceParticleSystems(float aSeconds)
{
    // The loop walks a copy, so a change to the registry meanwhile cannot invalidate the
    // iteration; each Ref is tested before use.
    std::vector<Ref<ParticleSystem>> systems(Registry().begin(), Registry().end());
    for (const Ref<ParticleSystem>& system : systems)
    {
        if (system && system->IsActiveAndEnabled())
        {
            system->Advance(aSeconds);
        }
    }
}

} // namespace engine
