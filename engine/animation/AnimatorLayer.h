#pragma once

#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"

#include <string>
#include <vector>

namespace engine
{

// The state machine of one animator layer: the playing state, an optional cross-fade
// into the next one, and the transitions resolved to indices when bound. Transitions
// are not interrupted: while a cross-fade runs none is evaluated.
class AnimatorLayer
{
public:
    // Copies the layer's states and resolves its transitions; bad names log one line
    // each (tagged with aOwner) and drop that transition.
    void Bind(const AnimatorControllerLayer& aLayer, const AnimatorParameters& aParameters, const std::string& aOwner);

    const std::string& GetName() const { return m_name; }
    bool HasIkPass() const { return m_ikPass; }
    int FindState(std::string_view aName) const;
    bool IsInTransition() const { return m_next >= 0; }
    AnimatorStateInfo CurrentStateInfo() const { return StateInfo(m_current, m_time); }
    AnimatorStateInfo NextStateInfo() const { return StateInfo(m_next, m_nextTime); }
    // The incoming clip first, so an even split goes to it.
    std::vector<AnimatorClipInfo> ClipInfo() const;
    // The same into aClips, whose storage is reused.
    void ClipInfo(std::vector<AnimatorClipInfo>& aClips) const;

    // Moves time on by aSeconds (already scaled by the animator's speed), then takes at
    // most one transition.
    void Advance(float aSeconds, AnimatorParameters& aParameters);
    void Play(int aState, float aNormalizedTime);
    void CrossFade(int aState, float aSeconds, float aNormalizedOffset);

    float weight = 1.0f;

private:
    struct Condition
    {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition
    {
        // -1 for any state.
        int from = -1;
        int to = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool canTransitionToSelf = false;
    };

    bool ResolveTransition(const AnimatorTransition& aSource, const AnimatorParameters& aParameters,
                           const std::string& aOwner, Transition& aOut) const;
    AnimatorStateInfo StateInfo(int aState, float aTime) const;
    float Length(int aState) const;
    float Normalized(int aState, float aTime) const;
    void AdvanceFade(float aSeconds);
    void TakeTransition(float aPreviousTime, AnimatorParameters& aParameters);
    bool CanFire(const Transition& aTransition, float aPreviousTime, const AnimatorParameters& aParameters) const;
    bool ExitTimePassed(const Transition& aTransition, float aPreviousTime) const;

    std::string m_name;
    bool m_ikPass = false;
    std::vector<AnimatorState> m_states;
    std::vector<Transition> m_transitions;
    // Indices into m_transitions in file order: the any-state ones, and per state its own,
    // so a frame tries only those that can fire from the current state.
    std::vector<std::size_t> m_anyStateTransitions;
    std::vector<std::vector<std::size_t>> m_stateTransitions;
    int m_current = -1;
    // Seconds in the current state at the state's own speed.
    float m_time = 0.0f;
    int m_next = -1;
    float m_nextTime = 0.0f;
    float m_fadeElapsed = 0.0f;
    float m_fadeDuration = 0.0f;
};

} // namespace engine
