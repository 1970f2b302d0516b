/*
 * Turns frame timestamps into a yes-or-no answer on lowering quality. AddFrame caches the gaps
 * between frames; TakeSample averages them into one rate and counts the slow rates kept, leaving
 * the bias itself to the caller.
 */
#include "foundation/TqFrameRateWindow.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

namespace TqShared
{

namespace
{

template <class T>
void DropOldest(std::vector<T>& aList, std::size_t aKeep)
{
    // Stops one below aKeep to leave room for the coming push: 30 cached with 30 to keep become
    // 29.
    while (!aList.empty() && aList.size() >= aKeep)
    {
        aList.erase(aList.begin());
    }
}

} // namespace

void TqFrameRateWindow::AddFrame(float aRealtimeSinceStartup)
{
    DropOldest(frameTimes, static_cast<std::size_t>(std::max(framesToCache, 1)));
    const float frameTime = aRealtimeSinceStartup - lastFrameRealtimeSinceStartup;
    if (frameTime < MAX_FRAME_TIME)
    {
        frameTimes.push_back(frameTime);
    }
    // Moves on even after a rejected gap; otherwise later gaps would still span the pause and be
    // rejected too.
    lastFrameRealtimeSinceStartup = aRealtimeSinceStartup;
}

bool TqFrameRateWindow::TakeSample(int aCurrentBias)
{
    const float sum = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0f);
    const auto count = static_cast<float>(frameTimes.size());
    DropOldest(fpsSamples, static_cast<std::size_t>(std::max(sameplsToKeep, 1)));
    // With no cached frames the sample is not a number, which never counts as slow.
    fpsSamples.push_back(count > 0.0f ? 1.0f / (sum / count) : std::numeric_limits<float>::quiet_NaN());
    const auto slow =
        std::count_if(fpsSamples.begin(), fpsSamples.end(), [this](float aFps) { return aFps < minimumFPS; });
    // With the defaults, five slow samples pass at bias 0; at bias -4 they do not, and the samples
    // stay.
    if (slow < samplesUnderMinToKickDown || aCurrentBias <= minBias)
    {
        return false;
    }
    fpsSamples.clear();
    return true;
}

} // namespace TqShared
