#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include "framework/TqCameraViewpoint.h"

namespace engine
{
class Animation;
class Transform;
} // namespace engine

namespace Tq_GameplayFramework
{

// A viewpoint of the level's intro fly-by: it follows an animated transform and, when
// its clip has ended, moves its viewers on, or, as the last one of the fly-by, announces
// the end in every late step until a listener switches the camera away.
class TqCinematicViewpoint : public TqCameraViewpoint
{
    ENGINE_CLASS(TqCinematicViewpoint)

public:
    using CinematicViewpointDelegate = engine::Event<>;

    void OnStartView(TqCameraManager* aViewer) override;
    TqCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override;
    TqCameraViewpointInfo UpdateViewInfo() override;

    bool IsLastCinematicViewpoint() const { return m_isLastCinematicViewpoint; }
    void SetIsLastCinematicViewpoint(bool aValue) { m_isLastCinematicViewpoint = aValue; }
    void EndCinematic();

    static CinematicViewpointDelegate OnLastCinematicViewpointEnd;

protected:
    engine::Ref<engine::Transform> m_transformHandle;
    engine::Ref<engine::Animation> m_animation;
    bool m_isLastCinematicViewpoint = false;

private:
    bool IsClipPlaying() const;
};

} // namespace Tq_GameplayFramework
