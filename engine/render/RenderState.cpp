/*
 * Keeps the one RenderState object and ties it to the current engine: Get() calls Bind() before
 * handing the object out, so callers need not.
 */
#include "engine/render/RenderState.h"

#include "engine/scene/Engine.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/Time.h"

#include <memory>

namespace engine
{

namespace
{

EngineBinding s_binding;

void RunFrameEnd()
{
    // Particles step first, so the camera hooks run after this frame's advance.
    AdvanceParticleSystems(Time::DeltaTime());
    RunCameraPass();
}

RenderState& Storage()
{
    static RenderState state;
    return state;
}

} // namespace

RenderState& RenderState::Get()
{
    Bind();
    return Storage();
}

void RenderState::Bind()
{
    // Each new engine gets a fresh state.
    if (!s_binding.IsBound() && s_binding.Bind({{FramePhase::Cameras, RunFrameEnd}}))
    {
        // Assigned in place: references from an earlier Get() stay valid but now read the
        // defaults.
        Storage() = RenderState();
    }
}

void ResetRenderState()
{
    Storage() = RenderState();
}

} // namespace engine
