#pragma once

#include <vector>

namespace TqShared
{

// The frame-rate watch of both framework copies' quality adjusters: the last frame times
// (real time, so a slowed game still counts its frames), and frame-rate samples taken from
// their average. Enough slow samples among the kept ones ask for a lower quality bias.
struct TqFrameRateWindow
{
    // Drops the oldest frame time when the window is full and adds the time since the
    // previous frame, unless that gap is a second or longer (a pause, the background).
    void AddFrame(float aRealtimeSinceStartup);
    // Keeps one more sample; true (and the samples cleared) when the bias should drop
    // from aCurrentBias by one.
    bool TakeSample(int aCurrentBias);

    int framesToCache = 30;
    float lastFrameRealtimeSinceStartup = 0.0f;
    std::vector<float> frameTimes;
    std::vector<float> fpsSamples;
    float minimumFPS = 24.0f;
    int sameplsToKeep = 8;
    int samplesUnderMinToKickDown = 5;
    int minBias = -4;
    int maxBias = 3;
    float sampleRate = 0.7f;

private:
    static constexpr float MAX_FRAME_TIME = 1.0f;
};

} // namespace TqShared
