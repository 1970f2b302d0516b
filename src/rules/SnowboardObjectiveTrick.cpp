#include "rules/SnowboardObjectiveTrick.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveTrick);

const engine::ClassInfo& SnowboardObjectiveTrick::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveTrick, Tq_GameplayFramework::TqAchievement>("SnowboardObjectiveTrick")
            .Field("flipCount", &SnowboardObjectiveTrick::flipCount)
            .Field("spinCount", &SnowboardObjectiveTrick::spinCount)
            .Field("grabCount", &SnowboardObjectiveTrick::grabCount)
            .Field("isGrab", &SnowboardObjectiveTrick::isGrab)
            .Field("isSlide", &SnowboardObjectiveTrick::isSlide)
            .Field("isFlip", &SnowboardObjectiveTrick::isFlip)
            .Field("completionAmount", &SnowboardObjectiveTrick::completionAmount)
            .Build();
    return info;
}

void SnowboardObjectiveTrick::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveTrick::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveTrick::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
