#pragma once

#include "engine/core/Ref.h"

#include "foundation/TqCameraToCameraPlacement.h"
#include "framework/TqFrameworkBehaviour.h"

#include <string>
#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace Tq_GameplayFramework::Support
{

// Places this object in front of one camera where a group of UI objects is seen through
// another camera, again after every UI rescale ("OnUIResize").
class TqCameraToCameraTransform : public TqFrameworkBehaviour, public TqShared::TqCameraToCameraPlacement
{
    ENGINE_CLASS(TqCameraToCameraTransform)

public:
    void Start() override;

    // Finds the named objects once; a missing name leaves the handles empty for a later try.
    void TryInit();
    void OnUICreated();
    // The framework event's one argument is the UI root's new scale.
    void OnUIResize(const FrameworkEventArgs& aArgument);

    std::vector<std::string> m_cameraFromGameobjectNames;

private:
    std::vector<engine::Ref<engine::Transform>> m_transformHandles;
    bool m_isFound = false;
};

} // namespace Tq_GameplayFramework::Support
