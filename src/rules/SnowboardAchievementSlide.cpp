#include "rules/SnowboardAchievementSlide.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementSlide);

const engine::ClassInfo& SnowboardAchievementSlide::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementSlide, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementSlide")
            .Field("gameCenterID", &SnowboardAchievementSlide::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementSlide::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementSlide::gameCircleID)
            .Field("meters", &SnowboardAchievementSlide::meters)
            .Build();
    return info;
}

void SnowboardAchievementSlide::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardAchievementSlide::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementSlide::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
