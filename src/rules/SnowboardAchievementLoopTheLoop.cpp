#include "rules/SnowboardAchievementLoopTheLoop.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementLoopTheLoop);

const engine::ClassInfo& SnowboardAchievementLoopTheLoop::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementLoopTheLoop, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementLoopTheLoop")
            .Field("gameCenterID", &SnowboardAchievementLoopTheLoop::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementLoopTheLoop::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementLoopTheLoop::gameCircleID)
            .Field("cap", &SnowboardAchievementLoopTheLoop::cap)
            .Build();
    return info;
}

void SnowboardAchievementLoopTheLoop::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardAchievementLoopTheLoop::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementLoopTheLoop::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
