/*
 * Runs one animator layer as a state machine over clip lengths. Bind turns names into indices
 * once, so per-frame work compares integers and floats only. Advance then either moves a running
 * cross-fade on or moves the current state's time on and looks for a transition, never both in one
 * call. Play and CrossFade are the entry points for a state change, whether it comes from a caller
 * or from a transition that fired. A current state of -1 means that nothing plays.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{

// The parameters must already hold the controller's definitions, as conditions are stored as
// indices into them. Name and states are copied first because resolving a transition reads both.
void AnimatorLayer::Bind(const AnimatorControllerLayer& aLayer, const AnimatorParameters& aParameters,
                         const std::string& aOwner)
{
    m_name = aLayer.name;
    m_ikPass = aLayer.ikPass;
    m_states = aLayer.states;
    weight = aLayer.defaultWeight;
    m_transitions.clear();
    for (const AnimatorTransition& source : aLayer.transitions)
    {
        Transition resolved;
        if (ResolveTransition(source, aParameters, aOwner, resolved))
        {
            m_transitions.push_back(std::move(resolved));
        }
    }
    m_anyStateTransitions.clear();
    m_stateTransitions.assign(m_states.size(), {});
    for (std::size_t index = 0; index < m_transitions.size(); ++index)
    {
        // A negative source can only mean any state here: transitions with an unknown source were
        // dropped above.
        const int from = m_transitions[index].from;
        (from < 0 ? m_anyStateTransitions : m_stateTransitions[static_cast<std::size_t>(from)]).push_back(index);
    }
    const int initial = aLayer.defaultState.empty() ? 0 : FindState(aLayer.defaultState);
    if (initial < 0)
    {
        Log::Warning(aOwner + ": layer '" + m_name + "' has no default state '" + aLayer.defaultState +
                     "'; the first state is used");
    }
    // A missing default gives -1, which max turns into the first state; a layer without states
    // plays nothing.
    Play(m_states.empty() ? -1 : std::max(initial, 0), 0.0f);
}

int AnimatorLayer::FindState(std::string_view aName) const
{
    const auto found = std::find_if(m_states.begin(), m_states.end(),
                                    [aName](const AnimatorState& aState) { return aState.name == aName; });
    return found == m_states.end() ? -1 : static_cast<int>(found - m_states.begin());
}

std::vector<AnimatorClipInfo> AnimatorLayer::ClipInfo() const
{
    std::vector<AnimatorClipInfo> clips;
    ClipInfo(clips);
    return clips;
}

void AnimatorLayer::ClipInfo(std::vector<AnimatorClipInfo>& aClips) const
{
    if (m_current < 0)
    {
        aClips.clear();
        return;
    }
    const AnimatorState& current = m_states[static_cast<std::size_t>(m_current)];
    if (m_next < 0)
    {
        aClips.resize(1);
        aClips[0] = {current.clip, current.length, 1.0f};
        return;
    }
    const AnimatorState& next = m_states[static_cast<std::size_t>(m_next)];
    // The duration is above zero whenever a next state is set, since CrossFade sends other
    // durations to Play. 0.1 s into a 0.4 s fade gives the incoming clip 0.25 and the outgoing one
    // 0.75.
    const float incoming = std::clamp(m_fadeElapsed / m_fadeDuration, 0.0f, 1.0f);
    aClips.resize(2);
    aClips[0] = {next.clip, next.length, incoming};
    aClips[1] = {current.clip, current.length, 1.0f - incoming};
}

void AnimatorLayer::Advance(float aSeconds, AnimatorParameters& aParameters)
{
    if (m_current < 0)
    {
        return;
    }
    if (m_next >= 0)
    {
        // Returning here means the frame that ends a fade takes no transition; the new state's are
        // first tried on the next call.
        AdvanceFade(aSeconds);
        return;
    }
    const float previous = m_time;
    m_time += aSeconds * m_states[static_cast<std::size_t>(m_current)].speed;
    TakeTransition(previous, aParameters);
}

// The state must be -1 or a valid index. Normalized time becomes seconds, so 0.5 in a 2 s state
// starts at 1 s. Any running fade is dropped.
void AnimatorLayer::Play(int aState, float aNormalizedTime)
{
    m_current = aState;
    m_time = aState < 0 ? 0.0f : aNormalizedTime * Length(aState);
    m_next = -1;
    m_nextTime = 0.0f;
    m_fadeElapsed = 0.0f;
    m_fadeDuration = 0.0f;
}

// Called during a fade, this replaces the incoming state and restarts the fade, while the outgoing
// state keeps playing. Without a current state or a positive duration there is nothing to blend,
// so it switches at once.
void AnimatorLayer::CrossFade(int aState, float aSeconds, float aNormalizedOffset)
{
    if (m_current < 0 || aSeconds <= 0.0f)
    {
        Play(aState, aNormalizedOffset);
        return;
    }
    m_next = aState;
    m_nextTime = aNormalizedOffset * Length(aState);
    m_fadeElapsed = 0.0f;
    m_fadeDuration = aSeconds;
}

bool AnimatorLayer::ResolveTransition(const AnimatorTransition& aSource, const AnimatorParameters& aParameters,
                                      const std::string& aOwner, Transition& aOut) const
{
    const std::string label = aOwner + ": layer '" + m_name + "' transition " + aSource.from + " -> " + aSource.to;
    aOut.from = aSource.from == RuntimeAnimatorController::ANY_STATE ? -1 : FindState(aSource.from);
    aOut.to = FindState(aSource.to);
    // FindState also answers -1 for a miss, so the source name has to be checked again to tell an
    // unknown state from any state.
    if ((aOut.from < 0 && aSource.from != RuntimeAnimatorController::ANY_STATE) || aOut.to < 0)
    {
        Log::Warning(label + " names an unknown state; it is ignored");
        return false;
    }
    // With nothing to wait for, such a transition would fire on the first frame it was tried.
    if (aSource.conditions.empty() && !aSource.hasExitTime)
    {
        Log::Warning(label + " has neither conditions nor an exit time; it is ignored");
        return false;
    }
    for (const AnimatorCondition& condition : aSource.conditions)
    {
        const int parameter = aParameters.IndexOf(Animator::StringToHash(condition.parameter));
        if (parameter < 0)
        {
            Log::Warning(label + " tests unknown parameter '" + condition.parameter + "'; it is ignored");
            return false;
        }
        aOut.conditions.push_back({parameter, condition.mode, condition.threshold});
    }
    aOut.hasExitTime = aSource.hasExitTime;
    aOut.exitTime = aSource.exitTime;
    aOut.duration = aSource.duration;
    aOut.canTransitionToSelf = aSource.canTransitionToSelf;
    return true;
}

AnimatorStateInfo AnimatorLayer::StateInfo(int aState, float aTime) const
{
    AnimatorStateInfo info;
    if (aState < 0)
    {
        return info;
    }
    const AnimatorState& state = m_states[static_cast<std::size_t>(aState)];
    info.name = state.name;
    info.nameHash = Animator::StringToHash(state.name);
    info.normalizedTime = Normalized(aState, aTime);
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

float AnimatorLayer::Length(int aState) const
{
    return m_states[static_cast<std::size_t>(aState)].length;
}

// Not wrapped, so the whole part counts finished loops: 3 s in a 2 s state is 1.5. A state without
// length counts as finished.
float AnimatorLayer::Normalized(int aState, float aTime) const
{
    const float length = Length(aState);
    return length > 0.0f ? aTime / length : 1.0f;
}

void AnimatorLayer::AdvanceFade(float aSeconds)
{
    m_time += aSeconds * m_states[static_cast<std::size_t>(m_current)].speed;
    m_nextTime += aSeconds * m_states[static_cast<std::size_t>(m_next)].speed;
    // The fade runs on the animator's scaled time, not on the speed of either state.
    m_fadeElapsed += aSeconds;
    if (m_fadeElapsed >= m_fadeDuration)
    {
        m_current = m_next;
        // The incoming time already includes this whole frame, so overshooting the fade's end
        // loses nothing.
        m_time = m_nextTime;
        m_next = -1;
        m_fadeElapsed = 0.0f;
        m_fadeDuration = 0.0f;
    }
}

// In line with its one caller, which tries every candidate each frame.
inline bool AnimatorLayer::CanFire(const Transition& aTransition, float aPreviousTime,
                                   const AnimatorParameters& aParameters) const
{
    if (aTransition.from >= 0 && aTransition.from != m_current)
    {
        return false;
    }
    // Without this, an any-state transition whose conditions stay true would keep restarting its
    // own target.
    if (aTransition.from < 0 && aTransition.to == m_current && !aTransition.canTransitionToSelf)
    {
        return false;
    }
    for (const Condition& condition : aTransition.conditions)
    {
        if (!aParameters.Holds(condition.parameter, condition.mode, condition.threshold))
        {
            return false;
        }
    }
    return ExitTimePassed(aTransition, aPreviousTime);
}

void AnimatorLayer::TakeTransition(float aPreviousTime, AnimatorParameters& aParameters)
{
    // Any-state transitions are tried before the current state's own, each in file order.
    static const std::vector<std::size_t> NONE;
    const std::vector<std::size_t>& own =
        m_current >= 0 && static_cast<std::size_t>(m_current) < m_stateTransitions.size()
            ? m_stateTransitions[static_cast<std::size_t>(m_current)]
            : NONE;
    const std::array<const std::vector<std::size_t>*, 2> passes = {&m_anyStateTransitions, &own};
    for (const std::vector<std::size_t>* candidates : passes)
    {
        for (const std::size_t index : *candidates)
        {
            const Transition& transition = m_transitions[index];
            if (!CanFire(transition, aPreviousTime, aParameters))
            {
                continue;
            }
            for (const Condition& condition : transition.conditions)
            {
                // Only the transition that fires uses up its triggers; a trigger tested by one
                // that fails stays set for later candidates and frames.
                aParameters.Consume(condition.parameter);
            }
            CrossFade(transition.to, transition.duration, 0.0f);
            return;
        }
    }
}

// Without looping, or from 1 upwards, the test stays true once reached, so conditions may come
// true later. A looping fraction holds only in the frame that crosses it, and the conditions must
// hold in that same frame.
bool AnimatorLayer::ExitTimePassed(const Transition& aTransition, float aPreviousTime) const
{
    if (!aTransition.hasExitTime)
    {
        return true;
    }
    const float now = Normalized(m_current, m_time);
    const bool loops = m_states[static_cast<std::size_t>(m_current)].loop;
    if (!loops || aTransition.exitTime >= 1.0f)
    {
        return now >= aTransition.exitTime;
    }
    // A fraction below 1 on a looping state is passed once per loop.
    const float before = Normalized(m_current, aPreviousTime);
    // With exit time 0.75, going from 0.7 to 0.8 raises the floor from -1 to 0 and passes; 0.8 to
    // 0.9 stays at 0 and does not. 1.7 to 1.8 passes again.
    return std::floor(now - aTransition.exitTime) > std::floor(before - aTransition.exitTime);
}

} // namespace engine
