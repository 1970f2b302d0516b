#include "engine/render/RenderState.h"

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
    if (s_bound || !Engine::HasInstance())
    {
        return;
    }
    s_bound = true;
    Storage() = RenderState();
    auto guard = std::make_shared<BindingGuard>();
    Engine::Instance().AddPhaseHook(FramePhase::Cameras, [guard]() {
        AdvanceParticleSystems(Time::DeltaTime());
        RunCameraPass();
    });
}

void ResetRenderState()
{
    Storage() = RenderState();
}

} // namespace engine
