/*
 * Unlocks when the secret area flag is up and a grind has been seen. Two sources feed the test:
 * trick updates set isGrinding, while Update copies the controller's static flag. Of the two
 * handlers only Update calls IsUnlocked, so a grind by itself does not start the test.
 */
#include "rules/SnowboardObjectiveSecretAreaGrind.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "rules/SnowboardSecretAreaController.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveSecretAreaGrind);

const engine::ClassInfo& SnowboardObjectiveSecretAreaGrind::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSecretAreaGrind, TqAchievement>("SnowboardObjectiveSecretAreaGrind")
            .NonSerialized("secretAreaFound", &SnowboardObjectiveSecretAreaGrind::secretAreaFound)
            .NonSerialized("isGrinding", &SnowboardObjectiveSecretAreaGrind::isGrinding)
            .Build();
    return info;
}

void SnowboardObjectiveSecretAreaGrind::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile, &SnowboardScoringComponent::OnTrickUpdate,
                 [this](SnowboardScoringTrickRef aTrick) { OnTrickUpdate(std::move(aTrick)); });
}

void SnowboardObjectiveSecretAreaGrind::OnDisable()
{
    TqAchievement::OnDisable();
    binding.Unbind();
}

void SnowboardObjectiveSecretAreaGrind::OnTrickUpdate(SnowboardScoringTrickRef trick)
{
    // A null trick is ignored. There is no branch that sets the flag back to false, so the grind
    // may have ended before the area is found.
    if (trick && trick->IsGrinding())
    {
        isGrinding = true;
    }
}

void SnowboardObjectiveSecretAreaGrind::Update()
{
    TqAchievement::Update();
    // Copied afresh each time and not cleared in the controller, so secretAreaFound drops back to
    // false when the shared flag does.
    secretAreaFound = SnowboardSecretAreaController::SecretAreaFound;
    if (secretAreaFound)
    {
        IsUnlocked(binding.BoundProfile());
    }
}

bool SnowboardObjectiveSecretAreaGrind::IsUnlocked(TqPlayerProfile* aProfile)
{
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked, [this] { return secretAreaFound && isGrinding; });
}
