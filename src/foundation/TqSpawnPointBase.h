#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "foundation/TqEventBroadcast.h"

#include <string>
#include <vector>

namespace TqPattern
{

// A place in a track scene where a pawn can enter the run, as both gameplay frameworks'
// spawn points share it. The enabled points of one framework are listed in the order they
// were enabled; roles come from the scene and from the object's name, and the marker's
// renderer is switched off in play. Base is the framework's behaviour, SpawnInfo its
// position, rotation and velocity record. A framework instantiates it once, in its spawn
// point's source.
template <class Derived, class Base, class SpawnInfo>
class TqSpawnPointBase : public Base
{
public:
    void OnEnable() override;
    void OnDisable() override;
    // The point's position and rotation, moving along its forward at forwardVelocity.
    virtual SpawnInfo GetSpawnInfo() const;

    static std::vector<Derived*> GetAllSpawnpoints();
    static std::vector<Derived*> GetAllInitialSpawnpoints();
    // The origin, the identity rotation, no velocity.
    static SpawnInfo DefaultSpawn();

    bool IsInitialSpawn() const { return isInitialSpawn; }
    void SetIsInitialSpawn(bool aValue) { isInitialSpawn = aValue; }
    bool IsMultiplayerSpawn1() const { return isMultiplayerSpawn1; }
    bool IsMultiplayerSpawn2() const { return isMultiplayerSpawn2; }
    bool IsSinglePlayerSpawn() const { return isSinglePlayerSpawn; }

    float distanceOverride = 30.0f;

protected:
    // The scene-set roles and forward speed, and distanceOverride.
    template <class Builder>
    static auto& DescribeSpawnFields(Builder&& aBuilder);

    bool isInitialSpawn = false;
    bool isMultiplayerSpawn1 = false;
    bool isMultiplayerSpawn2 = false;
    bool isSinglePlayerSpawn = false;
    float forwardVelocity = 0.0f;

private:
    void TakeRolesFromName();

    static inline std::vector<engine::Ref<Derived>> allPoints;
};

template <class Derived, class Base, class SpawnInfo>
template <class Builder>
auto& TqSpawnPointBase<Derived, Base, SpawnInfo>::DescribeSpawnFields(Builder&& aBuilder)
{
    constexpr engine::Visibility kept = engine::Visibility::Protected;
    return aBuilder.template SerializeField<bool>("isInitialSpawn", &Derived::isInitialSpawn, kept)
        .template SerializeField<bool>("isMultiplayerSpawn1", &Derived::isMultiplayerSpawn1, kept)
        .template SerializeField<bool>("isMultiplayerSpawn2", &Derived::isMultiplayerSpawn2, kept)
        .template SerializeField<bool>("isSinglePlayerSpawn", &Derived::isSinglePlayerSpawn, kept)
        .template Field<float>("distanceOverride", &Derived::distanceOverride)
        .template SerializeField<float>("forwardVelocity", &Derived::forwardVelocity, kept);
}

template <class Derived, class Base, class SpawnInfo>
void TqSpawnPointBase<Derived, Base, SpawnInfo>::OnEnable()
{
    Base::OnEnable();
    TakeRolesFromName();
    AddToRegistry(allPoints, static_cast<Derived*>(this));
    if (engine::Renderer* marker = this->GetSceneObject().template GetComponent<engine::Renderer>())
    {
        marker->SetEnabled(false);
    }
}

template <class Derived, class Base, class SpawnInfo>
void TqSpawnPointBase<Derived, Base, SpawnInfo>::OnDisable()
{
    Base::OnDisable();
    RemoveFromRegistry(allPoints, static_cast<const Derived*>(this));
}

template <class Derived, class Base, class SpawnInfo>
SpawnInfo TqSpawnPointBase<Derived, Base, SpawnInfo>::GetSpawnInfo() const
{
    const engine::Transform& transform = this->GetTransform();
    return SpawnInfo(transform.GetPosition(), transform.GetRotation(), transform.Forward() * forwardVelocity);
}

template <class Derived, class Base, class SpawnInfo>
std::vector<Derived*> TqSpawnPointBase<Derived, Base, SpawnInfo>::GetAllSpawnpoints()
{
    std::vector<Derived*> points;
    for (const engine::Ref<Derived>& entry : allPoints)
    {
        if (Derived* point = entry.Get())
        {
            points.push_back(point);
        }
    }
    return points;
}

template <class Derived, class Base, class SpawnInfo>
std::vector<Derived*> TqSpawnPointBase<Derived, Base, SpawnInfo>::GetAllInitialSpawnpoints()
{
    std::vector<Derived*> points = GetAllSpawnpoints();
    std::erase_if(points, [](const Derived* aPoint) { return !aPoint->IsInitialSpawn(); });
    return points;
}

template <class Derived, class Base, class SpawnInfo>
SpawnInfo TqSpawnPointBase<Derived, Base, SpawnInfo>::DefaultSpawn()
{
    return SpawnInfo(engine::Vector3(), engine::Quaternion::Identity(), engine::Vector3());
}

// Case-sensitive marks; they only ever set roles, so a role set in the scene stays.
template <class Derived, class Base, class SpawnInfo>
void TqSpawnPointBase<Derived, Base, SpawnInfo>::TakeRolesFromName()
{
    const std::string& name = this->GetSceneObject().GetName();
    const auto holds = [&name](const char* aMark) { return name.find(aMark) != std::string::npos; };
    if (holds("start") && !holds("mp"))
    {
        isSinglePlayerSpawn = true;
    }
    if (holds("mp1"))
    {
        isMultiplayerSpawn1 = true;
    }
    if (holds("mp2"))
    {
        isMultiplayerSpawn2 = true;
    }
}

} // namespace TqPattern
