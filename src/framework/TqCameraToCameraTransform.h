#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

#include <string>
#include <vector>

namespace engine
{
class Camera;
class Transform;
} // namespace engine

namespace Tq_GameplayFramework::Support
{

// Places this object in front of one camera where a group of UI objects is seen through
// another camera, again after every UI rescale ("OnUIResize").
class TqCameraToCameraTransform : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraToCameraTransform)

public:
    void Start() override;

    // Finds the named objects once; a missing name leaves the handles empty for a later try.
    void TryInit();
    void OnUICreated();
    // The framework event's one argument is the UI root's new scale.
    void OnUIResize(const FrameworkEventArgs& aArgument);

    float DefaultScale() const { return m_defaultScale; }
    void SetDefaultScale(float aScale) { m_defaultScale = aScale; }

    std::vector<std::string> m_cameraFromGameobjectNames;
    engine::Ref<engine::Camera> m_cameraFrom;
    engine::Ref<engine::Camera> m_cameraTo;
    float m_distanceFromTo = 10.0f;
    bool m_overrideYPosition = false;
    bool m_adjustScale = false;
    float m_defaultScale = 1.0f;

private:
    std::vector<engine::Ref<engine::Transform>> m_transformHandles;
    bool m_isFound = false;
};

} // namespace Tq_GameplayFramework::Support
