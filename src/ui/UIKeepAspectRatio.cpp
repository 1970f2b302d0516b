/*
 * Rescales layout elements for the screen's aspect and animates a looping sweep. KeepAspectRatio
 * acts once per call and reads the shared SnowboardConst::DELTA_RATIO, so that value has to be set
 * before the call. AutoScale instead advances its own timer each frame and derives position and
 * scale from it.
 */
#include "ui/UIKeepAspectRatio.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"

ENGINE_REGISTER_CLASS(UIKeepAspectRatio);
ENGINE_REGISTER_CLASS(AutoScale);

const engine::ClassInfo& UIKeepAspectRatio::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIKeepAspectRatio, engine::Component>("UIKeepAspectRatio")
            .Field("m_type", &UIKeepAspectRatio::m_type)
            .Field("m_recenter", &UIKeepAspectRatio::m_recenter)
            .Method("KeepAspectRatio", &UIKeepAspectRatio::KeepAspectRatio)
            .Build();
    return info;
}

engine::Vector3 UIKeepAspectRatio::BoundsCentre() const
{
    // Without a renderer the pivot stands in; scaling does not move it, so the recentring shift is
    // then zero.
    const auto* renderer = GetSceneObject().GetComponent<engine::Renderer>();
    return renderer != nullptr ? renderer->GetBounds().center : GetTransform().GetPosition();
}

void UIKeepAspectRatio::KeepAspectRatio()
{
    // Taken before the scale changes, because scaling about the pivot moves the centre of an
    // off-pivot graphic.
    const engine::Vector3 before = BoundsCentre();
    const float ratio = SnowboardConst::DELTA_RATIO;
    if (m_type == eType::grow)
    {
        // The scale is set outright, so repeated calls do not compound. A ratio of 0.8 gives an x
        // scale of 1.25 here and a y scale of 0.8 in the other branch.
        GetTransform().SetLocalScale({ratio != 0.0f ? 1.0f / ratio : 1.0f, 1.0f, 1.0f});
    }
    else
    {
        GetTransform().SetLocalScale({1.0f, ratio, 1.0f});
    }
    if (m_recenter)
    {
        GetTransform().Translate(before - BoundsCentre(), engine::Space::World);
    }
}

const engine::ClassInfo& AutoScale::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AutoScale, engine::Component>("AutoScale")
                                              .Field("m_fScaleTime", &AutoScale::m_fScaleTime)
                                              .Field("m_v3MinScale", &AutoScale::m_v3MinScale)
                                              .Field("m_v3MaxScale", &AutoScale::m_v3MaxScale)
                                              .Field("m_ScaledTransform", &AutoScale::m_ScaledTransform)
                                              .Build();
    return info;
}

void AutoScale::Start()
{
    m_fTimeSum = 0.0f;
}

void AutoScale::Update()
{
    m_fTimeSum += engine::Time::DeltaTime();
    if (m_fTimeSum >= m_fScaleTime)
    {
        // Subtracting the period keeps the overshoot: 1.02 of 1.0 seconds goes on from 0.02.
        m_fTimeSum -= m_fScaleTime;
    }
    engine::Transform* element = m_ScaledTransform.Get();
    const engine::Camera* camera = engine::Camera::Main();
    // Also keeps the division below from meeting a zero period.
    if (element == nullptr || m_fScaleTime <= 0.0f)
    {
        return;
    }
    const float p = m_fTimeSum / m_fScaleTime;
    const float size = camera != nullptr ? camera->orthographicSize : 0.0f;
    // With a period of 2, a sum of 1.5 and a size of 4, p is 0.75 and x is 1.
    element->SetLocalPosition({(1.0f - p) * size, 0.0f, SWEEP_Z});
    element->SetLocalScale(m_v3MinScale + (m_v3MaxScale - m_v3MinScale) * p);
}
