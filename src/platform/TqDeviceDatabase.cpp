/*
 * Grades an Android device into an eDeviceClass and provides the database asset that holds the
 * grading definition. TqDeviceDatabase::Instance loads or makes that asset; its CurrentDefinition
 * is the Android one, whose GetDeviceClass gathers the running device's facts into a record and
 * hands it to the overload that applies the thresholds. That overload relies on the numeric layout
 * of eDeviceClass: a large variant directly follows its normal one, and the grades from slow to
 * fast lie two values apart.
 */
#include "platform/TqDeviceDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"

#include "platform/PluginDatabase.h"
#include "platform/TqEtcetera.h"

#include <algorithm>
#include <memory>

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqDeviceDatabase);

namespace
{

constexpr const char* RESOURCE_NAME = "TqDeviceDatabase";
// Below 96 is slow; 96 itself is not.
constexpr int SLOW_MEMORY_CLASS = 96;
// An OpenGL ES 2 device needs more than this for MediumHigh; 128 itself stays Medium.
constexpr int MEDIUM_HIGH_MEMORY_CLASS = 128;
constexpr int ULTRA_RENDER_TARGETS = 8;
constexpr int MAX_CORES_TO_LOWER = 2;
// OpenGL ES 3.0 with the major number in the upper 16 bits.
constexpr int GLES3_VERSION = 0x30000;

eDeviceClass WithLarge(eDeviceClass aClass, bool aLarge)
{
    return aLarge ? static_cast<eDeviceClass>(static_cast<int>(aClass) + 1) : aClass;
}

engine::Ref<TqDeviceDatabase>& Loaded()
{
    static engine::Ref<TqDeviceDatabase> instance;
    return instance;
}

} // namespace

const engine::ClassInfo& TqDeviceAndroidDefinition::TqDeviceAndroid::StaticClass()
{
    using Device = TqDeviceAndroidDefinition::TqDeviceAndroid;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Device>("TqPlugin.TqDeviceAndroidDefinition+TqDeviceAndroid")
            .Field("name", &Device::name)
            .Field("memClass", &Device::memClass)
            .Field("deviceType", &Device::deviceType)
            .Field("GPUName", &Device::GPUName)
            .Field("RenderTargetCount", &Device::RenderTargetCount)
            .Field("ShaderLevel", &Device::ShaderLevel)
            .Build();
    return info;
}

// Each call builds a new list. It is the initial value of androidDevices, which DebugDevices
// walks, so a stored list takes its place there.
std::vector<TqDeviceAndroidDefinition::TqDeviceAndroid> TqDeviceAndroidDefinition::ReferenceDevices()
{
    constexpr int ES2 = OpenGLES2;
    constexpr int ES3 = OpenGLES3;
    const auto device = [](const char* aName, int aMemClass, int aType, const char* aGpu, int aTargets, int aShader) {
        TqDeviceAndroid record;
        record.name = aName;
        record.memClass = aMemClass;
        record.deviceType = aType;
        record.GPUName = aGpu;
        record.RenderTargetCount = aTargets;
        record.ShaderLevel = aShader;
        return record;
    };
    return {
        device("Samsung Galaxy S3", 96, ES2, "Adreno (TM) 225", 1, 30),
        device("Samsung Galaxy S4", 128, ES3, "Adreno (TM) 320", 4, 40),
        device("Samsung Galaxy S5", 128, ES3, "Adreno (TM) 330", 4, 40),
        device("Galaxy Tab 2", 48, ES2, "PowerVR SGX 540", 4, 30),
        device("Galaxy Tab 3", 128, ES2, "Vivante GC1000", 1, 30),
        device("Xperia Z", 143, ES3, "Adreno (TM) 320", 4, 40),
        device("Nvidia Shield", 96, ES2, "NVIDIA Tegra", 8, 30),
        device("Asus Tab", 96, ES3, "Intel(R) HD Graphics for BayTrail", 4, 40),
        device("Nexus 7", 192, ES3, "Adreno (TM) 320", 4, 40),
        device("Google TV (Puck)", 128, ES3, "PowerVR Rogue G6430", 8, 50),
        device("Shield TV", 128, ES3, "NVIDIA Tegra", 8, 50),
        device("2014 Kindle Fire HD", 96, ES2, "PoverVR SGX 544", 1, 30),
        device("2014 Kindle Fire HDX", 128, ES3, "Adreno (TM) 330", 4, 40),
        device("2015 Kindle Fire", 96, ES2, "Mali-450", 1, 30),
        device("2015 Kindle Fire HD", 96, ES3, "PoverVR Rogue G6200", 8, 50),
        device("2015 Kindle Fire HDX", 96, ES3, "PoverVR Rogue G6200", 8, 50),
        device("Fire Phone", 96, ES3, "Adreno (TM) 330", 4, 40),
        device("Fire TV Stick 2014", 96, ES2, "VideoCore IV HW", 1, 30),
        device("2014 Fire TV", 96, ES2, "Adreno (TM) 320", 1, 30),
        device("2015 Fire TV", 192, ES3, "PoverVR Rogue GX6250", 8, 50),
    };
}

