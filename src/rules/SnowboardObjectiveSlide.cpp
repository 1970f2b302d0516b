#include "rules/SnowboardObjectiveSlide.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveSlide);

const engine::ClassInfo& SnowboardObjectiveSlide::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSlide, Tq_GameplayFramework::TqAchievement>("SnowboardObjectiveSlide")
            .Field("meters", &SnowboardObjectiveSlide::meters)
            .Field("localizedFeet", &SnowboardObjectiveSlide::localizedFeet)
            .Build();
    return info;
}

void SnowboardObjectiveSlide::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveSlide::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveSlide::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
