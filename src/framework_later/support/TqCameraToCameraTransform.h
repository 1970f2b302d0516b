#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"

#include <any>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class Transform;
} // namespace engine

namespace TqGameplay::Support
{

// Places this object, in the view of m_cameraTo, where the named objects lie on
// average in the view of m_cameraFrom, again on every "OnUIResize" framework
// event (whose argument is the UI root's scale, alone or first in an argument
// list).
class TqCameraToCameraTransform : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraToCameraTransform)

public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Finds the named objects; while one is missing nothing is kept and the next
    // call tries again.
    void TryInit();
    void OnUICreated();
    void OnUIResize(const std::any& aArgument);

    float DefaultScale() const { return m_defaultScale; }
    void SetDefaultScale(float aScale) { m_defaultScale = aScale; }

    std::vector<std::string> m_cameraFromSceneObjectNames;
    engine::Ref<engine::Camera> m_cameraFrom;
    engine::Ref<engine::Camera> m_cameraTo;
    float m_distanceFromTo = 10.0f;
    bool m_overrideYPosition = false;
    bool m_adjustScale = false;
    float m_defaultScale = 1.0f;

private:
    std::vector<engine::Ref<engine::Transform>> m_transformHandles;
};

} // namespace TqGameplay::Support
