#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace engine
{

// The platforms an engine build can run on, as scene data names them.
enum class RuntimePlatform : std::int32_t
{
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    tvOS = 31,
};
ENGINE_ENUM(RuntimePlatform, "RuntimePlatform", OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer,
            Android, LinuxPlayer, LinuxEditor, tvOS)

// This build runs headless on Linux.
constexpr RuntimePlatform CurrentRuntimePlatform()
{
    return RuntimePlatform::LinuxPlayer;
}

} // namespace engine
