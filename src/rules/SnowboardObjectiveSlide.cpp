/*
 * Measures the grind of each consumed trick and unlocks when a single one reaches the set length.
 * OnPointsAdded replaces currentMeters and calls IsUnlocked, so lengths from separate tricks are
 * never added together. Without an achievement controller IsUnlocked only consults the record;
 * with one it passes the comparison to the binding. GetDescription picks feet or meters for
 * display, while the test stays in meters.
 */
#include "rules/SnowboardObjectiveSlide.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardAchievementController.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveSlide);

const engine::ClassInfo& SnowboardObjectiveSlide::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSlide, TqAchievement>("SnowboardObjectiveSlide")
            .Field("meters", &SnowboardObjectiveSlide::meters)
            .Field("localizedFeet", &SnowboardObjectiveSlide::localizedFeet)
            .NonSerialized("currentMeters", &SnowboardObjectiveSlide::currentMeters)
            .Build();
    return info;
}

void SnowboardObjectiveSlide::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickConsumed,
                 [this](SnowboardScoringTrickRef aTrick) { OnPointsAdded(std::move(aTrick)); });
}

void SnowboardObjectiveSlide::OnDisable()
{
    TqAchievement::OnDisable();
    // Ends the binding made in SetOwnerAfterInstantiation, whose handler captures this object.
    binding.Unbind();
}

namespace
{
// A grind's distance counts both feet.
constexpr float GRIND_DISTANCE_FACTOR = 0.5f;
} // namespace

void SnowboardObjectiveSlide::OnPointsAdded(SnowboardScoringTrickRef trick)
{
    // A GrindDistance of 50 becomes 25, which just meets a target of 25 meters. A null trick gives
    // 0, so the previous length is not tested again.
    currentMeters = trick ? trick->GrindDistance() * GRIND_DISTANCE_FACTOR : 0.0f;
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveSlide::IsUnlocked(TqPlayerProfile* aProfile)
{
    if (!SnowboardAchievementController::instance.Get())
    {
        // The menus count objectives outside a run: there the profile's record answers.
        engine::Log::Info("Must be playing from level!", this);
        return SnowboardObjectiveBinding::IsRecorded(*this, aProfile);
    }
    return binding.UnlockStep(
        *this, aProfile, OnObjectiveUnlocked, [this] { return currentMeters >= static_cast<float>(meters); }, false);
}

std::string SnowboardObjectiveSlide::GetDescription(bool /*isPopupLocalization*/) const
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // Each link may be missing: with no world, no main player or a profile of another type, the
    // metric text is used.
    const auto* profile = main ? dynamic_cast<const SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    const bool imperial = profile && profile->GetUnitType() == eUnitType::Imperial;
    // One flag picks both the key and the number, so the unit and the value stay paired. The feet
    // are a setting of their own and not converted from meters, so a change to one target needs a
    // change to the other.
    return engine::TextFormat::Format(
        engine::Localization::Instance().Get(imperial ? "objective_long_slide_feet" : "objective_long_slide_meters"),
        imperial ? localizedFeet : meters);
}
