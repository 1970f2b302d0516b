/*
 * Settles the device performance class in one pass: the device database gives the first answer,
 * then two Android rules may replace it. The other queries hand their question straight to the
 * device bridge. The result lives in the shared DEVICE_CLASS.
 */
#include "platform/DEVICE.h"

#include "platform/TqDeviceDatabase.h"
#include "platform/TqEtcetera.h"

namespace
{

// TV boxes with more cores than this are lifted to a fast class.
constexpr int TV_LIFT_MIN_CORES = 3;
// Render-target counts above this mark an ultra-class TV box.
constexpr int FAST_TV_MAX_RENDER_TARGETS = 7;

bool IsTvDevice()
{
    return TqEtcetera::IsGoogleTV() || TqEtcetera::IsAmazonTV();
}

eDeviceClass LiftedTvClass()
{
    // Both counts must be 7 or lower to stay out of the ultra class; a reading of 8 in either one
    // is enough for it.
    const bool fewTargets = TqEtcetera::GetRenderTargetCount() <= FAST_TV_MAX_RENDER_TARGETS &&
                            TqEtcetera::Facts().supportedRenderTargetCount <= FAST_TV_MAX_RENDER_TARGETS;
    if (!fewTargets)
    {
        return eDeviceClass::AndroidUltraDevice;
    }
    return DEVICE::IsTablet() ? eDeviceClass::AndroidFastLargeDevice : eDeviceClass::AndroidFastDevice;
}

} // namespace

void DEVICE::ProfileDevice()
{
    ProfileAndroidSystem();
}

void DEVICE::ProfileAndroidSystem()
{
    DEVICE_CLASS = TqPlugin::TqDeviceDatabase::Instance()->deviceAndroidDefinition.GetDeviceClass();
    if (TqEtcetera::Facts().processorCount >= TV_LIFT_MIN_CORES && IsTvDevice())
    {
        DEVICE_CLASS = LiftedTvClass();
    }
    // Tested last so that it wins over the lift above, which could otherwise leave a Lite box in a
    // fast or ultra class.
    if (TqEtcetera::IsAmazonFireTVLite())
    {
        DEVICE_CLASS = eDeviceClass::AndroidSlowLargeDevice;
    }
}

bool DEVICE::IsLarge()
{
    return TqEtcetera::isLargeDevice();
}

bool DEVICE::IsTelevision()
{
    return TqEtcetera::IsAmazonFireTV() || TqEtcetera::IsGoogleTV();
}

bool DEVICE::IsTablet()
{
    return TqEtcetera::isTablet();
}
