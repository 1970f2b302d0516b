#include "rules/SnowflakeRandomGenerator.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "rules/SnowboardPickup.h"

#include <algorithm>
#include <limits>
#include <string>

ENGINE_REGISTER_CLASS(SnowflakeRandomGenerator);

const engine::ClassInfo& SnowflakeRandomGenerator::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowflakeRandomGenerator, engine::Component>("SnowflakeRandomGenerator")
            .Field("snowflakeCount", &SnowflakeRandomGenerator::snowflakeCount)
            .Build();
    return info;
}

void SnowflakeRandomGenerator::RemoveSnowflakes(bool isReplay)
{
    // Scene order is creation order, the same in a run and in its replay.
    const std::vector<SnowboardPickupSnowflake*> snowflakes = engine::FindObjectsOfType<SnowboardPickupSnowflake>();
    if (!isReplay)
    {
        std::vector<engine::Vector3> positions;
        positions.reserve(snowflakes.size());
        for (const SnowboardPickupSnowflake* snowflake : snowflakes)
        {
            positions.push_back(snowflake->GetTransform().GetPosition());
        }
        if (snowflakeCount > static_cast<int>(positions.size()))
        {
            engine::Log::Warning("SnowflakeRandomGenerator: " + std::to_string(snowflakeCount) +
                                     " snowflakes to keep but the track has " + std::to_string(positions.size()) +
                                     "; all are kept",
                                 &GetSceneObject());
        }
        snowflakesToKeep = GetRandomlyDistributedPoints(positions, snowflakeCount);
    }
    for (std::size_t i = 0; i < snowflakes.size(); ++i)
    {
        const bool kept =
            snowflakesToKeep && std::ranges::find(*snowflakesToKeep, static_cast<int>(i)) != snowflakesToKeep->end();
        if (!kept)
        {
            engine::Destroy(&snowflakes[i]->GetSceneObject());
        }
    }
}

std::vector<int> SnowflakeRandomGenerator::GetRandomlyDistributedPoints(const std::vector<engine::Vector3>& aPoints,
                                                                        int aCount)
{
    const int total = static_cast<int>(aPoints.size());
    std::vector<int> result;
    if (total == 0 || aCount <= 0)
    {
        return result;
    }
    // More than the track holds keeps them all: the draw below has no answer then.
    if (aCount >= total)
    {
        for (int i = 0; i < total; ++i)
        {
            result.push_back(i);
        }
        return result;
    }
    engine::Random& random = engine::Random::Global();
    result.push_back(random.Range(0, total));
    constexpr float LOWEST = std::numeric_limits<float>::lowest();
    std::vector<float> score(aPoints.size());
    for (int round = 1; round < aCount; ++round)
    {
        for (int j = 0; j < total; ++j)
        {
            float sum = 0.0f;
            for (const int chosen : result)
            {
                sum += engine::Vector3::Distance(aPoints[static_cast<std::size_t>(j)],
                                                 aPoints[static_cast<std::size_t>(chosen)]);
            }
            const bool taken = std::ranges::find(result, j) != result.end();
            score[static_cast<std::size_t>(j)] = taken ? LOWEST : sum;
        }
        const int k = (total - static_cast<int>(result.size())) / 3;
        std::vector<int> candidates(static_cast<std::size_t>(k + 1));
        int replace = 0;
        float minimum = LOWEST;
        for (int j = 0; j < total; ++j)
        {
            if (j <= k)
            {
                candidates[static_cast<std::size_t>(j)] = j;
                continue;
            }
            if (score[static_cast<std::size_t>(j)] > minimum)
            {
                candidates[static_cast<std::size_t>(replace)] = j;
                minimum = std::numeric_limits<float>::max();
                for (int slot = 0; slot <= k; ++slot)
                {
                    const float candidate = score[static_cast<std::size_t>(candidates[static_cast<std::size_t>(slot)])];
                    if (candidate < minimum)
                    {
                        minimum = candidate;
                        replace = slot;
                    }
                }
            }
        }
        const int pick = candidates[static_cast<std::size_t>(random.Range(0, k + 1))];
        result.push_back(pick);
        engine::Log::Info("Chose point " + std::to_string(pick));
    }
    return result;
}
