/*
 * Per-frame effects on a scene element: a colour cycle, a position jitter, a scale bump and a
 * cross-fading slideshow. Each component keeps its own timer and writes its result straight to the
 * material, transform or child widgets. The colour cycle and the bump share one idea: the distance
 * in time from a midpoint, divided by a duration and clamped to 0..1, falls and rises again
 * without a direction flag.
 */
#include "ui/AnimateColor.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitWidget.h"

#include "content/SnowboardConst.h"

#include <cmath>

ENGINE_REGISTER_CLASS(AnimateColor);
ENGINE_REGISTER_CLASS(AnimatePulse);
ENGINE_REGISTER_CLASS(AutoShake);
ENGINE_REGISTER_CLASS(FontBumpEffect);
ENGINE_REGISTER_CLASS(ImageLoop);

namespace
{

// Looks the renderer up on each call; null tells the callers to leave the colours alone.
engine::Material* MaterialOf(engine::Component& aComponent)
{
    auto* renderer = aComponent.GetSceneObject().GetComponent<engine::Renderer>();
    return renderer != nullptr ? renderer->GetMaterial() : nullptr;
}

} // namespace

const engine::ClassInfo& AnimateColor::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AnimateColor, engine::Component>("AnimateColor")
                                              .Field("m_baseColor", &AnimateColor::m_baseColor)
                                              .Field("m_targetColor", &AnimateColor::m_targetColor)
                                              .Field("m_animateTime", &AnimateColor::m_animateTime)
                                              .Build();
    return info;
}

void AnimateColor::Awake()
{
    // Minus the duration gives a blend factor of 1, so the cycle opens on the base colour.
    m_timeLeft = -m_animateTime;
}

void AnimateColor::Update()
{
    engine::Material* material = MaterialOf(*this);
    // The duration check also keeps zero out of the division below.
    if (material == nullptr || m_animateTime <= 0.0f)
    {
        return;
    }
    m_timeLeft += engine::Time::DeltaTime();
    if (m_timeLeft >= m_animateTime)
    {
        // Both ends of the range show the base colour, so the wrap makes no jump; the overshoot is
        // dropped.
        m_timeLeft = -m_animateTime;
    }
    // k is 1 at both ends and 0 midway. With m_animateTime 1 and m_timeLeft -0.25, k is 0.25: a
    // quarter base, three quarters target. The clamp holds the base colour if m_animateTime is
    // lowered mid-cycle.
    const float k = engine::Mathf::Clamp01(std::abs(m_timeLeft) / m_animateTime);
    material->SetColor(m_baseColor * k + m_targetColor * (1.0f - k));
}

const engine::ClassInfo& AnimatePulse::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AnimatePulse, AnimateColor>("AnimatePulse").Build();
    return info;
}

// Replaces both inherited colours, so values set on them beforehand are lost, except that
// m_baseColor stays when there is no material to read. The inherited Update does the animation.
void AnimatePulse::Awake()
{
    AnimateColor::Awake();
    if (engine::Material* material = MaterialOf(*this))
    {
        m_baseColor = material->GetColor();
    }
    m_targetColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

const engine::ClassInfo& AutoShake::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AutoShake, engine::Component>("AutoShake")
                                              .Field("m_shakeDelta", &AutoShake::m_shakeDelta)
                                              .Field("m_updateTime", &AutoShake::m_updateTime)
                                              .Method("Shake", &AutoShake::Shake)
                                              .Method("StopShake", &AutoShake::StopShake)
                                              .Build();
    return info;
}

void AutoShake::Awake()
{
    // Offsets are added to this stored position, not to the current one, so the jitter can't
    // drift.
    m_initPosition = GetTransform().GetPosition();
}

void AutoShake::Update()
{
    const float now = engine::Time::GameTime();
    // The interval holds back active frames only. Idle frames stamp m_lastUpdateTime too, so after
    // Shake the first jitter waits until m_updateTime has passed since the last idle frame.
    if (m_isActive && now - m_lastUpdateTime < m_updateTime)
    {
        return;
    }
    // Idle frames write the rest position as well, which brings the element back after StopShake
    // and overrides other movers. Only the rest x is scaled by the ratio, not the jitter.
    engine::Vector3 position{m_initPosition.x * SnowboardConst::WIDTH_RATIO, m_initPosition.y, m_initPosition.z};
    if (m_isActive)
    {
        engine::Random& random = engine::Random::Global();
        // An axis with delta 2 moves between -2 and 2 around rest; an axis with delta 0 stays
        // still.
        position +=
            engine::Vector3{random.Range(-1.0f, 1.0f) * m_shakeDelta.x, random.Range(-1.0f, 1.0f) * m_shakeDelta.y,
                            random.Range(-1.0f, 1.0f) * m_shakeDelta.z};
    }
    GetTransform().SetPosition(position);
    m_lastUpdateTime = now;
}

