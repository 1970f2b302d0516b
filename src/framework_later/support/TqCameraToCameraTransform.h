#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqCameraToCameraPlacement.h"
#include "framework_later/TqFrameworkBehaviour.h"

#include <any>
#include <string>
#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace TqGameplay::Support
{

// Places this object, in the view of m_cameraTo, where the named objects lie on
// average in the view of m_cameraFrom, again on every "OnUIResize" framework
// event (whose argument is the UI root's scale, alone or first in an argument
// list).
class TqCameraToCameraTransform : public TqFrameworkBehaviour, public TqShared::TqCameraToCameraPlacement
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

    std::vector<std::string> m_cameraFromSceneObjectNames;

private:
    std::vector<engine::Ref<engine::Transform>> m_transformHandles;
};

} // namespace TqGameplay::Support
