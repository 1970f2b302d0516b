#include "rules/SnowboardObjectiveGrab.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveGrab);

const engine::ClassInfo& SnowboardObjectiveGrab::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveGrab, Tq_GameplayFramework::TqAchievement>("SnowboardObjectiveGrab")
            .Field("grabCap", &SnowboardObjectiveGrab::grabCap)
            .Field("completionAmount", &SnowboardObjectiveGrab::completionAmount)
            .Build();
    return info;
}

void SnowboardObjectiveGrab::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveGrab::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveGrab::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
