#include "rules/SnowboardObjectiveNoBail.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveNoBail);

const engine::ClassInfo& SnowboardObjectiveNoBail::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveNoBail, Tq_GameplayFramework::TqAchievement>("SnowboardObjectiveNoBail")
            .Build();
    return info;
}

void SnowboardObjectiveNoBail::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveNoBail::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveNoBail::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
