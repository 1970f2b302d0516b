#include "rules/SnowboardObjectiveCrossXGateWithXSecondsLeft.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveCrossXGateWithXSecondsLeft);

const engine::ClassInfo& SnowboardObjectiveCrossXGateWithXSecondsLeft::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveCrossXGateWithXSecondsLeft, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveCrossXGateWithXSecondsLeft")
            .Field("GateNumber", &SnowboardObjectiveCrossXGateWithXSecondsLeft::GateNumber)
            .Field("TimeLeft", &SnowboardObjectiveCrossXGateWithXSecondsLeft::TimeLeft)
            .Build();
    return info;
}

void SnowboardObjectiveCrossXGateWithXSecondsLeft::SetOwnerAfterInstantiation(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
}

bool SnowboardObjectiveCrossXGateWithXSecondsLeft::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveCrossXGateWithXSecondsLeft::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
