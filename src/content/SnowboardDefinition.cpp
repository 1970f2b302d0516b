/*
 * Supplies the definition records' class info and a route from the world through its main player
 * to the saved profile.
 */
#include "content/SnowboardDefinition.h"

#include "engine/reflection/ClassBuilder.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"

const engine::ClassInfo& SnowboardDefinition::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SnowboardDefinition>("SnowboardDefinition").Build();
    return info;
}

SnowboardPlayerProfile* SnowboardDefinition::MainPlayerProfile()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    // The cast also gives null for a saved profile of another type, so callers must test the
    // result.
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}
