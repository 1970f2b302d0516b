/*
 * Holds five resource tags and a version tag as compile-time constants on a component that adds no
 * behaviour or per-instance state of its own.
 */
#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <array>

// The game's on-demand resource tags; nothing reads them.
class ODRManager : public engine::Component
{
    ENGINE_CLASS(ODRManager)

public:
    static constexpr std::array<const char*, 5> s_initAssetBundles = {"character-textures", "board-textures", "ui",
                                                                      "sounds", "music"};
    static constexpr const char* ODR_TAG_VERSION = "";
};
