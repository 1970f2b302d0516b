#pragma once

#include "engine/core/Log.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Time.h"

#include "foundation/TqState.h"

#include <cstdint>
#include <map>
#include <string>

namespace TqPlugin::TqPattern
{

// A state machine keyed by the values of the reflected enumeration T (ENGINE_ENUM).
// Owned by the object that drives it; its owner calls UpdateState each frame. Not
// started until the first SetState. Times are unscaled game time in seconds.
template <class T>
class TqStateMachine
{
public:
    static constexpr const char* MISSING_STATE_LINE = "Missing TqState for TqStateMachine state:";

    TqStateMachine() = default;

    // Replaces an earlier state of the same key.
    void AddState(T aKey, TqState aState) { m_states.insert_or_assign(aKey, std::move(aState)); }
    // Finalizes the current state (unless this is the first change), then enters aKey.
    // A key without a state is reported and the current state is kept.
    void SetState(T aKey);
    void UpdateState();

    T State() const { return m_currentState; }
    // Null before the first SetState.
    const TqState* CurrentState() const;
    float StateInitTime() const { return m_stateInitTime; }
    float StateActiveTime() const { return engine::Time::UnscaledTime() - m_stateInitTime; }

private:
    static void ReportMissing(T aKey);
    void ReportAllMissing() const;
    // Runs a copy, so an action that replaces its own state cannot free itself mid-call.
    static void Run(TqState::Action aAction);

    T m_currentState{};
    std::map<T, TqState> m_states;
    int m_setStateCount = 0;
    float m_stateInitTime = 0.0f;
};

template <class T>
void TqStateMachine<T>::SetState(T aKey)
{
    if (!m_states.contains(aKey))
    {
        ReportMissing(aKey);
        return;
    }
    if (m_setStateCount < 1)
    {
        ReportAllMissing();
    }
    else
    {
        Run(m_states.at(m_currentState).FinalizeMethod);
    }
    ++m_setStateCount;
    m_stateInitTime = engine::Time::UnscaledTime();
    m_currentState = aKey;
    Run(m_states.at(aKey).InitMethod);
}

template <class T>
void TqStateMachine<T>::UpdateState()
{
    if (const TqState* state = CurrentState())
    {
        Run(state->UpdateMethod);
    }
}

template <class T>
const TqState* TqStateMachine<T>::CurrentState() const
{
    if (m_setStateCount < 1)
    {
        return nullptr;
    }
    const auto found = m_states.find(m_currentState);
    return found == m_states.end() ? nullptr : &found->second;
}

template <class T>
void TqStateMachine<T>::ReportMissing(T aKey)
{
    const std::string name = engine::EnumOf<T>().NameOf(engine::EnumInfo::ToInt(aKey));
    engine::Log::Error(std::string(MISSING_STATE_LINE) + name);
}

template <class T>
void TqStateMachine<T>::ReportAllMissing() const
{
    bool first = true;
    std::int64_t previous = 0;
    for (const engine::EnumInfo::Member& member : engine::EnumOf<T>().Members())
    {
        // Members sharing a value are one state.
        if (!first && member.value == previous)
        {
            continue;
        }
        first = false;
        previous = member.value;
        if (!m_states.contains(static_cast<T>(member.value)))
        {
            engine::Log::Error(std::string(MISSING_STATE_LINE) + member.name);
        }
    }
}

template <class T>
void TqStateMachine<T>::Run(TqState::Action aAction)
{
    if (aAction)
    {
        aAction();
    }
}

} // namespace TqPlugin::TqPattern
