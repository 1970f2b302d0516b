/*
 * Sets up playback from a copy of a clip, and converts between seconds and clip fractions.
 */
#include "engine/animation/AnimationState.h"

namespace engine
{

AnimationState::AnimationState(const AnimationClip& aClip)
    : name(aClip.name)
    , length(aClip.length)
    , m_clip(aClip)
{
}

float AnimationState::GetNormalizedTime() const
{
    return length > 0.0f ? time / length : 0.0f;
}

void AnimationState::SetNormalizedTime(float aNormalized)
{
    // At length 2, a fraction of 1.5 sets 3 seconds; nothing is clamped.
    time = aNormalized * length;
}

WrapMode AnimationState::EffectiveWrapMode() const
{
    if (wrapMode != WrapMode::Default)
    {
        return wrapMode;
    }
    return m_clip.wrapMode == WrapMode::Default ? WrapMode::Once : m_clip.wrapMode;
}

} // namespace engine
