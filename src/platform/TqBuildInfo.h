#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"

#include <string>
#include <string_view>

// The build information asset, loaded from the resource "BuildInfo" on first use.
class TqBuildInfo : public engine::Asset
{
public:
    static const engine::ClassInfo& StaticClass();
    const engine::ClassInfo& GetClass() const override { return StaticClass(); }

    static constexpr std::string_view RESOURCE_NAME = "BuildInfo";

    // None when the asset cannot be loaded; a later call tries again.
    static TqBuildInfo* GetInfo();

    std::string gameVersion;

private:
    static inline engine::Ref<TqBuildInfo> instance;
};
