#include "framework_later/TqSpawnPoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "foundation/TqEventBroadcast.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqSpawnPoint);

const engine::ClassInfo& TqSpawnPoint::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSpawnPoint, TqFrameworkBehaviour>("TqGameplay.TqSpawnPoint")
            .FullNameOnly()
            .SerializeField("isInitialSpawn", &TqSpawnPoint::isInitialSpawn)
            .SerializeField("isMultiplayerSpawn1", &TqSpawnPoint::isMultiplayerSpawn1)
            .SerializeField("isMultiplayerSpawn2", &TqSpawnPoint::isMultiplayerSpawn2)
            .SerializeField("isSinglePlayerSpawn", &TqSpawnPoint::isSinglePlayerSpawn)
            .Field("distanceOverride", &TqSpawnPoint::distanceOverride)
            .SerializeField("forwardVelocity", &TqSpawnPoint::forwardVelocity)
            .Build();
    return info;
}

void TqSpawnPoint::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    TakeRolesFromName();
    TqPattern::AddToRegistry(allPoints, this);
    if (engine::Renderer* marker = GetSceneObject().GetComponent<engine::Renderer>())
    {
        marker->SetEnabled(false);
    }
}

void TqSpawnPoint::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    TqPattern::RemoveFromRegistry(allPoints, this);
}

// Case-sensitive marks; they only ever set roles, so a role set in the scene stays.
void TqSpawnPoint::TakeRolesFromName()
{
    const std::string& name = GetSceneObject().GetName();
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

TqSpawnInfo TqSpawnPoint::GetSpawnInfo() const
{
    const engine::Transform& transform = GetTransform();
    return TqSpawnInfo(transform.GetPosition(), transform.GetRotation(), transform.Forward() * forwardVelocity);
}

std::vector<TqSpawnPoint*> TqSpawnPoint::GetAllSpawnpoints()
{
    std::vector<TqSpawnPoint*> points;
    for (const engine::Ref<TqSpawnPoint>& entry : allPoints)
    {
        if (TqSpawnPoint* point = entry.Get())
        {
            points.push_back(point);
        }
    }
    return points;
}

std::vector<TqSpawnPoint*> TqSpawnPoint::GetAllInitialSpawnpoints()
{
    std::vector<TqSpawnPoint*> points = GetAllSpawnpoints();
    std::erase_if(points, [](const TqSpawnPoint* aPoint) { return !aPoint->isInitialSpawn; });
    return points;
}

TqSpawnInfo TqSpawnPoint::DefaultSpawn()
{
    return TqSpawnInfo(engine::Vector3(), engine::Quaternion::Identity(), engine::Vector3());
}

} // namespace TqGameplay
