#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"

#include <string_view>
#include <vector>

namespace Tq_GameplayFramework
{

class TqGame;

// The data asset "TqGameDatabase": the rules-object templates, in the order the asset
// lists them. Loaded on first use and shared; a failed load is tried again next time.
class TqGameDatabase : public engine::Asset
{
public:
    static const engine::ClassInfo& StaticClass();
    const engine::ClassInfo& GetClass() const override { return StaticClass(); }

    static constexpr std::string_view RESOURCE_NAME = "TqGameDatabase";

    // The loaded asset, or none when it cannot be loaded.
    static TqGameDatabase* Instance();
    // The first template whose scene object's name equals aName exactly; none otherwise.
    static TqGame* GetGameModeTemplateByName(std::string_view aName);

    std::vector<engine::Ref<TqGame>> GameModeTemplates;

private:
    static inline engine::Ref<TqGameDatabase> instance;
};

} // namespace Tq_GameplayFramework
