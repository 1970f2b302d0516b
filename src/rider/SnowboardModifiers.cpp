/*
 * Sizes the mesh's head by the player's big-head setting. The modifier, the content database and
 * the head object are checked in turn, and whichever fails first ends the call with the mesh
 * untouched.
 */
#include "rider/SnowboardModifiers.h"

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerInfo.h"
#include "foundation/TqUtils.h"

#include <string>

void SnowboardModifiers::SyncSnowboardPlayerInfo(const SnowboardPlayerInfo& snowboardPlayerInfo,
                                                 engine::SceneObject* snowboardMeshRoot)
{
    if (!snowboardPlayerInfo.IsModifierActive(eModifiers::BigHead))
    {
        return;
    }
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        engine::Log::Error("SnowboardModifiers: no content database; the big head is not applied");
        return;
    }
    if (engine::SceneObject* head = TqUtils::FindChildByName(snowboardMeshRoot, std::string(HEAD_OBJECT_NAME), false))
    {
        // The scale is assigned, not multiplied in, so a repeated call with the same content gives
        // the same size.
        head->GetTransform().SetLocalScale(engine::Vector3::One() * database->ModifierDefinition.BigHeadScale());
    }
}
