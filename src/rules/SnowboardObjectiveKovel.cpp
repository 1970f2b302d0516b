/*
 * Checks the saved letters of the track named by levelKey at each letter pickup, and records the
 * objective once none is missing. The pickup event is only a trigger: the letters are read from
 * the profile, so no count is kept here. IsUnlocked records without announcing, and OnItemPickedUp
 * announces when that call turned an unheld objective into a held one.
 */
#include "rules/SnowboardObjectiveKovel.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardLevelProgress.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardPickup.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardObjectiveKovel);

const engine::ClassInfo& SnowboardObjectiveKovel::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveKovel, TqAchievement>("SnowboardObjectiveKovel")
            .Field("levelKey", &SnowboardObjectiveKovel::levelKey)
            .Build();
    return info;
}

namespace
{
constexpr int LETTER_COUNT = 5;

bool HasAllLetters(TqPlayerProfile* aProfile, const std::string& aLevelKey)
{
    auto* profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    // A null profile, or one of another type, fails the cast and counts as having no letters.
    if (!profile)
    {
        return false;
    }
    const SnowboardLevelProgress& levelProgress = profile->GetLevelProgress(aLevelKey);
    // The letters are items 0 to 4 of the level's progress; the first one missing ends the search.
    for (int letter = 0; letter < LETTER_COUNT; ++letter)
    {
        if (!levelProgress.IsItemUnlocked(letter))
        {
            return false;
        }
    }
    return true;
}
} // namespace

void SnowboardObjectiveKovel::OnEnable()
{
    TqAchievement::OnEnable();
    SnowboardPickupLetter::OnItemPickedUp.Add(this, &SnowboardObjectiveKovel::OnItemPickedUp);
}

void SnowboardObjectiveKovel::OnDisable()
{
    TqAchievement::OnDisable();
    // Has to name the same object and method as the Add in OnEnable.
    SnowboardPickupLetter::OnItemPickedUp.Remove(this, &SnowboardObjectiveKovel::OnItemPickedUp);
}

void SnowboardObjectiveKovel::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    binding.Bind(*this, aProfile);
}

void SnowboardObjectiveKovel::OnItemPickedUp(int /*aIndex*/)
{
    // Read before IsUnlocked, which writes the record. Read afterwards, it would be true for a
    // fresh unlock too and nothing would be announced.
    const bool wasHeld = SnowboardObjectiveBinding::IsRecorded(*this, binding.BoundProfile());
    if (IsUnlocked(binding.BoundProfile()) && !wasHeld)
    {
        binding.Announce(*this, OnObjectiveUnlocked);
    }
}

bool SnowboardObjectiveKovel::IsUnlocked(TqPlayerProfile* aProfile)
{
    if (SnowboardObjectiveBinding::IsRecorded(*this, aProfile))
    {
        return true;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (!world || !world->GetMainPlayer() || !(HasAllLetters(aProfile, levelKey)))
    {
        return false;
    }
    SnowboardObjectiveBinding::Record(*this, aProfile);
    return true;
}
