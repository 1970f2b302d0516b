#include "framework_later/TqDynamicQualityAdjuster.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework_later/TqQualitySettings.h"

namespace TqGameplay
{

namespace
{

constexpr const char* OBJECT_NAME = "TqDynamicQualityAdjuster";
constexpr int ENDLESS = -1;

using Window = TqShared::TqFrameRateWindow;

template <class F>
F TqDynamicQualityAdjuster::*Tuning(F Window::*aMember)
{
    return static_cast<F TqDynamicQualityAdjuster::*>(aMember);
}

} // namespace

const engine::ClassInfo& TqDynamicQualityAdjuster::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDynamicQualityAdjuster, TqFrameworkBehaviour>("TqGameplay.TqDynamicQualityAdjuster")
            .FullNameOnly()
            .Field("framesToCache", Tuning(&Window::framesToCache))
            .Field("minimumFPS", Tuning(&Window::minimumFPS))
            .Field("sameplsToKeep", Tuning(&Window::sameplsToKeep))
            .Field("samplesUnderMinToKickDown", Tuning(&Window::samplesUnderMinToKickDown))
            .Field("minBias", Tuning(&Window::minBias))
            .Field("maxBias", Tuning(&Window::maxBias))
            .Field("sampleRate", Tuning(&Window::sampleRate))
            .Build();
    return info;
}

void TqDynamicQualityAdjuster::CreateInstance()
{
    if (instance.Get() || !engine::Application::IsPlaying() || !engine::Engine::HasInstance())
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
    if (Window::TakeSample(TqQualitySettings::QualityBias()))
    {
        TqQualitySettings::SetQualityBias(TqQualitySettings::QualityBias() - 1);
        TqQualitySettings::LoadQualitySettings(true);
        TqQualitySettings::ApplyQualitySettings();
    }
}

} // namespace TqGameplay
