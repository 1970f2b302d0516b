/*
 * Blends each camera frame over a kept history texture while the boost is active. Start finds the
 * boost effect through the camera manager's object, LateUpdate turns its on or off state into a
 * target and an ease fraction, and OnRenderImage uses both to choose between blending and passing
 * the frame through. The history in accumTexture carries over from frame to frame and is dropped
 * on disable.
 */
#include "presentation/SpeedBlur.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "presentation/BoostFX.h"
#include "presentation/PrecipitatonSpawner.h"
#include "rules/SnowboardScreenEffects.h"

ENGINE_REGISTER_CLASS(SpeedBlur);

namespace
{

using engine::Mathf;

// A level's blur settings, from the level info, become a blur on its game camera.
void AddSpeedBlur(engine::Camera& aCamera, const SnowboardEffectSpeedBlur& aSettings)
{
    auto* blur = aCamera.GetSceneObject().AddComponent<SpeedBlur>();
    blur->shader = aSettings.shader;
    blur->extraBlur = aSettings.extraBlur;
    blur->maxBlurAmount = aSettings.maxBlurAmount;
    blur->maxBlurSpeed = aSettings.maxBlurSpeed;
}

// The comma expression stores AddSpeedBlur in the slot that MakeBlur returns and then yields true,
// so the hook is installed during static initialisation. Code that calls through the slot can add
// the blur without naming this class.
[[maybe_unused]] const bool BLUR_MAKER_SET = (SnowboardEffectSpeedBlur::MakeBlur() = &AddSpeedBlur, true);

// The extra softening goes through a copy of this fraction of the width and height.
constexpr int SOFTENING_DIVISOR = 4;

} // namespace

const engine::ClassInfo& SpeedBlur::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SpeedBlur, engine::ImageEffectBase>("Tq_SnowboardGame.SpeedBlur")
            .Field("maxBlurAmount", &SpeedBlur::maxBlurAmount)
            .Field("extraBlur", &SpeedBlur::extraBlur)
            .Field("maxBlurSpeed", &SpeedBlur::maxBlurSpeed)
            .Build();
    return info;
}

SpeedBlur::~SpeedBlur() = default;

void SpeedBlur::Start()
{
    if (!engine::RenderTexture::Supported())
    {
        engine::Log::Error("RenderTextures not supported", this);
        SetEnabled(false);
        return;
    }
    const auto* manager = GetComponent<Tq_GameplayFramework::TqCameraManager>();
    if (manager == nullptr)
    {
        engine::Log::Error("Cannot find camera manager.", this);
        SetEnabled(false);
        return;
    }
    const auto* spawner = manager->GetComponent<PrecipitatonSpawner>();
    BoostFX* boost = spawner != nullptr ? spawner->GetBoostFX() : nullptr;
    if (boost == nullptr)
    {
        engine::Log::Error("Cannot find boost effect!", this);
        SetEnabled(false);
        return;
    }
    m_boostFX = engine::Ref<BoostFX>(boost);
    // The base Start runs only after the checks above have passed; a failed check disables the
    // component and returns first.
    ImageEffectBase::Start();
    previousPosition = GetTransform().GetPosition();
}

void SpeedBlur::LateUpdate()
{
    const BoostFX* boost = m_boostFX.Get();
    const bool active = boost != nullptr && boost->IsActive();
    const float target = active ? maxBlurAmount : 0.0f;
    // Only a change of target restarts the ease clock; resetting it every frame would hold the
    // fraction near 0.
    if (!Mathf::Approximately(target, m_blurTarget))
    {
        m_stateTime = 0.0f;
    }
    m_blurTarget = target;
    m_stateTime += engine::Time::DeltaTime();
    const float easeTime = active ? c_easeInTime : c_easeOutTime;
    // Half a second after the boost starts the fraction is 0.5 / 2 = 0.25; half a second after it
    // ends it is 0.5 / 1 = 0.5.
    m_stateNormTime = Mathf::Clamp01(m_stateTime / easeTime);
}

void SpeedBlur::OnDisable()
{
    ImageEffectBase::OnDisable();
    accumTexture.reset();
}

float SpeedBlur::ShaderAmount(float aDistance, float aDeltaTime) const
{
    // With the default values, moving 0.2 units in 0.02 s gives (0.2 / 20) / 0.02 = 0.5, so the
    // amount is 0.85 * 0.5 = 0.425. aDeltaTime is a divisor and must not be 0; OnRenderImage calls
    // this only for a positive frame time.
    return Mathf::Lerp(0.0f, maxBlurAmount, (aDistance / maxBlurSpeed) / aDeltaTime);
}

void SpeedBlur::OnRenderImage(engine::RenderTexture* aSource, engine::RenderTexture* aDestination)
{
    // Both values must be near 0: at the start of a boost the amount is still 0 but the target is
    // not, and during the ease-out it is the other way round.
    if (!m_boostFX || (Mathf::Approximately(m_blurAmount, 0.0f) && Mathf::Approximately(m_blurTarget, 0.0f)))
    {
        if (accumTexture)
        {
            // Keeps an existing history up to date, so the next blur does not start by blending in
            // an old picture.
            Blit(aSource, accumTexture.get());
        }
        Blit(aSource, aDestination);
        m_blurring = false;
        return;
    }
    if (!accumTexture || accumTexture->width != aSource->width || accumTexture->height != aSource->height)
    {
        accumTexture = std::make_unique<engine::RenderTexture>(aSource->width, aSource->height, 0);
        accumTexture->hideAndDontSave = true;
        accumTexture->Create();
        // A new or resized history starts as the current frame, so the first blend has a real
        // picture beneath it.
        Blit(aSource, accumTexture.get());
    }
    if (extraBlur)
    {
        engine::RenderTexture* soft = engine::RenderTexture::GetTemporary(aSource->width / SOFTENING_DIVISOR,
                                                                          aSource->height / SOFTENING_DIVISOR, 0);
        // Shrinking and enlarging again is what softens: a 1920 x 1080 history passes through 480
        // x 270.
        Blit(accumTexture.get(), soft);
        Blit(soft, accumTexture.get());
        engine::RenderTexture::ReleaseTemporary(soft);
    }
    // The step starts from the current amount, not from where the ease began, so it closes in
    // faster than a straight line and reaches the target once the fraction is 1. This value feeds
    // the pass-through test, while the material gets the speed-based amount.
    m_blurAmount = Mathf::Lerp(m_blurAmount, m_blurTarget, m_stateNormTime);
    const float deltaTime = engine::Time::DeltaTime();
    // A paused frame has no speed to show: the last amount stays.
    if (deltaTime > 0.0f)
    {
        m_lastShaderAmount =
            ShaderAmount(engine::Vector3::Distance(GetTransform().GetPosition(), previousPosition), deltaTime);
        previousPosition = GetTransform().GetPosition();
    }
    if (engine::Material* material = GetMaterial())
    {
        material->SetTexture("_MainTex", accumTexture.get());
        material->SetFloat("_BlurAmmount", m_lastShaderAmount);
        // The blend is drawn into the history itself, which makes this result the base for the
        // next frame.
        Blit(aSource, accumTexture.get(), material);
    }
    Blit(accumTexture.get(), aDestination);
    m_blurring = true;
}
