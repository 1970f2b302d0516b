#pragma once

#include "engine/core/Ref.h"

#include "framework/TqCameraViewpointInfo.h"
#include "framework/TqFrameworkBehaviour.h"

#include <vector>

namespace Tq_GameplayFramework
{

class TqCameraManager;

// Base of every viewpoint. The managers that show it are its viewers: it becomes
// active with its first viewer and inactive with its last. While active, its late step
// computes the view and hands it to each viewer that is still alive.
class TqCameraViewpoint : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraViewpoint)

public:
    // A camera on the viewpoint's own object is only an editing aid: it is switched off.
    void Start() override;
    virtual void OnStartView(TqCameraManager* /*aViewer*/) {}
    virtual void OnEndView(TqCameraManager* /*aViewer*/) {}
    virtual TqCameraViewpointInfo OnBecomeActive() = 0;
    virtual bool CanBecomeActive() { return true; }
    virtual void OnBecomeInactive() = 0;
    void LateUpdate() override;
    virtual TqCameraViewpointInfo UpdateViewInfo() = 0;

    bool IsActive() const { return !viewers.empty(); }
    const TqCameraViewpointInfo& GetViewpointInfo() const { return CurrentViewpointInfo; }
    void NotifyStartView(TqCameraManager* aViewer);
    void NotifyEndView(TqCameraManager* aViewer);
    void InternalOnBecomeActive() { CurrentViewpointInfo = OnBecomeActive(); }
    void InternalOnBecomeInactive() { OnBecomeInactive(); }

    float baseFieldOfView = 60.0f;

protected:
    std::vector<engine::Ref<TqCameraManager>> viewers;
    TqCameraViewpointInfo CurrentViewpointInfo;
};

} // namespace Tq_GameplayFramework
