#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "foundation/TqBaseField.h"
#include "foundation/TqFrameRateWindow.h"
#include "foundation/TqTimer.h"

namespace TqShared
{

// The dynamic quality adjuster of both framework copies: a persistent behaviour (Self, on
// the copy's Behaviour base) that watches the frame rate for the life of the process and
// lowers the bias of the copy's quality table (Settings) by one, re-applying the device's
// preset, when the frame-rate window asks for it. A sample is taken every sampleRate
// seconds of game time.
template <class Self, class Behaviour, class Settings>
class TqQualityAdjusterBehaviour : public Behaviour, public TqFrameRateWindow
{
public:
    static Self* Instance() { return instance.Get(); }
    // Makes the persistent "TqDynamicQualityAdjuster" object once, while an engine runs
    // the game.
    static void CreateInstance();

    void Start() override;
    void Update() override;

    void TakeSample();

    Tq_Timers::TqTimerHandle SampleTimer;

protected:
    // Registers the window's settings as fields of Self.
    template <class Builder>
    static auto& AddFields(Builder&& aBuilder);

private:
    static constexpr const char* OBJECT_NAME = "TqDynamicQualityAdjuster";
    static constexpr int ENDLESS = -1;

    static inline engine::Ref<Self> instance;
};

template <class Self, class Behaviour, class Settings>
void TqQualityAdjusterBehaviour<Self, Behaviour, Settings>::CreateInstance()
{
    if (instance.Get() != nullptr || !engine::Application::IsPlaying() || !engine::Engine::HasInstance())
    {
        return;
    }
    engine::SceneObject* object = engine::SceneObject::Create(OBJECT_NAME);
    instance = object->AddComponent<Self>();
    engine::DontDestroyOnLoad(object);
}

template <class Self, class Behaviour, class Settings>
void TqQualityAdjusterBehaviour<Self, Behaviour, Settings>::Start()
{
    SampleTimer = this->SetTimer(
        sampleRate, [this] { TakeSample(); }, false, ENDLESS);
}

template <class Self, class Behaviour, class Settings>
void TqQualityAdjusterBehaviour<Self, Behaviour, Settings>::Update()
{
    this->TickTimers();
    AddFrame(engine::Time::RealtimeSinceStartup());
}

template <class Self, class Behaviour, class Settings>
void TqQualityAdjusterBehaviour<Self, Behaviour, Settings>::TakeSample()
{
    if (TqFrameRateWindow::TakeSample(Settings::QualityBias()))
    {
        Settings::SetQualityBias(Settings::QualityBias() - 1);
        Settings::LoadQualitySettings(true);
        Settings::ApplyQualitySettings();
    }
}

template <class Self, class Behaviour, class Settings>
template <class Builder>
auto& TqQualityAdjusterBehaviour<Self, Behaviour, Settings>::AddFields(Builder&& aBuilder)
{
    return aBuilder.Field("framesToCache", BaseField<Self>(&TqFrameRateWindow::framesToCache))
        .Field("minimumFPS", BaseField<Self>(&TqFrameRateWindow::minimumFPS))
        .Field("sameplsToKeep", BaseField<Self>(&TqFrameRateWindow::sameplsToKeep))
        .Field("samplesUnderMinToKickDown", BaseField<Self>(&TqFrameRateWindow::samplesUnderMinToKickDown))
        .Field("minBias", BaseField<Self>(&TqFrameRateWindow::minBias))
        .Field("maxBias", BaseField<Self>(&TqFrameRateWindow::maxBias))
        .Field("sampleRate", BaseField<Self>(&TqFrameRateWindow::sampleRate));
}

} // namespace TqShared
