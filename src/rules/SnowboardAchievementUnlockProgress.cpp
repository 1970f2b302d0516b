#include "rules/SnowboardAchievementUnlockProgress.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementUnlockProgress);

const engine::ClassInfo& SnowboardAchievementUnlockProgress::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementUnlockProgress, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementUnlockProgress")
            .Field("gameCenterID", &SnowboardAchievementUnlockProgress::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementUnlockProgress::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementUnlockProgress::gameCircleID)
            .Field("progressType", &SnowboardAchievementUnlockProgress::progressType)
            .Field("cap", &SnowboardAchievementUnlockProgress::cap)
            .Build();
    return info;
}

void SnowboardAchievementUnlockProgress::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
}

bool SnowboardAchievementUnlockProgress::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementUnlockProgress::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