const engine::ClassInfo& FontBumpEffect::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FontBumpEffect, engine::Component>("FontBumpEffect")
                                              .Field("m_looping", &FontBumpEffect::m_looping)
                                              .Field("m_direction", &FontBumpEffect::m_direction)
                                              .Field("m_bumpScale", &FontBumpEffect::m_bumpScale)
                                              .Field("m_totalBumpTime", &FontBumpEffect::m_totalBumpTime)
                                              .Method("Bump", &FontBumpEffect::Bump)
                                              .Method("Debump", &FontBumpEffect::Debump)
                                              .Build();
    return info;
}

// m_lastBumpTime is the moment of the peak, set one m_totalBumpTime ahead. With time and scale
// both 0.1, the scale is 1.05 after 0.05 s, 1.1 at 0.1 s and 1 again at 0.2 s.
void FontBumpEffect::LateUpdate()
{
    const float now = engine::Time::GameTime();
    // Before the first bump the distance is huge and clamps to 1, which means rest; a zero
    // duration also rests.
    const float k =
        m_totalBumpTime > 0.0f ? engine::Mathf::Clamp01(std::abs(now - m_lastBumpTime) / m_totalBumpTime) : 1.0f;
    const float s = 1.0f + (1.0f - k) * m_bumpScale * (m_isBump ? 1.0f : -1.0f);
    GetTransform().SetLocalScale(m_direction == eBumpDirection::ALL ? engine::Vector3{s, s, s}
                                                                    : engine::Vector3{1.0f, s, 1.0f});
    // Restarts once the settling is over, and always as a swell, even after a Debump.
    if (m_looping && now > m_lastBumpTime + m_totalBumpTime)
    {
        m_isBump = true;
        m_lastBumpTime = now + m_totalBumpTime;
    }
}

// A call during a running bump starts over from scale 1.
void FontBumpEffect::Bump()
{
    m_isBump = true;
    m_lastBumpTime = engine::Time::GameTime() + m_totalBumpTime;
}

void FontBumpEffect::Debump()
{
    m_isBump = false;
    m_lastBumpTime = engine::Time::GameTime() + m_totalBumpTime;
}

const engine::ClassInfo& ImageLoop::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<ImageLoop, engine::Component>("ImageLoop")
                                              .Field("m_LoopTimeDelta", &ImageLoop::m_LoopTimeDelta)
                                              .Field("m_FadeTime", &ImageLoop::m_FadeTime)
                                              .Field("m_delay", &ImageLoop::m_delay)
                                              .Build();
    return info;
}

void ImageLoop::Start()
{
    for (std::size_t i = 0; i < IMAGE_NAMES.size(); ++i)
    {
        engine::Transform* child = GetTransform().Find(IMAGE_NAMES[i]);
        // A missing child leaves an empty reference, which later steps skip.
        m_PackedSprites[i] = child != nullptr ? child->GetSceneObject().GetComponent<engine::KitWidget>() : nullptr;
    }
    m_fTimeDeltaSum = 0.0f;
    m_nCurIndex = 0;
    // Advances from 0 to 1, so image 0 is shown first while image 1 waits at alpha 0.
    NextImage();
}

void ImageLoop::Update()
{
    const float step = engine::Time::DeltaTime();
    if (m_delay > 0.0f)
    {
        // Counts the field itself down, so the wait happens once and its set value is used up.
        m_delay -= step;
        return;
    }
    m_fTimeDeltaSum += step;
    if (m_fTimeDeltaSum >= m_LoopTimeDelta)
    {
        // Carries the remainder over, so switches keep their average pace: a sum of 5.02 with a
        // delta of 5 leaves 0.02.
        m_fTimeDeltaSum -= m_LoopTimeDelta;
        NextImage();
    }
    UpdateAlpha();
}

// Keeps m_FadeTime within m_LoopTimeDelta as a requirement: the image that was fading in is set to
// full alpha here, finished or not. The index wraps from 4 to 0.
void ImageLoop::NextImage()
{
    m_nPrevIndex = m_nCurIndex;
    m_fAlphaSum = 0.0f;
    m_nCurIndex = (m_nCurIndex + 1) % static_cast<int>(IMAGE_NAMES.size());
    for (int i = 0; i < static_cast<int>(IMAGE_NAMES.size()); ++i)
    {
        if (engine::KitWidget* image = m_PackedSprites[static_cast<std::size_t>(i)].Get())
        {
            image->Hide(i != m_nPrevIndex && i != m_nCurIndex);
        }
    }
    SetAlpha(m_nPrevIndex, 1.0f);
    SetAlpha(m_nCurIndex, 0.0f);
}

void ImageLoop::UpdateAlpha()
{
    // A fade time of zero switches at once instead of dividing by it.
    m_fAlphaSum =
        m_FadeTime > 0.0f ? engine::Mathf::Clamp01(m_fAlphaSum + engine::Time::DeltaTime() / m_FadeTime) : 1.0f;
    SetAlpha(m_nPrevIndex, 1.0f - m_fAlphaSum);
    SetAlpha(m_nCurIndex, m_fAlphaSum);
}

void ImageLoop::SetAlpha(int aIndex, float aAlpha)
{
    if (engine::KitWidget* image = m_PackedSprites[static_cast<std::size_t>(aIndex)].Get())
    {
        // Writes white with the alpha, replacing any tint the widget had.
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, aAlpha));
    }
}
