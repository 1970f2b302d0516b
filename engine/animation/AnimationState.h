#pragma once

#include "engine/animation/AnimationClip.h"

#include <string>

namespace engine
{

// The playback of one clip on an Animation component. Owned by the component; a
// pointer to a state stays valid until the component's clip list changes.
class AnimationState
{
public:
    explicit AnimationState(const AnimationClip& aClip);

    const std::string& GetName() const { return name; }
    const AnimationClip& GetClip() const { return m_clip; }
    // Time over length; 0 for a clip of no length.
    float GetNormalizedTime() const;
    void SetNormalizedTime(float aNormalized);
    // The state's wrap mode, else the clip's.
    WrapMode EffectiveWrapMode() const;

    std::string name;
    // Seconds since the state started; keeps growing on looping clips.
    float time = 0.0f;
    float speed = 1.0f;
    float length = 0.0f;
    bool enabled = false;
    float weight = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    int layer = 0;

private:
    friend class Animation;

    AnimationClip m_clip;
    // A cross-fade moves the weight toward the target at this rate per second.
    float m_targetWeight = 1.0f;
    float m_fadeRate = 0.0f;
    // Events at exactly the start time fire on the first advance after a start.
    bool m_fromStart = true;
};

} // namespace engine
