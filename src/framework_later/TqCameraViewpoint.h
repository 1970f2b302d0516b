#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqCameraViewpointInfo.h"
#include "framework_later/TqFrameworkBehaviour.h"

#include <vector>

namespace TqGameplay
{

class TqCameraManager;

// A place a camera manager may look from. It is active while at least one
// manager shows it: it becomes active on its first viewer (OnBecomeActive gives
// the first view) and inactive when the last one leaves. While active, its late
// step computes the view after every object has moved and hands it to each
// viewer. The base computes nothing and keeps its view; the viewpoints that
// move derive from it.
class TqCameraViewpoint : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraViewpoint)

public:
    // A camera on the viewpoint's own object is switched off: only managers
    // render.
    void Start() override;
    void LateUpdate() override;

    virtual void OnStartView(TqCameraManager* aViewer);
    virtual void OnEndView(TqCameraManager* aViewer);
    virtual TqCameraViewpointInfo OnBecomeActive();
    virtual bool CanBecomeActive() { return true; }
    virtual void OnBecomeInactive();
    virtual TqCameraViewpointInfo UpdateViewInfo();

    void NotifyStartView(TqCameraManager* aViewer);
    void NotifyEndView(TqCameraManager* aViewer);
    void InternalOnBecomeActive();
    void InternalOnBecomeInactive();

    bool IsActive() const { return !viewers.empty(); }
    const TqCameraViewpointInfo& GetViewpointInfo() const { return CurrentViewpointInfo; }
    // The managers showing this viewpoint, each once; a copy, as switching
    // changes the list.
    std::vector<TqCameraManager*> Viewers() const;

    float baseFieldOfView = 60.0f;
    TqCameraViewpointInfo CurrentViewpointInfo;

protected:
    // The view of a transform with the base field of view.
    TqCameraViewpointInfo ViewOf(const engine::Transform& aTransform) const;

private:
    std::vector<engine::Ref<TqCameraManager>> viewers;
};

} // namespace TqGameplay
