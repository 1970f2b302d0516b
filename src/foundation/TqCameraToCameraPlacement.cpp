/*
 * Carries a point from one camera's picture into another's: it is projected to the first camera's
 * screen, and the second camera's ray through that screen position gives the object's new place.
 */
#include "foundation/TqCameraToCameraPlacement.h"

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace TqShared
{

bool TqCameraToCameraPlacement::Place(engine::Transform& aTransform, const engine::Vector3& aPoint,
                                      const engine::Vector3& aRootScale) const
{
    const engine::Camera* from = m_cameraFrom.Get();
    const engine::Camera* to = m_cameraTo.Get();
    if (from == nullptr || to == nullptr)
    {
        return false;
    }
    const engine::Ray ray = to->ScreenPointToRay(from->WorldToScreenPoint(aPoint * aRootScale.x));
    const engine::Vector3 target = ray.Origin() + ray.Direction() * m_distanceFromTo;
    aTransform.SetPosition(m_overrideYPosition ? target
                                               : engine::Vector3(target.x, aTransform.GetPosition().y, target.z));
    // A zero on any axis of the root scale would mean dividing by zero, so the plain default scale
    // is used then. Otherwise a default of 1 under a root scale of 0.5 gives a local scale of 2.
    const bool rescale = m_adjustScale && aRootScale.x != 0.0f && aRootScale.y != 0.0f && aRootScale.z != 0.0f;
    aTransform.SetLocalScale(rescale ? engine::Vector3(m_defaultScale / aRootScale.x, m_defaultScale / aRootScale.y,
                                                       m_defaultScale / aRootScale.z)
                                     : engine::Vector3(m_defaultScale, m_defaultScale, m_defaultScale));
    return true;
}

} // namespace TqShared