bool TqDeviceAndroidDefinition::HasOverscan()
{
    // The configuration is asked first, so without a database or with overscan off the TV checks
    // are not made.
    const PluginDatabase* database = PluginDatabase::Instance();
    if (database == nullptr || !database->OverscanEnabled())
    {
        return false;
    }
    return TqEtcetera::IsGoogleTV() || TqEtcetera::IsAmazonTV();
}

void TqDeviceAndroidDefinition::DebugDevices() const
{
    for (const TqDeviceAndroid& device : androidDevices)
    {
        engine::Log::Info(device.ToString() + "\nClass=>" +
                          engine::EnumOf<eDeviceClass>().NameOf(static_cast<int>(GetDeviceClass(device))));
    }
}

// Reached through a definition that does not override it, such as defaultDeviceDefinition.
eDeviceClass TqDeviceDefinition::GetDeviceClass()
{
    engine::Log::Error("Undefined device definition!");
    return eDeviceClass::None;
}

std::string TqDeviceAndroidDefinition::TqDeviceAndroid::ToString() const
{
    return "Name:" + name + "\nMemClass:" + std::to_string(memClass) + "\nDeviceType:" + std::to_string(deviceType) +
           "\nGPUName:" + GPUName + " \nRenderTargetCount:" + std::to_string(RenderTargetCount) +
           "\nShaderLevel:" + std::to_string(ShaderLevel);
}

eDeviceClass TqDeviceAndroidDefinition::GetDeviceClass()
{
    const TqEtcetera::DeviceFacts& facts = TqEtcetera::Facts();
    // The name stays empty in the logged record; the grading does not use it.
    TqDeviceAndroid record;
    record.memClass = TqEtcetera::GetMemoryClass();
    // The packed version compares as a plain number: ES 3.1 is 0x30001 and passes, ES 2.0 is
    // 0x20000 and does not.
    record.deviceType = TqEtcetera::GetGLVersion() >= GLES3_VERSION ? OpenGLES3 : OpenGLES2;
    record.GPUName = facts.graphicsDeviceName;
    // The larger of the two reports counts: 4 and 8 give 8, which reaches the Ultra threshold.
    record.RenderTargetCount = std::max(facts.supportedRenderTargetCount, TqEtcetera::GetRenderTargetCount());
    record.ShaderLevel = facts.graphicsShaderLevel;
    const eDeviceClass result = GetDeviceClass(record);
    engine::Log::Info(record.ToString() + "\nClass=>" +
                      engine::EnumOf<eDeviceClass>().NameOf(static_cast<int>(result)));
    return result;
}

