#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

// Keeps a track's snowflakes down to its count for each run, spread over the track; the
// replay keeps the same ones as its run.
class SnowflakeRandomGenerator : public engine::Component
{
    ENGINE_CLASS(SnowflakeRandomGenerator)

public:
    // The indexes kept by the last live run; they outlive its scene, for the replay.
    static inline std::optional<std::vector<int>> snowflakesToKeep;

    // Destroys every snowflake whose index is not kept; outside a replay the kept ones
    // are drawn first.
    void RemoveSnowflakes(bool isReplay);
    // aCount indexes of aPoints, the first drawn among all, each further one among about
    // the third of the rest that lie farthest from those already drawn.
    static std::vector<int> GetRandomlyDistributedPoints(const std::vector<engine::Vector3>& aPoints, int aCount);

    int snowflakeCount = 0;
};
