/*
 * Unlocks an achievement when one consumed trick scores enough points in an allowed game mode.
 * Taking an owner binds the object to the trick event for that profile; the handler filters by
 * mode, stores the points and asks for the unlock. Unlike a check that needs the achievement
 * controller, this one goes straight to the in-run step and relies on the binding having a player
 * state. OnDisable ends the binding.
 */
#include "rules/SnowboardAchievementTrickPoints.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardAchievementController.h"
#include "rules/SnowboardAchievementReport.h"
#include "rules/SnowboardGame.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementTrickPoints);

const engine::ClassInfo& SnowboardAchievementTrickPoints::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementTrickPoints, TqAchievement>("SnowboardAchievementTrickPoints")
            .Field("trickPoints", &SnowboardAchievementTrickPoints::trickPoints)
            .Field("gameCenterID", &SnowboardAchievementTrickPoints::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementTrickPoints::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementTrickPoints::gameCircleID)
            .Field("enabledGameModes", &SnowboardAchievementTrickPoints::enabledGameModes)
            .NonSerialized("currentTrickPoints", &SnowboardAchievementTrickPoints::currentTrickPoints)
            .Build();
    return info;
}

void SnowboardAchievementTrickPoints::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardAchievementTrickPoints::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

bool SnowboardAchievementTrickPoints::IsUnlocked(TqPlayerProfile* aProfile)
{
    auto* player = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    if (!player)
    {
        return false;
    }
    // The player state is part of the test, so without one nothing new unlocks, but an achievement
    // already in the record still answers true and is reported.
    return SnowboardAchievementReport::UnlockInRun(
        *this, *player, [this] { return binding.PlayerState() && Test(); }, OnAchievementUnlocked, Tag(), googlePlayID);
}

void SnowboardAchievementTrickPoints::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const auto* game = world ? dynamic_cast<const SnowboardGame*>(world->ActiveGame()) : nullptr;
    // The mode number is a bit position in enabledGameModes: mode 2 tests bit value 4, so a mask
    // of 5 allows modes 0 and 2. No running game gives -1, which must be rejected before the
    // shift, as shifting by a negative count is undefined.
    const int mode = game ? static_cast<int>(game->gameMode) : -1;
    if (mode < 0 || (enabledGameModes & (1 << mode)) == 0)
    {
        // Leaves before the points are stored, so a trick in a mode that is not enabled does not
        // replace the last value.
        return;
    }
    // A null trick counts as zero points, which clears the score of the trick before it.
    currentTrickPoints = trick ? trick->GetPoints() : 0;
    IsUnlocked(binding.BoundProfile());
}

void SnowboardAchievementTrickPoints::OnTrickCompleted()
{
    // Tests the points already stored; it neither reads a new trick nor looks at the game mode,
    // which was checked when the points were stored.
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardAchievementTrickPoints::Test() const
{
    // A minimum, not an exact match: with trickPoints at 5000, both 5000 and 7200 pass.
    return currentTrickPoints >= trickPoints;
}

std::string SnowboardAchievementTrickPoints::Tag() const
{
    return "TrickPoints_" + std::to_string(trickPoints);
}
