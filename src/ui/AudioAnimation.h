#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine
{
class AudioSource;
class Transform;
} // namespace engine

// One object that swells, and may turn, while its spectrum band is louder than its cap.
class AudioAnimationObject
{
public:
    static constexpr float DEFAULT_SCALE_SMOOTHING = 0.05f;

    explicit AudioAnimationObject(engine::Transform* refTrans);

    engine::Ref<engine::Transform> m_transform;
    int m_spectrum = 0;
    float m_spectrumCap = 0.0f;
    // Seconds.
    float m_scaleSmoothing = DEFAULT_SCALE_SMOOTHING;
    engine::Vector3 m_scaleFactor{1.0f, 1.0f, 1.0f};
    // Degrees per frame for each unit the band lies above its limit; 0 turns nothing.
    float m_rotationScale = 0.0f;
};

// Sums the spectrum of a playing source into 32 bands each frame and animates the
// registered objects of each band.
class AudioAnimation : public engine::Component
{
    ENGINE_CLASS(AudioAnimation)

public:
    static constexpr int c_nbSamples = 1024;
    static constexpr int c_nbSlipts = 32;
    static constexpr float c_splitWidth = 0.5f;
    // A band reacts by at most this much above its cap.
    static constexpr float MAX_SWELL = 0.5f;

    void Awake() override;
    void Update() override;

    void SetRefAudio(engine::AudioSource* aSource);
    void AddObject(const AudioAnimationObject& obj);
    float BandLimit(int aBand) const { return m_spectrumLimits.at(static_cast<std::size_t>(aBand)); }

private:
    void SumBands();
    void Animate(AudioAnimationObject& aObject) const;

    engine::Ref<engine::AudioSource> m_refAudio;
    std::array<float, c_nbSamples> m_spectrum{};
    std::array<float, c_nbSlipts> m_spectrumSum{};
    std::array<float, c_nbSlipts> m_spectrumLimits{};
    std::vector<AudioAnimationObject> m_arObjects;
};
