#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace Tq_GameplayFramework
{

// Graphics quality levels; higher is better and consumers compare them numerically.
enum class eQualityLevel : std::int32_t
{
    Min = 0,
    Low = 1,
    Med = 2,
    High = 3,
    Ultra = 4,
};
ENGINE_ENUM(eQualityLevel, "Tq_GameplayFramework.eQualityLevel", Min, Low, Med, High, Ultra)

} // namespace Tq_GameplayFramework
