#pragma once

#include <ostream>
#include <string>

namespace engine
{
class Engine;
}

// Plays the named device profile (`--device`); false, with one line on stderr, when the
// profiles have no such device.
bool UseDeviceProfile(const std::string& aName);

// Moves the platform's clock (the time plugin's debug shift) for the whole process, so
// that a later run can show a second day's daily reward.
void ShiftPlatformClock(float aHours);
// The device loses its network for the process, until a plan's step brings it back.
void TakeNetworkAway();

// The `platform` command: the plugin registry in its creation order, the device with its
// class and quality preset, the permission flow, the store's products and prices, the
// analytics file; the game glue's start of the services; with a product key, a purchase
// through the store, its outcome and what it credited; with aWatchVideo, a rewarded
// video through the ad mediator and its reward.
int RunPlatformCommand(engine::Engine& aEngine, const std::string& aPurchase, const std::string& aOutcome,
                       bool aWatchVideo, std::ostream& aOut);
