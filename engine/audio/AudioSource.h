#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine
{

enum class AudioRolloffMode
{
    Logarithmic = 0,
    Linear = 1,
    Custom = 2,
};
ENGINE_ENUM(AudioRolloffMode, "Engine.AudioRolloffMode", Logarithmic, Linear, Custom)

// A simulated sound emitter: playback position and state, no mixing. Each frame, in the
// animation pass, a playing source advances by the scaled frame time × |pitch|; a clip
// that does not loop stops once its length has elapsed. Nothing advances while the
// listener is paused (unless ignoreListenerPause) or the source is paused. With no clip
// the source plays nothing. One-shots play beside the main clip and do not count for
// IsPlaying.
class AudioSource : public Component
{
    ENGINE_CLASS(AudioSource)

public:
    AudioSource() = default;
    ~AudioSource() override;

    void Awake() override;
    // Plays the clip when playOnAwake is set.
    void OnEnable() override;
    void OnDisable() override;

    // True from Play until the clip ends or Stop; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    // Neither the clip nor a one-shot plays: advancing would change nothing.
    bool IsIdle() const { return !m_playing && m_oneShots.empty(); }
    // Seconds into the clip.
    float GetTime() const { return m_time; }
    void SetTime(float aSeconds);
    int GetOneShotCount() const { return static_cast<int>(m_oneShots.size()); }
    // The clip of a one-shot still playing, by index below GetOneShotCount(); null once
    // the clip is gone.
    const AudioClip* GetOneShotClip(int aIndex) const
    {
        return m_oneShots[static_cast<std::size_t>(aIndex)].clip.Get();
    }

    // Restarts the clip from the beginning.
    void Play();
    void PlayDelayed(float aDelaySeconds);
    void PlayOneShot(AudioClip* aClip, float aVolumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    void Advance(float aSeconds);
    // The spectrum this source contributes: the listener's spectrum provider while the
    // source plays, silence otherwise.
    void GetSpectrumData(std::span<float> aBins, int aChannel, FFTWindow aWindow) const;

    static constexpr float DEFAULT_MIN_DISTANCE = 1.0f;
    static constexpr float DEFAULT_MAX_DISTANCE = 500.0f;
    static constexpr int DEFAULT_PRIORITY = 128;

    Ref<AudioClip> clip;
    // 0..1.
    float volume = 1.0f;
    // Playback rate: 2 plays the clip in half its length.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    // 0 is 2D, 1 fully 3D.
    float spatialBlend = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = DEFAULT_MIN_DISTANCE;
    float maxDistance = DEFAULT_MAX_DISTANCE;
    float dopplerLevel = 1.0f;
    // 0 (most important) ..256.
    int priority = DEFAULT_PRIORITY;

private:
    struct OneShot
    {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
    };

    void AdvanceClip(float aSeconds);
    void AdvanceOneShots(float aSeconds);

    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;
    // Scaled seconds left before a delayed play starts.
    float m_delay = 0.0f;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine
