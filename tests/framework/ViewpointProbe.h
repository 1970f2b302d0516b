#pragma once

#include "engine/reflection/Reflected.h"

#include "framework/TqCameraManager.h"
#include "framework/TqPawn.h"
#include "framework/TqPawnViewpoint.h"

#include <string>
#include <vector>

namespace framework_test
{

// A pawn viewpoint whose view is a fixed value and which counts how it is switched;
// it can be told to refuse activation.
class ViewpointProbe : public Tq_GameplayFramework::TqPawnViewpoint
{
    ENGINE_CLASS(ViewpointProbe)

public:
    Tq_GameplayFramework::TqCameraViewpointInfo OnBecomeActive() override;
    bool CanBecomeActive() override { return canBecomeActive; }
    void OnBecomeInactive() override { ++inactivations; }
    Tq_GameplayFramework::TqCameraViewpointInfo UpdateViewInfo() override { return view; }

    Tq_GameplayFramework::TqCameraViewpointInfo view;
    bool canBecomeActive = true;
    int activations = 0;
    int inactivations = 0;
};

// A pawn whose viewpoint templates a test can fill before the pawn is enabled.
class PawnProbe : public Tq_GameplayFramework::TqPawn
{
    ENGINE_CLASS(PawnProbe)

public:
    void AddViewpointTemplate(Tq_GameplayFramework::TqPawnViewpoint* aTemplate)
    {
        viewpointTemplates.emplace_back(aTemplate);
    }
};

// A camera manager that counts its viewpoint-changed hook.
class CameraManagerProbe : public Tq_GameplayFramework::TqCameraManager
{
    ENGINE_CLASS(CameraManagerProbe)

public:
    void OnViewpointChanged() override { ++changes; }

    int changes = 0;
};

// A live object carrying one viewpoint probe.
ViewpointProbe* MakeViewpoint(const std::string& aName);
// A template object (never woken) carrying one viewpoint probe.
ViewpointProbe* MakeViewpointTemplate(const std::string& aName);

} // namespace framework_test
