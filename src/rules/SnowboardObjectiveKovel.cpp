#include "rules/SnowboardObjectiveKovel.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveKovel);

const engine::ClassInfo& SnowboardObjectiveKovel::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveKovel, Tq_GameplayFramework::TqAchievement>("SnowboardObjectiveKovel")
            .Field("levelKey", &SnowboardObjectiveKovel::levelKey)
            .Build();
    return info;
}

void SnowboardObjectiveKovel::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveKovel::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveKovel::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
