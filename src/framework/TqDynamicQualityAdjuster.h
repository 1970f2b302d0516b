#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

#include <vector>

namespace Tq_GameplayFramework
{

// Watches the frame rate for the life of the process and lowers the quality bias by one
// (re-applying the device's preset) when 5 of the last 8 samples are under 24 frames per
// second. A sample, taken every 0.7 s of game time, averages the last 30 frame times.
class TqDynamicQualityAdjuster : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqDynamicQualityAdjuster)

public:
    static TqDynamicQualityAdjuster* Instance() { return instance.Get(); }
    // Makes the persistent adjuster object once, while an engine runs.
    static void CreateInstance();

    void Start() override;
    void Update() override;

    void TakeSample();

    int framesToCache = 30;
    float lastFrameRealtimeSinceStartup = 0.0f;
    std::vector<float> frameTimes;
    std::vector<float> fpsSamples;
    float minimumFPS = 24.0f;
    int sameplsToKeep = 8;
    int samplesUnderMinToKickDown = 5;
    int minBias = -4;
    int maxBias = 3;
    Tq_Timers::TqTimerHandle SampleTimer;
    float sampleRate = 0.7f;

private:
    // A longer gap between frames (a pause, a scene load) is not a frame time.
    static constexpr float MAX_FRAME_TIME = 1.0f;

    static inline engine::Ref<TqDynamicQualityAdjuster> instance;
};

} // namespace Tq_GameplayFramework
