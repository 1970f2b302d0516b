#pragma once

#include <string>
#include <vector>

// Feature switches for visual effects that depend on the device.
class SnowboardDeviceQuality
{
public:
    static bool HasHUDBonusSlidingEffect() { return true; }
    // Seconds.
    static float GetCurrentComboRefreshTime() { return 0.0f; }
    static bool SupportsSnowTriplanarSparkle() { return true; }
    // True when the device model, lower-cased, equals a listed model, lower-cased.
    static bool HasShieldEffects();

    static inline const std::vector<std::string> c_DevicesWithEffects = {"NVIDIA SHIELD Console",
                                                                         "NVIDIA SHIELD Android TV"};
};
