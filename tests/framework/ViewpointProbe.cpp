/*
 * Gives three reflected test doubles their class records and builds objects that carry the
 * viewpoint one. Each record is a local static, built on the first StaticClass call, so it does
 * not depend on the order in which static objects are initialised. The two factories differ only
 * in the scene that receives the object.
 */
#include "ViewpointProbe.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace framework_test
{

ENGINE_REGISTER_CLASS(ViewpointProbe);
ENGINE_REGISTER_CLASS(PawnProbe);
ENGINE_REGISTER_CLASS(CameraManagerProbe);

const engine::ClassInfo& ViewpointProbe::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ViewpointProbe, Tq_GameplayFramework::TqPawnViewpoint>("Tests.Framework.ViewpointProbe")
            .Build();
    return info;
}

const engine::ClassInfo& PawnProbe::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PawnProbe, Tq_GameplayFramework::TqPawn>("Tests.Framework.PawnProbe").Build();
    return info;
}

const engine::ClassInfo& CameraManagerProbe::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<CameraManagerProbe, Tq_GameplayFramework::TqCameraManager>(
            "Tests.Framework.CameraManagerProbe")
            .Build();
    return info;
}

Tq_GameplayFramework::TqCameraViewpointInfo ViewpointProbe::OnBecomeActive()
{
    // Raised on each activation, so an unchanged count shows that a viewpoint was not restarted.
    ++activations;
    return view;
}

ViewpointProbe* MakeViewpoint(const std::string& aName)
{
    return engine::SceneObject::Create(aName)->AddComponent<ViewpointProbe>();
}

ViewpointProbe* MakeViewpointTemplate(const std::string& aName)
{
    engine::Engine& engine = engine::Engine::Instance();
    // The template scene is passed explicitly, whereas MakeViewpoint names no scene.
    return engine.CreateObject(aName, &engine.GetTemplateScene())->AddComponent<ViewpointProbe>();
}

} // namespace framework_test
