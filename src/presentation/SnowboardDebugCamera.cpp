/*
 * Moves or turns the camera's transform from one press position per frame, with the hold time as
 * the speed. ToggleEnabled hands control over by giving the camera manager and the viewpoints the
 * opposite state. While switched on, LateUpdate reads the press and either flies or turns.
 */
#include "presentation/SnowboardDebugCamera.h"

#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardCheat.h"
#include "framework/TqCameraViewpoint.h"
#include "presentation/SnowboardCameraManager.h"

#include <cmath>

ENGINE_REGISTER_CLASS(SnowboardDebugCamera);

namespace
{
// The middle of the screen, in screen shares from its centre, flies instead of turning.
constexpr float FLY_ZONE = 0.3f;
constexpr int TOGGLE_KEY = 'd';

engine::Vector3 ScreenShare(engine::Vector2 aPixels)
{
    // The lower bound of 1 avoids a division by zero. On a 1920 by 1080 screen the pixel (960,
    // 810) becomes (0, 0.25); the edges lie at -0.5 and 0.5.
    const float width = static_cast<float>(std::max(1, engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
    return engine::Vector3(aPixels.x / width - 0.5f, aPixels.y / height - 0.5f, 0.0f);
}
} // namespace

const engine::ClassInfo& SnowboardDebugCamera::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardDebugCamera, engine::Component>("SnowboardDebugCamera")
            .NonSerialized("m_isEnabled", &SnowboardDebugCamera::m_isEnabled)
            .NonSerialized("m_timePressed", &SnowboardDebugCamera::m_timePressed)
            .Build();
    return info;
}

void SnowboardDebugCamera::OnEnable()
{
    SnowboardCheat::AddKeyCheat(TOGGLE_KEY, [this] { ToggleEnabled(); });
}

void SnowboardDebugCamera::ToggleEnabled()
{
    m_isEnabled = !m_isEnabled;
    if (auto* manager = GetComponent<SnowboardCameraManager>())
    {
        manager->SetEnabled(!m_isEnabled);
    }
    for (Tq_GameplayFramework::TqCameraViewpoint* viewpoint :
         engine::FindObjectsOfType<Tq_GameplayFramework::TqCameraViewpoint>())
    {
        viewpoint->SetEnabled(!m_isEnabled);
    }
}

// A held mouse button wins over a touch. Zero stands for no press, so a press on the exact centre
// also reads as none.
engine::Vector3 SnowboardDebugCamera::GetTouchPosition() const
{
    if (engine::Input::GetMouseButton(0))
    {
        const engine::Vector3 mouse = engine::Input::MousePosition();
        return ScreenShare(engine::Vector2(mouse.x, mouse.y));
    }
    if (engine::Input::TouchCount() > 0)
    {
        return ScreenShare(engine::Input::GetTouch(0).position);
    }
    return engine::Vector3::Zero();
}

void SnowboardDebugCamera::LateUpdate()
{
    if (!m_isEnabled)
    {
        return;
    }
    const engine::Vector3 press = GetTouchPosition();
    if (press == engine::Vector3::Zero())
    {
        m_timePressed = 0.0f;
        return;
    }
    m_timePressed += engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    if (std::abs(press.x) <= FLY_ZONE && std::abs(press.y) <= FLY_ZONE)
    {
        // The step is per frame and grows with the hold: after half a second each frame moves 0.5
        // units, forward in the upper half and back in the lower.
        const float step = press.y >= 0.0f ? m_timePressed : -m_timePressed;
        transform.SetPosition(transform.GetPosition() + transform.Forward() * step);
        return;
    }
    const engine::Quaternion turned = transform.GetRotation() *
                                      engine::Quaternion::AngleAxis(press.x * m_timePressed, engine::Vector3::Up()) *
                                      engine::Quaternion::AngleAxis(-press.y * m_timePressed, engine::Vector3::Right());
    engine::Vector3 euler = turned.EulerAngles();
    // Turning about the camera's own axes builds up roll, which is removed here to keep the
    // horizon level.
    euler.z = 0.0f;
    transform.SetRotation(engine::Quaternion::Euler(euler));
}
