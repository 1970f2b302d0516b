/*
 * Runs a timed start-up sequence on a state machine. Awake registers the states and parks the
 * machine in none, where it waits until InitCoreObjects moves it to the first step. From then on
 * Update drives it, and each step switches its object on and passes to the next state once it is
 * old enough.
 */
#include "foundation/TqCore.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"

ENGINE_REGISTER_CLASS(TqCore);

using TqPlugin::TqPattern::TqState;

const engine::ClassInfo& TqCore::StaticClass()
{
    // Built once, on the first call, and shared by every later one.
    static const engine::ClassInfo info = engine::ClassBuilder<TqCore, engine::Component>("TqCore")
                                              .Field("m_tqpluginsObject", &TqCore::m_tqpluginsObject)
                                              .Field("m_coreObjects", &TqCore::m_coreObjects)
                                              .Build();
    return info;
}

void TqCore::Awake()
{
    engine::DontDestroyOnLoad(&GetSceneObject());
    m_stateMachine.AddState(eState::none, TqState());
    m_stateMachine.AddState(eState::initTqPlugins, TqState(
                                                       [this] {
                                                           // Without an object the activation is skipped, but
                                                           // the step still waits out its time and the sequence
                                                           // goes on.
                                                           if (engine::SceneObject* plugins = m_tqpluginsObject.Get())
                                                           {
                                                               plugins->SetActive(true);
                                                           }
                                                       },
                                                       [this] { NextWhenOlderThanStep(eState::initCoreObjects); }));
    m_stateMachine.AddState(eState::initCoreObjects, TqState(
                                                         [this] {
                                                             if (engine::SceneObject* core = m_coreObjects.Get())
                                                             {
                                                                 core->SetActive(true);
                                                             }
                                                         },
                                                         [this] { NextWhenOlderThanStep(eState::done); }));
    m_stateMachine.AddState(eState::done, TqState());
    m_stateMachine.SetState(eState::none);
}

void TqCore::Update()
{
    m_stateMachine.UpdateState();
}

void TqCore::InitCoreObjects()
{
    // The current state is not checked, so a call after done sends the machine back to the first
    // step.
    m_stateMachine.SetState(eState::initTqPlugins);
}

void TqCore::NextWhenOlderThanStep(eState aNext)
{
    // The comparison is strict: at exactly 1.0 second the state stays, and the first update beyond
    // that moves on.
    if (m_stateMachine.StateActiveTime() > STEP_SECONDS)
    {
        m_stateMachine.SetState(aNext);
    }
}
