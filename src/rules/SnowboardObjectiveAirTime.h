#pragma once

#include "engine/reflection/EnumInfo.h"

#include "framework/TqAchievement.h"

// A track objective on air or grab time in one trick. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveAirTime : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveAirTime)

public:
    enum class eObjectiveType
    {
        air = 0,
        grab = 1,
    };

    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    float airTime = 0.0f;
    eObjectiveType objectiveType = eObjectiveType::air;
};

ENGINE_ENUM(SnowboardObjectiveAirTime::eObjectiveType, "SnowboardObjectiveAirTime+eObjectiveType", air, grab)
