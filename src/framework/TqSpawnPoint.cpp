#include "framework/TqSpawnPoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string_view>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqSpawnPoint);

namespace
{
// Role markers in a spawn point's object name, matched case-sensitively.
constexpr std::string_view SINGLE_PLAYER_MARK = "start";
constexpr std::string_view MULTIPLAYER_MARK = "mp";
constexpr std::string_view MULTIPLAYER_1_MARK = "mp1";
constexpr std::string_view MULTIPLAYER_2_MARK = "mp2";

bool Contains(std::string_view aText, std::string_view aPart)
{
    return aText.find(aPart) != std::string_view::npos;
}
} // namespace

const engine::ClassInfo& TqSpawnPoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSpawnPoint, TqFrameworkBehaviour>("Tq_GameplayFramework.TqSpawnPoint")
            .SerializeField("isInitialSpawn", &TqSpawnPoint::isInitialSpawn, engine::Visibility::Protected)
            .SerializeField("isMultiplayerSpawn1", &TqSpawnPoint::isMultiplayerSpawn1, engine::Visibility::Protected)
            .SerializeField("isMultiplayerSpawn2", &TqSpawnPoint::isMultiplayerSpawn2, engine::Visibility::Protected)
            .SerializeField("isSinglePlayerSpawn", &TqSpawnPoint::isSinglePlayerSpawn, engine::Visibility::Protected)
            .Field("distanceOverride", &TqSpawnPoint::distanceOverride)
            .SerializeField("forwardVelocity", &TqSpawnPoint::forwardVelocity, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqSpawnPoint::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    std::vector<engine::Ref<TqSpawnPoint>>& points = AllPoints();
    const auto found = std::find(points.begin(), points.end(), this);
    if (found != points.end())
    {
        points.erase(found);
    }
}

void TqSpawnPoint::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    TakeRolesFromName();
    AllPoints().emplace_back(this);
    HideMarker();
}

TqSpawnInfo TqSpawnPoint::GetSpawnInfo() const
{
    const engine::Transform& transform = GetTransform();
    return TqSpawnInfo(transform.GetPosition(), transform.GetRotation(), transform.Forward() * forwardVelocity);
}

std::vector<TqSpawnPoint*> TqSpawnPoint::GetAllSpawnpoints()
{
    std::vector<TqSpawnPoint*> alive;
    for (const engine::Ref<TqSpawnPoint>& point : AllPoints())
    {
        if (TqSpawnPoint* live = point.Get())
        {
            alive.push_back(live);
        }
    }
    return alive;
}

std::vector<TqSpawnPoint*> TqSpawnPoint::GetAllInitialSpawnpoints()
{
    std::vector<TqSpawnPoint*> initial = GetAllSpawnpoints();
    std::erase_if(initial, [](const TqSpawnPoint* aPoint) { return !aPoint->IsInitialSpawn(); });
    return initial;
}

TqSpawnInfo TqSpawnPoint::DefaultSpawn()
{
    return TqSpawnInfo(engine::Vector3::Zero(), engine::Quaternion::Identity(), engine::Vector3::Zero());
}

std::vector<engine::Ref<TqSpawnPoint>>& TqSpawnPoint::AllPoints()
{
    static std::vector<engine::Ref<TqSpawnPoint>> allPoints;
    return allPoints;
}

// Names only ever add roles; a role set in the editor stays.
void TqSpawnPoint::TakeRolesFromName()
{
    const std::string_view name = GetSceneObject().GetName();
    if (Contains(name, SINGLE_PLAYER_MARK) && !Contains(name, MULTIPLAYER_MARK))
    {
        isSinglePlayerSpawn = true;
    }
    if (Contains(name, MULTIPLAYER_1_MARK))
    {
        isMultiplayerSpawn1 = true;
    }
    if (Contains(name, MULTIPLAYER_2_MARK))
    {
        isMultiplayerSpawn2 = true;
    }
}

void TqSpawnPoint::HideMarker()
{
    if (engine::Renderer* marker = GetComponent<engine::Renderer>())
    {
        marker->SetEnabled(false);
    }
}

} // namespace Tq_GameplayFramework
