#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "platform/eDeviceClass.h"

#include <string>
#include <vector>

namespace TqPlugin
{

// Root of the device definitions; it knows no device.
class TqDeviceDefinition
{
public:
    virtual ~TqDeviceDefinition() = default;
    // Logs "Undefined device definition!" and answers None.
    virtual eDeviceClass GetDeviceClass();
    virtual bool HasOverscan() { return false; }
    virtual bool CanExitApplication() { return false; }
};

// Grades an Android device by memory class, graphics API, render targets, cores and GPU.
class TqDeviceAndroidDefinition : public TqDeviceDefinition
{
public:
    // The engine's graphics API values the grading compares.
    static constexpr int OpenGLES2 = 8;
    static constexpr int OpenGLES3 = 11;

    struct TqDeviceAndroid
    {
        ENGINE_RECORD(TqDeviceAndroid)

    public:
        std::string name;
        int memClass = 0;
        int deviceType = OpenGLES2;
        std::string GPUName;
        int RenderTargetCount = 0;
        int ShaderLevel = 0;

        std::string ToString() const;
    };

    // The running device: builds its record from the device bridge and the engine's
    // facts, logs it with its class, and grades it.
    eDeviceClass GetDeviceClass() override;
    eDeviceClass GetDeviceClass(const TqDeviceAndroid& aDevice) const;
    // A TV device (Android TV or Amazon) when the configuration switches overscan on.
    bool HasOverscan() override;
    bool CanExitApplication() override { return true; }
    // Logs each reference device with the class it would get.
    void DebugDevices() const;
    // Case-sensitive substring test against the white list.
    static bool IsGPUWhiteListed(const std::string& aGPUName);

    static inline const std::vector<std::string> c_gpuWhiteList = {"PowerVR"};
    // The reference devices, in table order.
    static std::vector<TqDeviceAndroid> ReferenceDevices();

    std::vector<TqDeviceAndroid> androidDevices = ReferenceDevices();

private:
    static eDeviceClass OneStepLower(eDeviceClass aClass);
};

// The device database asset, loaded once from the resource "TqDeviceDatabase" (made with
// its defaults when the resources hold none or hold something else) and kept while
// the resources live; never null. A stored "androidDevices" list replaces the reference
// devices.
class TqDeviceDatabase : public engine::Asset
{
    ENGINE_CLASS(TqDeviceDatabase)

public:
    static TqDeviceDatabase* Instance();
    TqDeviceDefinition& CurrentDefinition() { return deviceAndroidDefinition; }
    std::vector<TqDeviceAndroidDefinition::TqDeviceAndroid> AndroidDevices() const
    {
        return deviceAndroidDefinition.androidDevices;
    }
    void SetAndroidDevices(std::vector<TqDeviceAndroidDefinition::TqDeviceAndroid> aDevices)
    {
        deviceAndroidDefinition.androidDevices = std::move(aDevices);
    }

    TqDeviceDefinition defaultDeviceDefinition;
    TqDeviceAndroidDefinition deviceAndroidDefinition;
};

} // namespace TqPlugin
