#pragma once

#include "engine/reflection/EnumInfo.h"

#include "platform/eDeviceClass.h"

#include <cstdint>

enum class eDeviceDPIClass : std::int32_t
{
    LowDpi = 0,
    MediumDpi = 1,
    HighDpi = 2,
    qty = 3,
};
ENGINE_ENUM(eDeviceDPIClass, "eDeviceDPIClass", LowDpi, MediumDpi, HighDpi, qty)

// The process-wide device performance class, from which the quality presets are chosen.
// None until the first profiling; every profiling computes it afresh from the device
// database and the device bridge.
class DEVICE
{
public:
    // Sets DEVICE_CLASS; on this platform that is the Android profiling.
    static void ProfileDevice();
    static void ProfileAndroidSystem();
    static bool IsLarge();
    static bool IsTablet();
    // A Fire TV or Google TV box: played with a pad or remote, never by touch.
    static bool IsTelevision();

    static inline eDeviceClass DEVICE_CLASS = eDeviceClass::None;
    static inline eDeviceDPIClass DEVICE_DPI = eDeviceDPIClass::MediumDpi;
};
