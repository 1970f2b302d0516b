/*
 * Unlocks an achievement when one consumed trick has exactly the set number of flips in the set
 * direction. Taking an owner binds the object to the trick event for that profile; each trick
 * overwrites the current flip values, and the shared in-run unlock step then compares them with
 * the settings. The binding lasts until OnDisable.
 */
#include "rules/SnowboardAchievementFlip.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardAchievementReport.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementFlip);

const engine::ClassInfo& SnowboardAchievementFlip::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementFlip, TqAchievement>("SnowboardAchievementFlip")
            .Field("gameCenterID", &SnowboardAchievementFlip::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementFlip::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementFlip::gameCircleID)
            .Field("flipCount", &SnowboardAchievementFlip::flipCount)
            .Field("flipDirection", &SnowboardAchievementFlip::flipDirection)
            .NonSerialized("currentFlipCount", &SnowboardAchievementFlip::currentFlipCount)
            .NonSerialized("currentFlipDirection", &SnowboardAchievementFlip::currentFlipDirection)
            .Build();
    return info;
}

void SnowboardAchievementFlip::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    // The handler keeps a raw this, so the binding must not outlive the object; OnDisable drops
    // it.
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardAchievementFlip::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

bool SnowboardAchievementFlip::IsUnlocked(TqPlayerProfile* aProfile)
{
    // Asking can unlock: the test goes in as a callable, run only while the profile has no record
    // of the achievement.
    return SnowboardAchievementReport::UnlockInRunOrRecorded(
        *this, aProfile, [this] { return Test(); }, OnAchievementUnlocked, Tag(), googlePlayID);
}

void SnowboardAchievementFlip::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    // A null trick leaves the last flip values in place, and the check below still runs on them.
    if (trick)
    {
        currentFlipCount = trick->FlipCount();
        currentFlipDirection = trick->FlipDirection();
    }
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardAchievementFlip::Test() const
{
    // An exact match, not a minimum: with flipCount 2, a trick of 3 flips fails, and so do 2 flips
    // in another direction.
    return currentFlipCount == flipCount && currentFlipDirection == flipDirection;
}

std::string SnowboardAchievementFlip::Tag() const
{
    return "Flip_" + std::to_string(flipCount) + "_" + std::string(engine::EnumName(flipDirection));
}
