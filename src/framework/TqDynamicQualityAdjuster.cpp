#include "framework/TqDynamicQualityAdjuster.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework/TqQualitySettings.h"

#include <algorithm>
#include <limits>
#include <numeric>

ENGINE_REGISTER_CLASS(Tq_GameplayFramework::TqDynamicQualityAdjuster);

namespace Tq_GameplayFramework
{

namespace
{

constexpr const char* OBJECT_NAME = "TqDynamicQualityAdjuster";
constexpr int ENDLESS = -1;

template <class T>
void DropOldest(std::vector<T>& aList, std::size_t aKeep)
{
    while (!aList.empty() && aList.size() >= aKeep)
    {
        aList.erase(aList.begin());
    }
}

} // namespace

const engine::ClassInfo& TqDynamicQualityAdjuster::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDynamicQualityAdjuster, TqFrameworkBehaviour>(
            "Tq_GameplayFramework.TqDynamicQualityAdjuster")
            .Field("framesToCache", &TqDynamicQualityAdjuster::framesToCache)
            .Field("minimumFPS", &TqDynamicQualityAdjuster::minimumFPS)
            .Field("sameplsToKeep", &TqDynamicQualityAdjuster::sameplsToKeep)
            .Field("samplesUnderMinToKickDown", &TqDynamicQualityAdjuster::samplesUnderMinToKickDown)
            .Field("minBias", &TqDynamicQualityAdjuster::minBias)
            .Field("maxBias", &TqDynamicQualityAdjuster::maxBias)
            .Field("sampleRate", &TqDynamicQualityAdjuster::sampleRate)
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
    DropOldest(frameTimes, static_cast<std::size_t>(std::max(framesToCache, 1)));
    const float now = engine::Time::RealtimeSinceStartup();
    const float frameTime = now - lastFrameRealtimeSinceStartup;
    if (frameTime < MAX_FRAME_TIME)
    {
        frameTimes.push_back(frameTime);
    }
    lastFrameRealtimeSinceStartup = now;
}

void TqDynamicQualityAdjuster::TakeSample()
{
    const float sum = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0f);
    const auto count = static_cast<float>(frameTimes.size());
    DropOldest(fpsSamples, static_cast<std::size_t>(std::max(sameplsToKeep, 1)));
    // With no cached frames the sample is not a number, which never counts as slow.
    fpsSamples.push_back(count > 0.0f ? 1.0f / (sum / count) : std::numeric_limits<float>::quiet_NaN());
    const auto slow =
        std::count_if(fpsSamples.begin(), fpsSamples.end(), [this](float aFps) { return aFps < minimumFPS; });
    if (slow >= samplesUnderMinToKickDown && TqQualitySettings::qualityBias > minBias)
    {
        fpsSamples.clear();
        --TqQualitySettings::qualityBias;
        TqQualitySettings::LoadQualitySettings(true);
        TqQualitySettings::ApplyQualitySettings();
    }
}

} // namespace Tq_GameplayFramework
