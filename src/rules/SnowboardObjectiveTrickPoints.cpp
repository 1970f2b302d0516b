/*
 * Tests the points of each consumed trick against a threshold, and can ask for several such tricks
 * in a row. OnPointsAdded stores the points and calls IsUnlocked, which passes Test to the
 * binding; Test keeps the streak in currentConsecutiveTimes. GetDescription builds the matching
 * text from the same two goal fields.
 */
#include "rules/SnowboardObjectiveTrickPoints.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "ui/Utils.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveTrickPoints);

const engine::ClassInfo& SnowboardObjectiveTrickPoints::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveTrickPoints, TqAchievement>("SnowboardObjectiveTrickPoints")
            .Field("trickPoints", &SnowboardObjectiveTrickPoints::trickPoints)
            .Field("consecutiveTimes", &SnowboardObjectiveTrickPoints::consecutiveTimes)
            .NonSerialized("currentTrickPoints", &SnowboardObjectiveTrickPoints::currentTrickPoints)
            .NonSerialized("currentConsecutiveTimes", &SnowboardObjectiveTrickPoints::currentConsecutiveTimes)
            .Build();
    return info;
}

void SnowboardObjectiveTrickPoints::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveTrickPoints::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveTrickPoints::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    // A null trick counts as 0 points, which ends the streak whenever trickPoints is above 0.
    currentTrickPoints = trick ? trick->GetPoints() : 0;
    IsUnlocked(binding.BoundProfile());
}

void SnowboardObjectiveTrickPoints::OnTrickCompleted()
{
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveTrickPoints::Test()
{
    // Reaching the threshold exactly is enough. With trickPoints 5000 and consecutiveTimes 3,
    // tricks of 6000, 7000, 4000 and 5000 points move the streak to 1, 2, 0 and 1, so two more are
    // needed.
    if (currentTrickPoints < trickPoints)
    {
        currentConsecutiveTimes = 0;
        return false;
    }
    ++currentConsecutiveTimes;
    // A negative consecutiveTimes matches neither case, so it can never be met.
    return consecutiveTimes == 0 || (consecutiveTimes > 0 && currentConsecutiveTimes >= consecutiveTimes);
}

bool SnowboardObjectiveTrickPoints::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] { return Test(); });
}

std::string SnowboardObjectiveTrickPoints::GetDescription(bool isPopupLocalization) const
{
    engine::Localization& texts = engine::Localization::Instance();
    const std::string points = Utils::FormatN0(trickPoints);
    // A streak goal has one text for both uses, with the count as first argument and the points as
    // second; the localization keys are not read.
    if (consecutiveTimes > 0)
    {
        return engine::TextFormat::Format(texts.Get("objective_consecutive_tricks"), consecutiveTimes, points);
    }
    std::string key = isPopupLocalization ? localizationKeyPopup : localizationKey;
    if (!isPopupLocalization && key.empty())
    {
        key = "objective_pts_trick";
    }
    return engine::TextFormat::Format(texts.Get(key), points);
}
