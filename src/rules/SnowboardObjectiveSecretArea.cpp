/*
 * Counts secret area finds by polling a static flag, and unlocks at numberOfAreas. An Update that
 * sees the flag raised adds one, lowers it and runs the test through IsUnlocked. The flag lives in
 * SnowboardSecretAreaController, so lowering it here changes what its other readers see.
 */
#include "rules/SnowboardObjectiveSecretArea.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "rules/SnowboardSecretAreaController.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveSecretArea);

const engine::ClassInfo& SnowboardObjectiveSecretArea::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSecretArea, TqAchievement>("SnowboardObjectiveSecretArea")
            .Field("numberOfAreas", &SnowboardObjectiveSecretArea::numberOfAreas)
            .NonSerialized("numberOfAreasFound", &SnowboardObjectiveSecretArea::numberOfAreasFound)
            .Build();
    return info;
}

void SnowboardObjectiveSecretArea::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile);
}

void SnowboardObjectiveSecretArea::Update()
{
    TqAchievement::Update();
    if (!SnowboardSecretAreaController::SecretAreaFound)
    {
        return;
    }
    ++numberOfAreasFound;
    // Lowered at once, or the next Update would count the same find again.
    SnowboardSecretAreaController::SecretAreaFound = false;
    IsUnlocked(binding.BoundProfile());
}

bool SnowboardObjectiveSecretArea::IsUnlocked(TqPlayerProfile* aProfile)
{
    // With numberOfAreas 2, the first find gives 1 and fails; the second gives 2 and passes.
    return binding.UnlockStep(*this, aProfile, OnObjectiveUnlocked,
                              [this] { return numberOfAreasFound >= numberOfAreas; });
}
