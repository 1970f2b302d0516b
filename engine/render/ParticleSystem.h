#pragma once

#include "engine/math/Color.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

struct ParticleSystemMain
{
    ENGINE_RECORD(ParticleSystemMain)

    // Seconds of one emission cycle.
    float duration = 5.0f;
    bool loop = true;
    Color startColor = Color::White();
    float startSize = 1.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
};

struct ParticleSystemEmission
{
    ENGINE_RECORD(ParticleSystemEmission)

    bool enabled = true;
    // Particles per second.
    float rateOverTime = 10.0f;
};

enum class ParticleSystemStopBehavior
{
    StopEmittingAndClear = 0,
    StopEmitting = 1,
};
ENGINE_ENUM(ParticleSystemStopBehavior, "Engine.ParticleSystemStopBehavior", StopEmittingAndClear, StopEmitting)

// A particle effect's play state. Headless no particles are simulated: the live count is
// whatever was last set (tests set it) and only the effect's clock runs. A playing,
// unpaused system's time advances each frame after LateUpdate by the scaled frame time
// times the simulation speed; a system that does not loop stops when its duration is
// over. Play, Stop, Pause and Clear act on the systems in the children too by default.
class ParticleSystem : public Component
{
    ENGINE_CLASS(ParticleSystem)

public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    // Starts playing when main.playOnAwake is set.
    void Awake() override;

    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return !m_playing && !m_paused; }
    bool IsEmitting() const { return IsPlaying() && emission.enabled; }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_playing || m_particleCount > 0; }
    int GetParticleCount() const { return m_particleCount; }
    // Kept within 0 .. main.maxParticles.
    void SetParticleCount(int aCount);
    // Seconds into the current cycle.
    float GetTime() const { return m_time; }

    void Play(bool aWithChildren = true);
    void Stop(bool aWithChildren = true,
              ParticleSystemStopBehavior aBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool aWithChildren = true);
    void Clear(bool aWithChildren = true);

    void Advance(float aSeconds);

    ParticleSystemMain main;
    ParticleSystemEmission emission;

private:
    template <class Action>
    void ForSystems(bool aWithChildren, Action aAction);

    int m_particleCount = 0;
    float m_time = 0.0f;
    bool m_playing = false;
    bool m_paused = false;
};

} // namespace engine
