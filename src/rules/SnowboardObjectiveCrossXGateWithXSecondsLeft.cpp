/*
 * Unlocks an objective when the chosen time gate is crossed with enough time left. A static gate
 * event feeds the handler, which stores the gate and the seconds and then runs the binding's
 * unlock step. The subscription is managed here with its own token and flag, because the binding
 * follows only scoring events.
 */
#include "rules/SnowboardObjectiveCrossXGateWithXSecondsLeft.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "rules/BoardercrossCourseElements.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveCrossXGateWithXSecondsLeft);

const engine::ClassInfo& SnowboardObjectiveCrossXGateWithXSecondsLeft::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveCrossXGateWithXSecondsLeft, TqAchievement>(
            "SnowboardObjectiveCrossXGateWithXSecondsLeft")
            .Field("GateNumber", &SnowboardObjectiveCrossXGateWithXSecondsLeft::GateNumber)
            .Field("TimeLeft", &SnowboardObjectiveCrossXGateWithXSecondsLeft::TimeLeft)
            .NonSerialized("currentGateCrossed", &SnowboardObjectiveCrossXGateWithXSecondsLeft::currentGateCrossed)
            .NonSerialized("currentTimeLeft", &SnowboardObjectiveCrossXGateWithXSecondsLeft::currentTimeLeft)
            .Build();
    return info;
}

void SnowboardObjectiveCrossXGateWithXSecondsLeft::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // No trick event is passed, so this only stores the profile and finds its controller.
    binding.Bind(*this, aProfile);
    // Without this guard a second call would subscribe twice and overwrite the first token,
    // leaving that subscription impossible to remove.
    if (!listensToGates)
    {
        // The event is static and the lambda captures this, so OnDisable has to remove it.
        gateToken = BoardercrossTimegateController::OnGateCrossed.Add(
            [this](int aGate, double aSeconds) { BoardercrossTimegateController_OnGateCrossed(aGate, aSeconds); },
            this);
        listensToGates = true;
    }
}

void SnowboardObjectiveCrossXGateWithXSecondsLeft::OnDisable()
{
    TqAchievement::OnDisable();
    if (listensToGates)
    {
        BoardercrossTimegateController::OnGateCrossed.Remove(gateToken);
        // Cleared so that a later SetOwnerAfterInstantiation can subscribe again.
        listensToGates = false;
    }
}

void SnowboardObjectiveCrossXGateWithXSecondsLeft::BoardercrossTimegateController_OnGateCrossed(int aGateNumber,
                                                                                                double aSecondsLeft)
{
    // Both values must be stored before IsUnlocked, whose test reads them.
    currentGateCrossed = aGateNumber;
    currentTimeLeft = aSecondsLeft;
    IsUnlocked(binding.BoundProfile());
}

void SnowboardObjectiveCrossXGateWithXSecondsLeft::OnTrickCompleted()
{
    // Tests the last stored gate again; a completed trick changes neither value.
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveCrossXGateWithXSecondsLeft::IsUnlocked(TqPlayerProfile* aProfile)
{
    // The gate must match exactly, while the time may be equal: for gate 3 with 10 seconds,
    // crossing gate 3 at 10.0 passes, and gate 4 at 20 does not.
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked,
                              [this] { return currentGateCrossed == GateNumber && currentTimeLeft >= TimeLeft; });
}

std::string SnowboardObjectiveCrossXGateWithXSecondsLeft::GetDescription(bool isPopupLocalization) const
{
    const std::string& key = isPopupLocalization ? localizationKeyPopup : localizationKey;
    // Both keys receive the gate number first and the seconds second, so either text must expect
    // that order.
    return engine::TextFormat::Format(engine::Localization::Instance().Get(key), GateNumber, TimeLeft);
}
