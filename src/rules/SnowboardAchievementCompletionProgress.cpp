#include "rules/SnowboardAchievementCompletionProgress.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementCompletionProgress);

const engine::ClassInfo& SnowboardAchievementCompletionProgress::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementCompletionProgress, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementCompletionProgress")
            .Field("cap", &SnowboardAchievementCompletionProgress::cap)
            .Field("gameCenterID", &SnowboardAchievementCompletionProgress::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementCompletionProgress::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementCompletionProgress::gameCircleID)
            .Field("progressType", &SnowboardAchievementCompletionProgress::progressType)
            .Build();
    return info;
}

void SnowboardAchievementCompletionProgress::SetOwnerAfterInstantiation(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
}

bool SnowboardAchievementCompletionProgress::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementCompletionProgress::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
