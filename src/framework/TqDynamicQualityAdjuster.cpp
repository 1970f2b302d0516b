#include "framework/TqDynamicQualityAdjuster.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework/TqQualitySettings.h"

ENGINE_REGISTER_CLASS(Tq_GameplayFramework::TqDynamicQualityAdjuster);

namespace Tq_GameplayFramework
{

namespace
{

constexpr const char* OBJECT_NAME = "TqDynamicQualityAdjuster";
constexpr int ENDLESS = -1;

// A setting kept by the shared frame-rate window, as a field of the adjuster.
template <class F>
F TqDynamicQualityAdjuster::*Setting(F TqShared::TqFrameRateWindow::*aMember)
{
    return static_cast<F TqDynamicQualityAdjuster::*>(aMember);
}

} // namespace

const engine::ClassInfo& TqDynamicQualityAdjuster::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDynamicQualityAdjuster, TqFrameworkBehaviour>(
            "Tq_GameplayFramework.TqDynamicQualityAdjuster")
            .Field("framesToCache", Setting(&TqShared::TqFrameRateWindow::framesToCache))
            .Field("minimumFPS", Setting(&TqShared::TqFrameRateWindow::minimumFPS))
            .Field("sameplsToKeep", Setting(&TqShared::TqFrameRateWindow::sameplsToKeep))
            .Field("samplesUnderMinToKickDown", Setting(&TqShared::TqFrameRateWindow::samplesUnderMinToKickDown))
            .Field("minBias", Setting(&TqShared::TqFrameRateWindow::minBias))
            .Field("maxBias", Setting(&TqShared::TqFrameRateWindow::maxBias))
            .Field("sampleRate", Setting(&TqShared::TqFrameRateWindow::sampleRate))
            .Build();
    return info;
}

void TqDynamicQualityAdjuster::CreateInstance()
{
    if (instance.Get() != nullptr || !engine::Application::IsPlaying() || !engine::Engine::HasInstance())
    {
        return;
    }
    engine::SceneObject* object = engine::SceneObject::Create(OBJECT_NAME);
    instance = object->AddComponent<TqDynamicQualityAdjuster>();
    engine::DontDestroyOnLoad(object);
}

void TqDynamicQualityAdjuster::Start()
{
    SampleTimer = SetTimer(
        sampleRate, [this] { TakeSample(); }, false, ENDLESS);
}

void TqDynamicQualityAdjuster::Update()
{
    TickTimers();
    AddFrame(engine::Time::RealtimeSinceStartup());
}

void TqDynamicQualityAdjuster::TakeSample()
{
    if (TqFrameRateWindow::TakeSample(TqQualitySettings::qualityBias))
    {
        --TqQualitySettings::qualityBias;
        TqQualitySettings::LoadQualitySettings(true);
        TqQualitySettings::ApplyQualitySettings();
    }
}

} // namespace Tq_GameplayFramework
