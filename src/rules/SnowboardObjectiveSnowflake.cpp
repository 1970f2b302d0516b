/*
 * Counts snowflake pickups and unlocks at pickupAmount. The static pickup event, attached in
 * OnEnable and detached in OnDisable, leads to OnSnowflakePickedUp, which raises the count before
 * it asks IsUnlocked. IsUnlocked records a success but stays silent; the handler compares the
 * record from before the call and announces only a new unlock.
 */
#include "rules/SnowboardObjectiveSnowflake.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "framework/TqWorldInfo.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPlayerState.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveSnowflake);

const engine::ClassInfo& SnowboardObjectiveSnowflake::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSnowflake, TqAchievement>("SnowboardObjectiveSnowflake")
            .Field("pickupAmount", &SnowboardObjectiveSnowflake::pickupAmount)
            .NonSerialized("currentPickupAmount", &SnowboardObjectiveSnowflake::currentPickupAmount)
            .Build();
    return info;
}

void SnowboardObjectiveSnowflake::OnEnable()
{
    TqAchievement::OnEnable();
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Add(this, &SnowboardObjectiveSnowflake::OnSnowflakePickedUp);
}

void SnowboardObjectiveSnowflake::OnDisable()
{
    TqAchievement::OnDisable();
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Remove(this, &SnowboardObjectiveSnowflake::OnSnowflakePickedUp);
}

void SnowboardObjectiveSnowflake::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // Starts the count afresh for the new owner, so earlier pickups are not credited.
    currentPickupAmount = 0;
    binding.Bind(*this, aProfile);
}

void SnowboardObjectiveSnowflake::OnSnowflakePickedUp()
{
    ++currentPickupAmount;
    // The old answer has to be saved here, because the next call may write the record.
    const bool wasHeld = SnowboardObjectiveBinding::IsRecorded(*this, binding.BoundProfile());
    if (IsUnlocked(binding.BoundProfile()) && !wasHeld)
    {
        binding.Announce(*this, OnObjectiveUnlocked);
    }
}

bool SnowboardObjectiveSnowflake::IsUnlocked(TqPlayerProfile* aProfile)
{
    // Once recorded, the count no longer matters, so a reset count does not take the objective
    // away.
    if (SnowboardObjectiveBinding::IsRecorded(*this, aProfile))
    {
        return true;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // Needs a player state from the binding as well as the count. With pickupAmount 3, the second
    // pickup fails at 2 and the third passes. A failure records nothing and leaves the count
    // alone, so the next pickup tries again.
    if (!world || !world->GetMainPlayer() || !(binding.PlayerState() && currentPickupAmount >= pickupAmount))
    {
        return false;
    }
    SnowboardObjectiveBinding::Record(*this, aProfile);
    return true;
}

std::string SnowboardObjectiveSnowflake::GetDescription(bool /*isPopupLocalization*/) const
{
    // Shows the target amount and not the current count.
    return engine::TextFormat::Format(engine::Localization::Instance().Get("objective_collect_snowflakes"),
                                      pickupAmount);
}
