#pragma once

#include <optional>

namespace Tq_GameplayFramework
{
class TqController;
class TqHUD;
} // namespace Tq_GameplayFramework

// The run's speed boost as the rider's physics and sounds see it.
struct SnowboardSpeedBoostReading
{
    // Scales the ground's minimum-speed push.
    float multiplier = 1.0f;
    bool isBoosting = false;
};

// Reads the speed boost off a controller's HUD for the rider, which stands below the HUD
// and the scoring behind it. The HUD fills the reader when its library starts; an
// unfilled reader, a controller without a HUD, or a HUD that shows no boost gives none.
class SnowboardSpeedBoostReader
{
public:
    using Reader = std::optional<SnowboardSpeedBoostReading> (*)(const Tq_GameplayFramework::TqHUD& aHUD);

    static std::optional<SnowboardSpeedBoostReading> Read(const Tq_GameplayFramework::TqController& aController);

    static void Fill(Reader aReader);

private:
    // Made on first use, since the HUD fills it during static initialisation.
    static Reader& Slot();
};
