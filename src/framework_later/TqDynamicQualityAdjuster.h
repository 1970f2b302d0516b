#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqFrameRateWindow.h"
#include "framework_later/TqFrameworkBehaviour.h"

namespace TqGameplay
{

// Watches the frame rate for the life of the process and lowers the later
// copy's quality bias by one (re-applying the device's preset) when 5 of the
// last 8 samples are under 24 frames per second. A sample, taken every 0.7 s of
// game time, averages the last 30 frame times; the bias goes no lower than -4.
class TqDynamicQualityAdjuster : public TqFrameworkBehaviour, public TqShared::TqFrameRateWindow
{
    ENGINE_CLASS(TqDynamicQualityAdjuster)

public:
    static TqDynamicQualityAdjuster* Instance() { return instance.Get(); }
    // Makes the persistent "TqDynamicQualityAdjuster" object once, while the game
    // plays.
    static void CreateInstance();

    void Start() override;
    void Update() override;

    void TakeSample();

    Tq_Timers::TqTimerHandle SampleTimer;

private:
    static inline engine::Ref<TqDynamicQualityAdjuster> instance;
};

} // namespace TqGameplay
