#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include "foundation/TqStateMachine.h"

#include <cstdint>

// Brings up the shared library's objects in order: the plugin registry's object, one
// second later the other core objects, and is done one second after that (real time, so
// it runs while the game is paused). Survives scene loads; the scene that holds it starts
// the sequence with InitCoreObjects.
class TqCore : public engine::Component
{
    ENGINE_CLASS(TqCore)

public:
    enum class eState : std::int32_t
    {
        none = 0,
        initTqPlugins = 1,
        initCoreObjects = 2,
        done = 3,
    };

    static constexpr float STEP_SECONDS = 1.0f;

    void Awake() override;
    void Update() override;

    eState State() const { return m_stateMachine.State(); }
    void InitCoreObjects();

    engine::Ref<engine::SceneObject> m_tqpluginsObject;
    engine::Ref<engine::SceneObject> m_coreObjects;

private:
    void NextWhenOlderThanStep(eState aNext);

    TqPlugin::TqPattern::TqStateMachine<eState> m_stateMachine;
};

ENGINE_ENUM(TqCore::eState, "TqCore+eState", none, initTqPlugins, initCoreObjects, done)
