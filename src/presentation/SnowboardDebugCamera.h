#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// A development free-fly camera on a camera's object, steered by touch or mouse: a press
// in the middle of the screen flies forward or back, faster the longer it lasts; a press
// elsewhere turns the camera. Its switch is a key cheat, which this build never binds.
class SnowboardDebugCamera : public engine::Component
{
    ENGINE_CLASS(SnowboardDebugCamera)

public:
    void OnEnable() override;
    void OnDisable() override {}
    void LateUpdate() override;
    engine::Vector3 GetTouchPosition() const;
    void ToggleEnabled();

private:
    bool m_isEnabled = false;
    float m_timePressed = 0.0f;
};
