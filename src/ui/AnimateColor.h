#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <array>
#include <limits>

namespace engine
{
class KitWidget;
}

// Cycles its renderer's material colour base, target, base over twice the time.
class AnimateColor : public engine::Component
{
    ENGINE_CLASS(AnimateColor)

public:
    void Awake() override;
    void Update() override;

    engine::Color m_baseColor = engine::Color::White();
    engine::Color m_targetColor = engine::Color::White();
    // Seconds.
    float m_animateTime = 1.0f;
    float m_timeLeft = 0.0f;
};

// AnimateColor from the material's own colour towards transparent black.
class AnimatePulse : public AnimateColor
{
    ENGINE_CLASS(AnimatePulse)

public:
    void Awake() override;
};

// Jitters its element around its rest position while active, at most every update time.
class AutoShake : public engine::Component
{
    ENGINE_CLASS(AutoShake)

public:
    static constexpr float DEFAULT_UPDATE_TIME = 0.1f;

    void Awake() override;
    void Update() override;
    void Shake() { m_isActive = true; }
    void StopShake() { m_isActive = false; }
    bool IsActive() const { return m_isActive; }

    engine::Vector3 m_shakeDelta{};
    // Seconds.
    float m_updateTime = DEFAULT_UPDATE_TIME;
    bool m_isActive = false;
    engine::Vector3 m_initPosition{};
    float m_lastUpdateTime = std::numeric_limits<float>::lowest();
};

// Swells a label's scale and lets it settle back; a debump shrinks it instead.
class FontBumpEffect : public engine::Component
{
    ENGINE_CLASS(FontBumpEffect)

public:
    enum class eBumpDirection
    {
        ALL = 0,
        Y = 1,
    };
    static constexpr float DEFAULT_BUMP_SCALE = 0.1f;
    static constexpr float DEFAULT_BUMP_TIME = 0.1f;

    void LateUpdate() override;
    void Bump();
    void Debump();
    void SetTotalBumpTime(float aSeconds) { m_totalBumpTime = aSeconds; }

    bool m_looping = false;
    eBumpDirection m_direction = eBumpDirection::ALL;
    float m_bumpScale = DEFAULT_BUMP_SCALE;
    // Seconds.
    float m_totalBumpTime = DEFAULT_BUMP_TIME;
    bool m_isBump = true;
    // At rest until the first bump.
    float m_lastBumpTime = std::numeric_limits<float>::lowest();
};
ENGINE_ENUM(FontBumpEffect::eBumpDirection, "FontBumpEffect.eBumpDirection", ALL, Y)

// A background slideshow of five child images, each cross-fading into the next.
class ImageLoop : public engine::Component
{
    ENGINE_CLASS(ImageLoop)

public:
    static constexpr std::array<const char*, 5> IMAGE_NAMES = {"UIBackground1", "UIBackground3", "UIBackground4",
                                                               "UIBackground0", "UIBackground2"};

    void Start() override;
    void Update() override;
    void NextImage();
    void UpdateAlpha();
    int CurrentIndex() const { return m_nCurIndex; }

    // Seconds.
    float m_LoopTimeDelta = 5.0f;
    float m_FadeTime = 1.0f;
    float m_delay = 2.0f;

private:
    void SetAlpha(int aIndex, float aAlpha);

    std::array<engine::Ref<engine::KitWidget>, IMAGE_NAMES.size()> m_PackedSprites{};
    float m_fTimeDeltaSum = 0.0f;
    float m_fAlphaSum = 0.0f;
    int m_nCurIndex = 0;
    int m_nPrevIndex = 0;
};
