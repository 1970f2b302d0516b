#include "platform/TqDeviceDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"

#include "platform/TqEtcetera.h"

#include <algorithm>
#include <memory>

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqDeviceDatabase);

namespace
{

constexpr const char* RESOURCE_NAME = "TqDeviceDatabase";
constexpr int SLOW_MEMORY_CLASS = 96;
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
    TqDeviceAndroid record;
    record.memClass = TqEtcetera::GetMemoryClass();
    record.deviceType = TqEtcetera::GetGLVersion() >= GLES3_VERSION ? OpenGLES3 : OpenGLES2;
    record.GPUName = facts.graphicsDeviceName;
    record.RenderTargetCount = std::max(facts.supportedRenderTargetCount, TqEtcetera::GetRenderTargetCount());
    record.ShaderLevel = facts.graphicsShaderLevel;
    const eDeviceClass result = GetDeviceClass(record);
    engine::Log::Info(record.ToString() + "\nClass=>" +
                      engine::EnumOf<eDeviceClass>().NameOf(static_cast<int>(result)));
    return result;
}

eDeviceClass TqDeviceAndroidDefinition::GetDeviceClass(const TqDeviceAndroid& aDevice) const
{
    if (engine::Application::IsEditor())
    {
        return eDeviceClass::AndroidUltraDevice;
    }
    const bool large = TqEtcetera::isLargeDevice();
    if (aDevice.memClass < SLOW_MEMORY_CLASS)
    {
        return WithLarge(eDeviceClass::AndroidSlowDevice, large);
    }
    if (aDevice.RenderTargetCount >= ULTRA_RENDER_TARGETS)
    {
        return eDeviceClass::AndroidUltraDevice;
    }
    eDeviceClass base = eDeviceClass::AndroidFastDevice;
    if (aDevice.deviceType == OpenGLES2)
    {
        base = aDevice.memClass > MEDIUM_HIGH_MEMORY_CLASS ? eDeviceClass::AndroidMediumHighDevice
                                                           : eDeviceClass::AndroidMediumDevice;
    }
    base = WithLarge(base, large);
    const TqEtcetera::DeviceFacts& facts = TqEtcetera::Facts();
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
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDeviceDatabase, engine::Asset>("TqPlugin.TqDeviceDatabase").Build();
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
    if (!Loaded())
    {
        // The defaults are the whole database; the resources own it like a loaded one.
        auto made = std::make_unique<TqDeviceDatabase>();
        Loaded() = made.get();
        engine::Resources::Register(RESOURCE_NAME, std::move(made));
    }
    return Loaded().Get();
}

} // namespace TqPlugin
