// The HUD's answers to the rider's questions about the run's speed boost, handed to the
// rider when the library starts.

#include "engine/core/CastCache.h"

#include "framework/TqHUD.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "rider/SnowboardSpeedBoostReader.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"

#include <optional>

namespace
{

std::optional<SnowboardSpeedBoostReading> ReadSpeedBoost(const Tq_GameplayFramework::TqHUD& aHUD)
{
    // Asked every physics step and frame, of the same display.
    static CastCache<const SnowboardHUD> hudCast;
    const SnowboardHUD* hud = hudCast(&aHUD);
    const SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
    const SnowboardSpeedBoostMultiplier* boost = scoring ? scoring->SpeedBoost() : nullptr;
    if (boost == nullptr)
    {
        return std::nullopt;
    }
    return SnowboardSpeedBoostReading{boost->SpeedBoostMultiplier(), boost->IsBoosting()};
}

[[maybe_unused]] const bool filled = (SnowboardSpeedBoostReader::Fill(&ReadSpeedBoost), true);

} // namespace
