#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class PlayMode
{
    StopSameLayer = 0,
    StopAll = 4,
};
ENGINE_ENUM(PlayMode, "Engine.PlayMode", StopSameLayer, StopAll)

// Legacy clip animation: clips by name, each with a playback state. Each frame, in the
// animation pass (after routines), enabled states advance by the scaled frame time; a
// clip that does not loop stops once its length has elapsed. Events whose time is
// reached are then called by name on the components of this object, in order.
class Animation : public Component
{
    ENGINE_CLASS(Animation)

public:
    Animation() = default;
    ~Animation() override;

    void Awake() override;
    // Plays the default clip when playAutomatically is set.
    void OnEnable() override;

    bool IsPlaying() const;
    bool IsPlaying(std::string_view aName) const;
    AnimationState* GetState(std::string_view aName);
    const AnimationClip* GetClip(std::string_view aName) const;
    // The default clip, or null when `clip` names none.
    const AnimationClip* GetClip() const;
    int GetClipCount() const { return static_cast<int>(clips.size()); }

    // The states in clip order.
    std::vector<AnimationState>::iterator begin() { return States().begin(); }
    std::vector<AnimationState>::iterator end() { return States().end(); }
    std::vector<AnimationState>::const_iterator begin() const { return States().begin(); }
    std::vector<AnimationState>::const_iterator end() const { return States().end(); }

    // False with a warning when there is no such clip.
    bool Play(PlayMode aMode = PlayMode::StopSameLayer);
    bool Play(std::string_view aName, PlayMode aMode = PlayMode::StopSameLayer);
    // Fades the named clip in and the others (per the mode) out over aFadeLength seconds.
    void CrossFade(std::string_view aName, float aFadeLength = DEFAULT_FADE_LENGTH,
                   PlayMode aMode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(std::string_view aName);
    void Rewind();
    void Rewind(std::string_view aName);

    // A clip of the same name is replaced.
    void AddClip(const AnimationClip& aClip);
    void AddClip(const AnimationClip& aClip, std::string aNewName);
    void RemoveClip(std::string_view aName);

    // Moves every enabled state on by aSeconds and calls the events reached.
    void Advance(float aSeconds);

    static constexpr float DEFAULT_FADE_LENGTH = 0.3f;

    // The name of the default clip.
    std::string clip;
    // A state per clip; a state whose clip stays (same name) keeps its playback when
    // the list changes.
    std::vector<AnimationClip> clips;
    bool playAutomatically = true;

private:
    std::vector<AnimationState>& States() const;
    AnimationState* FindState(std::string_view aName) const;
    void StopOthers(const AnimationState& aKept, PlayMode aMode);
    void StartState(AnimationState& aState);
    void StopState(AnimationState& aState);
    void AdvanceState(AnimationState& aState, float aSeconds, std::vector<AnimationEvent>& aEvents);
    bool Fade(AnimationState& aState, float aSeconds);
    void CollectLooping(const AnimationState& aState, float aPrevious, std::vector<AnimationEvent>& aEvents);
    void FireEvents(const std::vector<AnimationEvent>& aEvents);

    // A cache of playback state kept in step with `clips`, which data may replace at
    // any time; States() brings it up to date.
    mutable std::vector<AnimationState> m_states;
};

} // namespace engine
