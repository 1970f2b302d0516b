#include "rules/SnowboardObjectiveLoopTheLoop.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveLoopTheLoop);

const engine::ClassInfo& SnowboardObjectiveLoopTheLoop::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveLoopTheLoop, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveLoopTheLoop")
            .Build();
    return info;
}

void SnowboardObjectiveLoopTheLoop::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveLoopTheLoop::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveLoopTheLoop::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
