#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>

// A patch of the running scene around a known fault of an engine or platform version.
// Each workaround says whether it still applies; making one applies it (its constructor
// calls Apply), logging one coloured line. A patch that throws is logged and the caller
// goes on.
class TqEngineWorkaround
{
public:
    enum class eWorkaroundState : std::int32_t
    {
        Active = 0,
        Disabled = 1,
        Obsolete = 2,
    };

    virtual ~TqEngineWorkaround() = default;

protected:
    virtual void PerformWorkaround() = 0;
    virtual eWorkaroundState GetEngineWorkaroundState() = 0;

    // The base construction steps; each subclass calls it at the end of its constructor.
    void Apply();
};

// Gives every particle renderer a switch that keeps it off while it has no live particle.
class TqNoParticlesErrorWorkaround : public TqEngineWorkaround
{
public:
    TqNoParticlesErrorWorkaround() { Apply(); }

protected:
    void PerformWorkaround() override;
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Obsolete; }
};

// Destroys every audio reverb zone.
class TqTVOSReverbZoneWorkaround : public TqEngineWorkaround
{
public:
    TqTVOSReverbZoneWorkaround() { Apply(); }

protected:
    void PerformWorkaround() override;
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Disabled; }
};

// Turns light probes off on every skinned mesh renderer.
class TqLightProbeCrashWorkaround : public TqEngineWorkaround
{
public:
    TqLightProbeCrashWorkaround() { Apply(); }

protected:
    void PerformWorkaround() override;
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Obsolete; }
};

// Keeps its object's particle renderer on exactly while the particle system has a live particle.
class TqNoParticlesErrorWorkaroundComponent : public engine::Component
{
    ENGINE_CLASS(TqNoParticlesErrorWorkaroundComponent)

public:
    void Awake() override;
    void LateUpdate() override;
};
