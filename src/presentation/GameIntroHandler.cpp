/*
 * Flies the main camera past a row of marker objects. Awake gathers the markers, takes over the
 * camera's field of view and shows the first one; LateUpdate then calls Step once a frame. Step
 * counts timeLeft down and pans the view, and SetNextCamera moves on when the time is up. After
 * the last marker EndFlyBy puts back the camera values saved in Awake.
 */
#include "presentation/GameIntroHandler.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "ui/TouchToSkip.h"

#include <string>

ENGINE_REGISTER_CLASS(GameIntroHandler);

const engine::ClassInfo& GameIntroHandler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<GameIntroHandler, engine::Component>("GameIntroHandler")
                                              .Method("StartGame", &GameIntroHandler::StartGame)
                                              .Method("LaunchGame", &GameIntroHandler::LaunchGame)
                                              .Build();
    return info;
}

void GameIntroHandler::Awake()
{
    INSTANCE = engine::Ref<GameIntroHandler>(this);
    GetSceneObject().SetName(GetClass().FullName());
    auto* skip = GetSceneObject().AddComponent<TouchToSkip>();
    skip->targetListener = engine::Ref<engine::SceneObject>(&GetSceneObject());
    skip->targetMessage = "StartGame";
    tSkip = engine::Ref<TouchToSkip>(skip);
    FindCameras();
    if (introMarkers.empty())
    {
        engine::Log::Warning("GameIntroHandler: no \"intro_\" markers under \"environment\"; the level has no fly-by",
                             this);
        return;
    }
    doSpin = true;
    timeLeft = SnowboardConst::INTRO_CAM_TIME;
    if (engine::Camera* camera = engine::Camera::Main())
    {
        oldFOV = camera->fieldOfView;
        camera->fieldOfView = SnowboardConst::INTRO_CAM_FOV;
        oldCullingMask = camera->cullingMask;
    }
    initRot = introMarkers.front()->GetTransform().GetEulerAngles();
    // Puts the camera on the first marker now instead of at the first LateUpdate.
    Step();
}

void GameIntroHandler::FindCameras()
{
    introMarkers.clear();
    engine::SceneObject* environment = engine::SceneObject::Find(ENVIRONMENT_OBJECT);
    if (environment == nullptr)
    {
        return;
    }
    const engine::Transform& parent = environment->GetTransform();
    // Looks at direct children only; their order under the parent is the order of the fly-by.
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
    {
        engine::SceneObject& child = parent.GetChild(i)->GetSceneObject();
        if (child.GetName().starts_with(MARKER_PREFIX))
        {
            introMarkers.emplace_back(&child);
        }
    }
}

void GameIntroHandler::LateUpdate()
{
    Step();
}

void GameIntroHandler::Step()
{
    if (!doSpin)
    {
        return;
    }
    timeLeft -= engine::Time::DeltaTime();
    // A destroyed marker gives null here: the camera is then left where it is while the time still
    // runs down.
    const engine::SceneObject* marker =
        camIndex < static_cast<int>(introMarkers.size()) ? introMarkers[camIndex].Get() : nullptr;
    if (timeLeft > 0.0f)
    {
        engine::Camera* camera = engine::Camera::Main();
        if (camera != nullptr && marker != nullptr)
        {
            engine::Transform& view = camera->GetTransform();
            // The pose is rebuilt from the marker each frame, so no error adds up. The extra turn
            // below is timeLeft * PAN_RATE degrees and shrinks as time runs out: half-way through,
            // half the starting angle is left, and the pan closes in on the marker's own rotation.
            view.SetPositionAndRotation(marker->GetTransform().GetPosition(), engine::Quaternion::Euler(initRot));
            view.SetRotation(view.GetRotation() *
                             engine::Quaternion::AngleAxis(timeLeft * PAN_RATE, engine::Vector3::Down()));
        }
    }
    else
    {
        SetNextCamera();
    }
    if (m_hasPendingSkip)
    {
        StartGame();
    }
}

void GameIntroHandler::SetNextCamera()
{
    ++camIndex;
    if (camIndex >= static_cast<int>(introMarkers.size()))
    {
        StartGame();
        EndFlyBy();
        return;
    }
    timeLeft = SnowboardConst::INTRO_CAM_TIME;
    const engine::SceneObject* marker = introMarkers[camIndex].Get();
    if (marker != nullptr)
    {
        initRot = marker->GetTransform().GetEulerAngles();
    }
    // Shows the new marker in this same frame. Step takes the frame's delta off again, so a frame
    // longer than INTRO_CAM_TIME runs on through further markers; camIndex grows each time, which
    // ends the recursion.
    Step();
}

void GameIntroHandler::StartGame()
{
    m_hasPendingSkip = false;
}

void GameIntroHandler::EndFlyBy()
{
    // From here on Step returns at once.
    doSpin = false;
    if (engine::Camera* camera = engine::Camera::Main())
    {
        camera->fieldOfView = oldFOV;
        camera->cullingMask = oldCullingMask;
    }
}
