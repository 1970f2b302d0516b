#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqSpawnInfo.h"

#include <vector>

namespace Tq_GameplayFramework
{

// A marker in a track scene where a pawn may be placed. Enabled points form one
// process-wide list in the order of enabling; a point takes its roles from its scene
// object's name when enabled and hides its marker renderer in play.
class TqSpawnPoint : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqSpawnPoint)

public:
    void OnDisable() override;
    void OnEnable() override;
    // Position and rotation of the point; velocity along its forward direction.
    virtual TqSpawnInfo GetSpawnInfo() const;

    static std::vector<TqSpawnPoint*> GetAllSpawnpoints();
    static std::vector<TqSpawnPoint*> GetAllInitialSpawnpoints();
    // The origin with the identity rotation and no velocity.
    static TqSpawnInfo DefaultSpawn();

    bool IsInitialSpawn() const { return isInitialSpawn; }
    void SetIsInitialSpawn(bool aValue) { isInitialSpawn = aValue; }
    bool IsMultiplayerSpawn1() const { return isMultiplayerSpawn1; }
    bool IsMultiplayerSpawn2() const { return isMultiplayerSpawn2; }
    bool IsSinglePlayerSpawn() const { return isSinglePlayerSpawn; }

    float distanceOverride = 30.0f;

protected:
    bool isInitialSpawn = false;
    bool isMultiplayerSpawn1 = false;
    bool isMultiplayerSpawn2 = false;
    bool isSinglePlayerSpawn = false;
    float forwardVelocity = 0.0f;

private:
    static std::vector<engine::Ref<TqSpawnPoint>>& AllPoints();
    void TakeRolesFromName();
    void HideMarker();
};

} // namespace Tq_GameplayFramework
