#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class Transform;
}

// Corrects an element's scale for the screen's aspect: `grow` undoes the layout's
// horizontal ratio, `shrink` applies it vertically too. The screen base runs it on every
// such element of a loaded layout.
class UIKeepAspectRatio : public engine::Component
{
    ENGINE_CLASS(UIKeepAspectRatio)

public:
    enum class eType
    {
        shrink = 0,
        grow = 1,
    };

    void KeepAspectRatio();

    eType m_type = eType::shrink;
    // Keep the element's visual centre where it was.
    bool m_recenter = true;

private:
    engine::Vector3 BoundsCentre() const;
};
ENGINE_ENUM(UIKeepAspectRatio::eType, "UIKeepAspectRatio.eType", shrink, grow)

// Sweeps an element from the right edge of the view to its centre while it grows from
// the minimum to the maximum scale, then starts again.
class AutoScale : public engine::Component
{
    ENGINE_CLASS(AutoScale)

public:
    // The element's depth in front of the view.
    static constexpr float SWEEP_Z = -2.0f;

    void Start() override;
    void Update() override;

    // Seconds.
    float m_fScaleTime = 1.0f;
    engine::Vector3 m_v3MinScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_v3MaxScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> m_ScaledTransform;
    float m_fTimeSum = 0.0f;
};
