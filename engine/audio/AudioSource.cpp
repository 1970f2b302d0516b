/*
 * Simulates playback by moving time counters, without producing sound. Play, Pause and Stop only
 * change state; AudioSystem then calls Advance each frame on active sources that are not idle, and
 * that moves the main clip and the one-shots. The source enters AudioSystem's list in Awake and
 * leaves it in the destructor.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(AudioSource);

const ClassInfo& AudioSource::StaticClass()
{
    static const ClassInfo info = ClassBuilder<AudioSource, Component>("Engine.AudioSource")
                                      .Field("clip", &AudioSource::clip)
                                      .Field("volume", &AudioSource::volume)
                                      .Field("pitch", &AudioSource::pitch)
                                      .Field("loop", &AudioSource::loop)
                                      .Field("mute", &AudioSource::mute)
                                      .Field("playOnAwake", &AudioSource::playOnAwake)
                                      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
                                      .Field("bypassEffects", &AudioSource::bypassEffects)
                                      .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
                                      .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
                                      .Field("spatialBlend", &AudioSource::spatialBlend)
                                      .Field("rolloffMode", &AudioSource::rolloffMode)
                                      .Field("minDistance", &AudioSource::minDistance)
                                      .Field("maxDistance", &AudioSource::maxDistance)
                                      .Field("dopplerLevel", &AudioSource::dopplerLevel)
                                      .Field("priority", &AudioSource::priority)
                                      .Property("isPlaying", &AudioSource::IsPlaying)
                                      .Property("time", &AudioSource::GetTime, &AudioSource::SetTime)
                                      .Method("Play", &AudioSource::Play)
                                      .Method("Pause", &AudioSource::Pause)
                                      .Method("UnPause", &AudioSource::UnPause)
                                      .Method("Stop", &AudioSource::Stop)
                                      .Build();
    return info;
}

AudioSource::~AudioSource()
{
    // The list holds raw pointers, so the source must leave before its memory goes. If Awake never
    // ran, nothing is erased.
    std::erase(AudioSystem::Unbound().sources, this);
}

void AudioSource::Awake()
{
    AudioSystem::Get().sources.push_back(this);
}

void AudioSource::OnEnable()
{
    // Play starts from the beginning, so a source enabled again does not resume where it was
    // disabled.
    if (playOnAwake)
    {
        Play();
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

bool AudioSource::IsPlaying() const
{
    return m_playing && !m_paused;
}

void AudioSource::SetTime(float aSeconds)
{
    const AudioClip* current = clip.Get();
    // Does not start playback, and Play resets the position, so a start offset has to be set after
    // Play.
    m_time = current ? std::clamp(aSeconds, 0.0f, current->length) : 0.0f;
}

void AudioSource::Play()
{
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float aDelaySeconds)
{
    m_time = 0.0f;
    m_paused = false;
    m_delay = std::max(aDelaySeconds, 0.0f);
    // Without a clip the source stays stopped. During a delay it already counts as playing, at
    // time 0.
    m_playing = clip.Get() != nullptr;
}

void AudioSource::PlayOneShot(AudioClip* aClip, float aVolumeScale)
{
    if (aClip)
    {
        m_oneShots.push_back({aClip, aVolumeScale, 0.0f});
    }
}

void AudioSource::GetSpectrumData(std::span<float> aBins, int aChannel, FFTWindow aWindow) const
{
    if (IsPlaying())
    {
        AudioListener::GetSpectrumData(aBins, aChannel, aWindow);
        return;
    }
    std::fill(aBins.begin(), aBins.end(), 0.0f);
}

void AudioSource::Pause()
{
    // Pausing a stopped source does nothing, so its one-shots run on. On a playing source the flag
    // holds them as well.
    m_paused = m_playing;
}

void AudioSource::UnPause()
{
    m_paused = false;
}

void AudioSource::Stop()
{
    m_playing = false;
    m_paused = false;
    m_time = 0.0f;
    m_delay = 0.0f;
    m_oneShots.clear();
}

void AudioSource::Advance(float aSeconds)
{
    // The source's own pause applies even with ignoreListenerPause set.
    if ((AudioSystem::Get().paused && !ignoreListenerPause) || m_paused)
    {
        return;
    }
    AdvanceClip(aSeconds);
    AdvanceOneShots(aSeconds);
}

void AudioSource::AdvanceClip(float aSeconds)
{
    const AudioClip* current = clip.Get();
    if (!m_playing || !current)
    {
        // Reached when the clip has gone during play, or when only one-shots keep the source from
        // being idle.
        m_playing = false;
        return;
    }
    // The delay uses up frame time first, unaffected by pitch. With 0.05 s left, a 0.125 s frame
    // and pitch 2, the clip moves (0.125 - 0.05) × 2 = 0.15 s.
    const float waited = std::min(m_delay, aSeconds);
    m_delay -= waited;
    m_time += (aSeconds - waited) * std::abs(pitch);
    if (m_time < current->length)
    {
        return;
    }
    // A zero-length clip stops even when looping, since fmod by 0 would give NaN.
    if (loop && current->length > 0.0f)
    {
        // Keeps the overshoot so that loops do not drift: 2.3 s into a 2 s clip becomes 0.3, and a
        // frame spanning several loops still lands in range.
        m_time = std::fmod(m_time, current->length);
        return;
    }
    m_playing = false;
    m_time = 0.0f;
}

void AudioSource::AdvanceOneShots(float aSeconds)
{
    for (OneShot& shot : m_oneShots)
    {
        // One-shots follow the source's current pitch, so changing it affects those already
        // playing; at pitch 0 they never finish.
        shot.time += aSeconds * std::abs(pitch);
    }
    // Also drops one-shots whose clip is gone; otherwise they would keep the source from ever
    // being idle.
    std::erase_if(m_oneShots, [](const OneShot& aShot) {
        const AudioClip* shotClip = aShot.clip.Get();
        return !shotClip || aShot.time >= shotClip->length;
    });
}

} // namespace engine
