/*
 * Gives each device performance class a fixed number and repeats the names for the engine's enum
 * reflection.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

// Device performance classes. Each Android class with a large-screen variant has it at
// the next value.
enum class eDeviceClass : std::int32_t
{
    // Lies outside the classes' range, which starts at 0, so it must not be used as an index.
    None = -1,
    SlowDevice = 0,
    MediumDevice = 1,
    FastDevice = 2,
    FastDevice_Large = 3,
    UltraDevice = 4,
    UltraDevice_Large = 5,
    AndroidSlowDevice = 6,
    AndroidSlowLargeDevice = 7,
    AndroidMediumDevice = 8,
    AndroidMediumLargeDevice = 9,
    AndroidMediumHighDevice = 10,
    AndroidMediumHighLargeDevice = 11,
    AndroidFastDevice = 12,
    AndroidFastLargeDevice = 13,
    AndroidUltraDevice = 14,
    MetroMin = 15,
    MetroLow = 16,
    MetroMedium = 17,
    MetroHigh = 18,
    MetroUltra = 19,
    MacOSDevice = 20,
    PSVitaFastDevice = 21,
    // One past the last class: 0 to 21 make 22. It is written out, so a class added before it
    // means raising it by hand.
    qty = 22,
};
// Repeats the enumerators above; a new one has to be added in both places.
ENGINE_ENUM(eDeviceClass, "eDeviceClass", None, SlowDevice, MediumDevice, FastDevice, FastDevice_Large, UltraDevice,
            UltraDevice_Large, AndroidSlowDevice, AndroidSlowLargeDevice, AndroidMediumDevice, AndroidMediumLargeDevice,
            AndroidMediumHighDevice, AndroidMediumHighLargeDevice, AndroidFastDevice, AndroidFastLargeDevice,
            AndroidUltraDevice, MetroMin, MetroLow, MetroMedium, MetroHigh, MetroUltra, MacOSDevice, PSVitaFastDevice,
            qty)
