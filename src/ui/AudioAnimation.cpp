/*
 * Makes objects pulse to a playing sound. Callers set the source and register objects, each tied
 * to one band and a cap; every Update then reads the spectrum, sums it into bands and moves each
 * object's scale towards a target. The per-band limits link the two halves: registration raises
 * them, and a limit of zero marks a band that needs no sum.
 */
#include "ui/AudioAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <numeric>

ENGINE_REGISTER_CLASS(AudioAnimation);

AudioAnimationObject::AudioAnimationObject(engine::Transform* refTrans)
    : m_transform(refTrans)
{
}

const engine::ClassInfo& AudioAnimation::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AudioAnimation, engine::Component>("AudioAnimation").Build();
    return info;
}

void AudioAnimation::Awake()
{
    // Clears the limits, so objects must be added after Awake or their bands are not summed.
    m_spectrumLimits.fill(0.0f);
}

void AudioAnimation::SetRefAudio(engine::AudioSource* aSource)
{
    m_refAudio = aSource;
}

void AudioAnimation::AddObject(const AudioAnimationObject& obj)
{
    // The band is checked here because Animate indexes its arrays with it unchecked.
    if (obj.m_spectrum < 0 || obj.m_spectrum >= c_nbSlipts)
    {
        engine::Log::Warning("AudioAnimation: band " + std::to_string(obj.m_spectrum) + " is outside 0.." +
                                 std::to_string(c_nbSlipts - 1) + "; the object is left out",
                             this);
        return;
    }
    float& limit = m_spectrumLimits[static_cast<std::size_t>(obj.m_spectrum)];
    // Keeps the largest cap: 0.2 and 0.5 in one band give 0.5. A cap of 0 alone leaves the band
    // unsummed, so its object stays at rest.
    limit = std::max(limit, obj.m_spectrumCap);
    m_arObjects.push_back(obj);
}

void AudioAnimation::Update()
{
    engine::AudioSource* source = m_refAudio.Get();
    if (source == nullptr)
    {
        return;
    }
    source->GetSpectrumData(m_spectrum, 0, engine::FFTWindow::BlackmanHarris);
    SumBands();
    for (AudioAnimationObject& object : m_arObjects)
    {
        Animate(object);
    }
}

void AudioAnimation::SumBands()
{
    // 1024 samples over 32 bands give 32 bins each; band 3 covers bins 96 to 127.
    constexpr int binsPerBand = c_nbSamples / c_nbSlipts;
    for (int band = 0; band < c_nbSlipts; ++band)
    {
        // A band nobody listens to keeps its previous sum.
        if (m_spectrumLimits[static_cast<std::size_t>(band)] == 0.0f)
        {
            continue;
        }
        const auto first = m_spectrum.begin() + band * binsPerBand;
        m_spectrumSum[static_cast<std::size_t>(band)] = std::accumulate(first, first + binsPerBand, 0.0f);
    }
}

void AudioAnimation::Animate(AudioAnimationObject& aObject) const
{
    engine::Transform* transform = aObject.m_transform.Get();
    // An entry whose transform is gone stays in the list and is skipped.
    if (transform == nullptr)
    {
        return;
    }
    const auto band = static_cast<std::size_t>(aObject.m_spectrum);
    const float sum = m_spectrumSum[band];
    engine::Vector3 target = engine::Vector3::One();
    if (sum > aObject.m_spectrumCap)
    {
        // With cap 0.2, a sum of 0.5 gives m_scaleFactor times 1.3, and a sum of 0.9 stops at 1.5.
        // At or below the cap the target is plain scale 1.
        target = aObject.m_scaleFactor * (1.0f + std::clamp(sum - aObject.m_spectrumCap, 0.0f, MAX_SWELL));
        if (aObject.m_rotationScale != 0.0f)
        {
            // Measured from the band's limit (its largest cap), not the object's own cap.
            transform->RotateAround(transform->GetPosition(), engine::Vector3::Forward(),
                                    (sum - m_spectrumLimits[band]) * aObject.m_rotationScale);
        }
    }
    // The damping starts from rest every frame.
    engine::Vector3 velocity{};
    transform->SetLocalScale(engine::Vector3::SmoothDamp(transform->GetLocalScale(), target, velocity,
                                                         aObject.m_scaleSmoothing, engine::Time::DeltaTime()));
}