// Memory is tested first, then render targets, then the graphics API, and the first two can settle
// the grade at once. For example, on a device that is not large, memory class 128 with OpenGL ES 2
// and 1 render target starts as Medium; two cores and a GPU name without PowerVR lower it to Slow,
// while four cores keep it at Medium.
eDeviceClass TqDeviceAndroidDefinition::GetDeviceClass(const TqDeviceAndroid& aDevice) const
{
    // In the editor the record is ignored and the grade is Ultra.
    if (engine::Application::IsEditor())
    {
        return eDeviceClass::AndroidUltraDevice;
    }
    const bool large = TqEtcetera::isLargeDevice();
    // Comes before the render target test, so memory class 48 is slow even with 8 targets.
    // Returning here also keeps Slow out of OneStepLower, which has no lower grade to give.
    if (aDevice.memClass < SLOW_MEMORY_CLASS)
    {
        return WithLarge(eDeviceClass::AndroidSlowDevice, large);
    }
    // Ultra depends on neither the size nor the core count.
    if (aDevice.RenderTargetCount >= ULTRA_RENDER_TARGETS)
    {
        return eDeviceClass::AndroidUltraDevice;
    }
    // An API value other than OpenGLES2 keeps this starting grade, whatever the memory class above
    // the slow limit.
    eDeviceClass base = eDeviceClass::AndroidFastDevice;
    if (aDevice.deviceType == OpenGLES2)
    {
        base = aDevice.memClass > MEDIUM_HIGH_MEMORY_CLASS ? eDeviceClass::AndroidMediumHighDevice
                                                           : eDeviceClass::AndroidMediumDevice;
    }
    base = WithLarge(base, large);
    const TqEtcetera::DeviceFacts& facts = TqEtcetera::Facts();
    // Either condition alone keeps the grade, so a PowerVR GPU is not lowered even with one or two
    // cores.
    if (facts.processorCount > MAX_CORES_TO_LOWER || IsGPUWhiteListed(facts.graphicsDeviceName))
    {
        return base;
    }
    return OneStepLower(base);
}

bool TqDeviceAndroidDefinition::IsGPUWhiteListed(const std::string& aGPUName)
{
    return std::any_of(c_gpuWhiteList.begin(), c_gpuWhiteList.end(),
                       [&aGPUName](const std::string& aEntry) { return aGPUName.find(aEntry) != std::string::npos; });
}

// Fast -> MediumHigh -> Medium -> Slow, each keeping its large variant (two values apart).
eDeviceClass TqDeviceAndroidDefinition::OneStepLower(eDeviceClass aClass)
{
    constexpr int CLASS_STEP = 2;
    return static_cast<eDeviceClass>(static_cast<int>(aClass) - CLASS_STEP);
}

const engine::ClassInfo& TqDeviceDatabase::StaticClass()
{
    // The list lives inside deviceAndroidDefinition, not in the asset itself, so it is reflected
    // through a getter that copies it and a setter that replaces it whole.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDeviceDatabase, engine::Asset>("TqPlugin.TqDeviceDatabase")
            .Property("androidDevices", &TqDeviceDatabase::AndroidDevices, &TqDeviceDatabase::SetAndroidDevices)
            .Build();
    return info;
}

TqDeviceDatabase* TqDeviceDatabase::Instance()
{
    if (TqDeviceDatabase* loaded = Loaded().Get())
    {
        return loaded;
    }
    if (engine::Resources::Exists(RESOURCE_NAME))
    {
        Loaded() = engine::Resources::Load<TqDeviceDatabase>(RESOURCE_NAME);
    }
    // Covers a missing resource as well as a load that gave no TqDeviceDatabase.
    if (!Loaded())
    {
        // The defaults are the whole database; the resources own it like a loaded one.
        auto made = std::make_unique<TqDeviceDatabase>();
        // Taken before the move below, which leaves made empty.
        Loaded() = made.get();
        engine::Resources::Register(RESOURCE_NAME, std::move(made));
    }
    return Loaded().Get();
}

} // namespace TqPlugin
