/*
 * Loads the asset that lists the rules-object templates and finds one of them by name. The lookup
 * goes through Instance, so the first one may trigger the load, and it returns null when the asset
 * cannot be loaded.
 */
#include "framework/TqGameDatabase.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqGame.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqGameDatabase);

const engine::ClassInfo& TqGameDatabase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameDatabase, engine::Asset>("Tq_GameplayFramework.TqGameDatabase")
            .Field("GameModeTemplates", &TqGameDatabase::GameModeTemplates)
            .Build();
    return info;
}

TqGameDatabase* TqGameDatabase::Instance()
{
    // Only a successful load fills the shared reference, so a failure is not remembered.
    if (!instance)
    {
        instance = engine::Resources::Load<TqGameDatabase>(RESOURCE_NAME);
    }
    return instance.Get();
}

TqGame* TqGameDatabase::GetGameModeTemplateByName(std::string_view aName)
{
    const TqGameDatabase* database = Instance();
    if (database == nullptr)
    {
        return nullptr;
    }
    for (const engine::Ref<TqGame>& entry : database->GameModeTemplates)
    {
        TqGame* candidate = entry.Get();
        // List entries can be empty and are skipped. The name compared is that of the template's
        // scene object, so renaming that object changes the key.
        if (candidate != nullptr && candidate->GetSceneObject().GetName() == aName)
        {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace Tq_GameplayFramework
