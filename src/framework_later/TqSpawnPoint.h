#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqSpawnInfo.h"

#include <vector>

namespace TqGameplay
{

// A place in a track scene where a pawn can enter the run. The enabled points are listed
// in the order they were enabled; roles come from the scene and from the object's name.
class TqSpawnPoint : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqSpawnPoint)

public:
    void OnEnable() override;
    void OnDisable() override;

    // The point's position and rotation, moving along its forward at forwardVelocity.
    virtual TqSpawnInfo GetSpawnInfo() const;

    static std::vector<TqSpawnPoint*> GetAllSpawnpoints();
    static std::vector<TqSpawnPoint*> GetAllInitialSpawnpoints();
    // The origin, the identity rotation, no velocity.
    static TqSpawnInfo DefaultSpawn();

    bool IsInitialSpawn() const { return isInitialSpawn; }
    void SetIsInitialSpawn(bool aValue) { isInitialSpawn = aValue; }
    bool IsMultiplayerSpawn1() const { return isMultiplayerSpawn1; }
    void SetIsMultiplayerSpawn1(bool aValue) { isMultiplayerSpawn1 = aValue; }
    bool IsMultiplayerSpawn2() const { return isMultiplayerSpawn2; }
    void SetIsMultiplayerSpawn2(bool aValue) { isMultiplayerSpawn2 = aValue; }
    bool IsSinglePlayerSpawn() const { return isSinglePlayerSpawn; }
    void SetIsSinglePlayerSpawn(bool aValue) { isSinglePlayerSpawn = aValue; }

    float distanceOverride = 30.0f;

private:
    void TakeRolesFromName();

    static inline std::vector<engine::Ref<TqSpawnPoint>> allPoints;

    bool isInitialSpawn = false;
    bool isMultiplayerSpawn1 = false;
    bool isMultiplayerSpawn2 = false;
    bool isSinglePlayerSpawn = false;
    float forwardVelocity = 0.0f;
};

} // namespace TqGameplay
