#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqBaseSerializedMembers.h"

#include <string_view>
#include <vector>

namespace TqGameplay
{

class TqGame;

// The settings asset of rules-object templates, loaded once from the resource
// "TqGameplay.TqGameDatabase".
class TqGameDatabase : public TqBaseSerializedMembers<TqGameDatabase>
{
    ENGINE_CLASS(TqGameDatabase)

public:
    // The first template whose scene object's name is aName (case-sensitive), or none.
    static TqGame* GetGameModeTemplateByName(std::string_view aName);

    std::vector<engine::Ref<TqGame>> GameModeTemplates;
};

} // namespace TqGameplay
