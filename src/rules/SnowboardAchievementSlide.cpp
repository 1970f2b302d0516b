/*
 * Unlocks an achievement when a single trick's grind is long enough. Taking an owner binds the
 * object to the trick event for that profile; each trick replaces the current length, and the
 * shared in-run step tests it against the target. Lengths from separate tricks are not added up.
 * The description shows the target in the units of the main player's profile when there is one.
 */
#include "rules/SnowboardAchievementSlide.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardAchievementReport.h"
#include "ui/Utils.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementSlide);

const engine::ClassInfo& SnowboardAchievementSlide::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementSlide, TqAchievement>("SnowboardAchievementSlide")
            .Field("gameCenterID", &SnowboardAchievementSlide::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementSlide::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementSlide::gameCircleID)
            .Field("meters", &SnowboardAchievementSlide::meters)
            .NonSerialized("currentMeters", &SnowboardAchievementSlide::currentMeters)
            .Build();
    return info;
}

void SnowboardAchievementSlide::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    // The lambda refers to this object directly, so the binding has to end with it; OnDisable
    // unbinds.
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardAchievementSlide::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

bool SnowboardAchievementSlide::IsUnlocked(TqPlayerProfile* aProfile)
{
    // The lambda reads the current length at the moment of the call, so OnPointsAdded must store
    // it before asking.
    return SnowboardAchievementReport::UnlockInRunOrRecorded(
        *this, aProfile, [this] { return Test(); }, OnAchievementUnlocked, Tag(), googlePlayID);
}

namespace
{
// A grind's distance counts both feet.
constexpr float GRIND_DISTANCE_FACTOR = 0.5f;
} // namespace

void SnowboardAchievementSlide::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    // A null trick sets the length to zero, so an earlier grind is not tested again. A
    // GrindDistance of 30 is stored as 15 metres.
    currentMeters = trick ? trick->GrindDistance() * GRIND_DISTANCE_FACTOR : 0.0f;
    // The answer is not used; the call is made because a passing test unlocks the achievement.
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardAchievementSlide::Test() const
{
    // The target itself passes: with meters at 15, a stored length of 15 unlocks and 14.95 does
    // not.
    return currentMeters >= static_cast<float>(meters);
}

std::string SnowboardAchievementSlide::Tag() const
{
    return "MetersSliding_" + std::to_string(meters);
}

std::string SnowboardAchievementSlide::GetDescription(bool isPopupLocalization) const
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // Units come from the main player's saved profile rather than the stored owner, so the text
    // can be built before an owner is set.
    const auto* units = main ? dynamic_cast<const SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    // With no profile the number stands alone, with no unit added here.
    const std::string length =
        units ? SnowboardConst::GetMeasurementValue(static_cast<float>(meters), eMeasurementType::MetersOrFeet, *units,
                                                    "N0", true, true)
              : Utils::FormatN0(meters);
    return engine::TextFormat::Format(TqAchievement::GetDescription(isPopupLocalization), length);
}
