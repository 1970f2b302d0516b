#include "rules/SnowboardObjectiveSecretArea.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveSecretArea);

const engine::ClassInfo& SnowboardObjectiveSecretArea::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSecretArea, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveSecretArea")
            .Field("numberOfAreas", &SnowboardObjectiveSecretArea::numberOfAreas)
            .Build();
    return info;
}

void SnowboardObjectiveSecretArea::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveSecretArea::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveSecretArea::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
