#include "rules/SnowboardObjectiveNoOutOfBounds.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveNoOutOfBounds);

const engine::ClassInfo& SnowboardObjectiveNoOutOfBounds::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveNoOutOfBounds, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveNoOutOfBounds")
            .Build();
    return info;
}

void SnowboardObjectiveNoOutOfBounds::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveNoOutOfBounds::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveNoOutOfBounds::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
