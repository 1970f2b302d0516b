/*
 * Looks up a rules-object template by its scene object's name in the settings asset, and registers
 * that asset's one field for reflection.
 */
#include "framework_later/TqGameDatabase.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include "framework_later/TqGame.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqGameDatabase);

const engine::ClassInfo& TqGameDatabase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameDatabase, TqBaseSerializedMembers<TqGameDatabase>>("TqGameplay.TqGameDatabase")
            .FullNameOnly()
            .Field("GameModeTemplates", &TqGameDatabase::GameModeTemplates)
            .Build();
    return info;
}

TqGame* TqGameDatabase::GetGameModeTemplateByName(std::string_view aName)
{
    // Without an asset the answer is none, the same as for an unknown name.
    const TqGameDatabase* database = Instance();
    if (database == nullptr)
    {
        return nullptr;
    }
    for (const engine::Ref<TqGame>& entry : database->GameModeTemplates)
    {
        TqGame* gameTemplate = entry.Get();
        // Unset entries are skipped before their name is read. The pointer handed out is the
        // template itself, not a copy, so a change made through it changes the template.
        if (gameTemplate && gameTemplate->GetSceneObject().GetName() == aName)
        {
            return gameTemplate;
        }
    }
    return nullptr;
}

} // namespace TqGameplay
