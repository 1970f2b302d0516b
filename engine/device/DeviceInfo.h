#pragma once

#include <string>

namespace engine
{

struct DeviceFacts
{
    std::string model = "Headless Desktop";
    std::string manufacturer;
    bool isAndroid = false;
};

// What the engine reports about the device it runs on. Headless it is a desktop until a
// test or an input script says otherwise; each new engine starts from the desktop again.
class DeviceInfo
{
public:
    static const std::string& Model() { return Current().model; }
    static const std::string& Manufacturer() { return Current().manufacturer; }
    static bool IsAndroid() { return Current().isAndroid; }
    static const DeviceFacts& Current();
    static void Set(DeviceFacts aFacts);
    static void Reset() { Set(DeviceFacts()); }
};

} // namespace engine
