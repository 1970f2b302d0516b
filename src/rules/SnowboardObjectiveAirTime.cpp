/*
 * Unlocks an objective when a single trick's air time or longest grab exceeds the limit. The
 * binding delivers each consumed trick to OnPointsAdded, which stores its times and runs
 * IsUnlocked; that hands Test to the binding's shared unlock step.
 */
#include "rules/SnowboardObjectiveAirTime.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveAirTime);

const engine::ClassInfo& SnowboardObjectiveAirTime::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveAirTime, TqAchievement>("SnowboardObjectiveAirTime")
            .Field("airTime", &SnowboardObjectiveAirTime::airTime)
            .Field("objectiveType", &SnowboardObjectiveAirTime::objectiveType)
            .NonSerialized("currentAirTime", &SnowboardObjectiveAirTime::currentAirTime)
            .NonSerialized("longestGrabTime", &SnowboardObjectiveAirTime::longestGrabTime)
            .Build();
    return info;
}

void SnowboardObjectiveAirTime::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // The handler captures this, and the binding it is given to is a member of the same object.
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveAirTime::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveAirTime::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    // Times are replaced, not summed: tricks of 1.2 and 1.5 seconds leave 1.5. A null trick keeps
    // the previous times, and the check below still runs.
    if (trick)
    {
        currentAirTime = trick->GetAirTime();
        longestGrabTime = trick->GetLongestGrab();
    }
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveAirTime::Test() const
{
    // The comparison is strict: with airTime 2, a trick of exactly 2 seconds fails and one of 2.1
    // passes.
    switch (objectiveType)
    {
        case eObjectiveType::grab:
            return longestGrabTime > airTime;
        case eObjectiveType::air:
            return currentAirTime > airTime;
    }
    // Reached only when objectiveType holds a value outside the enum, which then never unlocks.
    return false;
}

bool SnowboardObjectiveAirTime::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] { return Test(); });
}

std::string SnowboardObjectiveAirTime::GetDescription(bool /*isPopupLocalization*/) const
{
    // Any type other than grab takes the air text; airTime fills the placeholder in both.
    const char* key = objectiveType == eObjectiveType::grab ? "objective_long_grab" : "objective_long_air";
    return engine::TextFormat::Format(engine::Localization::Instance().Get(key), airTime);
}
