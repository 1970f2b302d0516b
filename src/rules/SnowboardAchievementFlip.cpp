#include "rules/SnowboardAchievementFlip.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementFlip);

const engine::ClassInfo& SnowboardAchievementFlip::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementFlip, Tq_GameplayFramework::TqAchievement>("SnowboardAchievementFlip")
            .Field("gameCenterID", &SnowboardAchievementFlip::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementFlip::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementFlip::gameCircleID)
            .Field("flipCount", &SnowboardAchievementFlip::flipCount)
            .Build();
    return info;
}

void SnowboardAchievementFlip::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardAchievementFlip::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementFlip::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
