#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include "foundation/TqCinematicChainLink.h"

#include <type_traits>
#include <utility>

namespace TqShared
{

// The clip-driven cinematic viewpoint of both framework copies: each time it becomes
// active it plays the clip animation on its object from the start, and once the clip has
// stopped (or there is none) its move has ended and it calls Self's EndCinematic. The view
// is the handle's transform, or the object's without one, with the base field of view.
// Self derives from this on the copy's viewpoint base TViewpoint.
template <class Self, class TViewpoint>
class TqClipCinematicViewpointOf : public TViewpoint, public TqCinematicChainLink<Self>
{
public:
    using ViewInfo = std::remove_cvref_t<decltype(std::declval<const TViewpoint&>().GetViewpointInfo())>;

    ViewInfo OnBecomeActive() override
    {
        m_animation = this->template GetComponent<engine::Animation>();
        if (engine::Animation* animation = m_animation.Get())
        {
            animation->Rewind();
            animation->Play();
        }
        return UpdateViewInfo();
    }

    void OnBecomeInactive() override
    {
        if (engine::Animation* animation = m_animation.Get())
        {
            animation->Stop();
        }
    }

    ViewInfo UpdateViewInfo() override
    {
        const engine::Animation* animation = m_animation.Get();
        if (!animation || !animation->IsPlaying())
        {
            static_cast<Self*>(this)->EndCinematic();
        }
        const engine::Transform* handle = m_transformHandle.Get();
        const engine::Transform& view = handle ? *handle : this->GetTransform();
        return ViewInfo(view.GetPosition(), view.GetRotation(), this->baseFieldOfView);
    }

    engine::Ref<engine::Transform> m_transformHandle;

protected:
    engine::Ref<engine::Animation> m_animation;
};

} // namespace TqShared
