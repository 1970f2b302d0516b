#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include "foundation/TqBaseField.h"

namespace engine
{
class Camera;
class Transform;
} // namespace engine

namespace TqShared
{

// How both framework copies' camera-to-camera transforms place their object: a point seen
// through m_cameraFrom is looked for through m_cameraTo, m_distanceFromTo in front of it,
// optionally keeping the object's height, and the object's scale undoes the UI root's.
struct TqCameraToCameraPlacement
{
    float DefaultScale() const { return m_defaultScale; }
    void SetDefaultScale(float aScale) { m_defaultScale = aScale; }

    // Places aTransform for aPoint (in the UI root's unscaled space) under aRootScale;
    // false, and nothing moved, without both cameras.
    bool Place(engine::Transform& aTransform, const engine::Vector3& aPoint, const engine::Vector3& aRootScale) const;

    // Registers the placement settings as fields of the builder's class, in this order.
    template <class Builder>
    static auto& AddFields(Builder&& aBuilder)
    {
        using T = TqBuiltClassOf<Builder>;
        using Self = TqCameraToCameraPlacement;
        return aBuilder.Field("m_cameraFrom", BaseField<T>(&Self::m_cameraFrom))
            .Field("m_cameraTo", BaseField<T>(&Self::m_cameraTo))
            .Field("m_distanceFromTo", BaseField<T>(&Self::m_distanceFromTo))
            .Field("m_overrideYPosition", BaseField<T>(&Self::m_overrideYPosition))
            .Field("m_adjustScale", BaseField<T>(&Self::m_adjustScale))
            .Field("m_defaultScale", BaseField<T>(&Self::m_defaultScale));
    }

    engine::Ref<engine::Camera> m_cameraFrom;
    engine::Ref<engine::Camera> m_cameraTo;
    float m_distanceFromTo = 10.0f;
    bool m_overrideYPosition = false;
    bool m_adjustScale = false;
    float m_defaultScale = 1.0f;
};

} // namespace TqShared
