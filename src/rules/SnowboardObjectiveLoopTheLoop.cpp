/*
 * Remembers the loop event in a flag and turns it into a recorded unlock. OnEnable and OnDisable
 * attach and detach the handler on the controller's static event. The handler sets the flag, lets
 * IsUnlocked test and record, and announces only a new unlock. The flag stays set, so a test that
 * fails for want of a world or main player can still pass on a later call.
 */
#include "rules/SnowboardObjectiveLoopTheLoop.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "framework/TqWorldInfo.h"
#include "rules/SnowboardLoopTheLoopController.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveLoopTheLoop);

const engine::ClassInfo& SnowboardObjectiveLoopTheLoop::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveLoopTheLoop, TqAchievement>("SnowboardObjectiveLoopTheLoop")
            .NonSerialized("didLoopTheLoop", &SnowboardObjectiveLoopTheLoop::didLoopTheLoop)
            .Build();
    return info;
}

void SnowboardObjectiveLoopTheLoop::OnEnable()
{
    TqAchievement::OnEnable();
    SnowboardLoopTheLoopController::OnLoopTheLoop.Add(this, &SnowboardObjectiveLoopTheLoop::OnLoopTheLoop);
}

void SnowboardObjectiveLoopTheLoop::OnDisable()
{
    TqAchievement::OnDisable();
    SnowboardLoopTheLoopController::OnLoopTheLoop.Remove(this, &SnowboardObjectiveLoopTheLoop::OnLoopTheLoop);
}

void SnowboardObjectiveLoopTheLoop::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile);
}

void SnowboardObjectiveLoopTheLoop::OnLoopTheLoop()
{
    // Must come before the IsUnlocked call below, which reads this flag.
    didLoopTheLoop = true;
    // Taken while the record is still untouched; after IsUnlocked a first unlock would look like
    // an old one.
    const bool wasHeld = SnowboardObjectiveBinding::IsRecorded(*this, binding.BoundProfile());
    if (IsUnlocked(binding.BoundProfile()) && !wasHeld)
    {
        binding.Announce(*this, OnObjectiveUnlocked);
    }
}

bool SnowboardObjectiveLoopTheLoop::IsUnlocked(TqPlayerProfile* aProfile)
{
    // An objective already on record answers true without a world, a main player or a new loop.
    if (SnowboardObjectiveBinding::IsRecorded(*this, aProfile))
    {
        return true;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (!world || !world->GetMainPlayer() || !(didLoopTheLoop))
    {
        return false;
    }
    SnowboardObjectiveBinding::Record(*this, aProfile);
    return true;
}

std::string SnowboardObjectiveLoopTheLoop::GetDescription(bool /*isPopupLocalization*/) const
{
    return engine::Localization::Instance().Get("objective_loop_the_loop");
}
