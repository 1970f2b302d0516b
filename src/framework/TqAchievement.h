#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

#include <string>

namespace Tq_GameplayFramework
{

class TqPlayerProfile;

// Base of the game's track objectives and global achievements: what every objective
// carries (experience value, description keys, availability) and the three operations
// each kind gives. Objectives live as templates in the content database and are
// instantiated into a run for the local profile; an instance keeps its template's name,
// which identifies it in the profile.
class TqAchievement : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqAchievement)

public:
    // The type of the static unlock events of the objective and achievement classes.
    using AchievementEventHandler = engine::Event<TqAchievement*, int>;

    // Cuts the copy suffix so an instance carries its template's name.
    void Awake() override;

    int EXPValue() const { return expValue; }
    const std::string& LocalizationKey() const { return localizationKey; }
    const std::string& LocalizationKeyPopup() const { return localizationKeyPopup; }
    bool IsAvailable() const { return isAvailable; }

    // The localised text of the popup key or of the normal key.
    virtual std::string GetDescription(bool isPopupLocalization) const;
    // Binds an instance to the profile whose progress it reads and writes.
    virtual void SetOwnerAfterInstantiation(TqPlayerProfile* aProfile) = 0;
    // Whether the objective is completed for the profile (which may be none).
    virtual bool IsUnlocked(TqPlayerProfile* aProfile) = 0;
    virtual std::string GetAchievementProgressString(TqPlayerProfile* aProfile) = 0;

    // Sends the objective-completed analytics event, named by the current track, when
    // aProfile is the game's own profile; nothing otherwise.
    void ReportUnlockedAnalytic(TqPlayerProfile* aProfile) const;

    // Reports an unlock for the game's own profile and ignores any other. The content fills
    // it when its library starts; unfilled, nothing is reported.
    using UnlockAnalytic = void (*)(TqPlayerProfile& aProfile, const std::string& aAchievementName);
    static void FillUnlockAnalytic(UnlockAnalytic aReport);

    bool isAvailable = true;
    bool requiresLocalizedUnits = false;
    // The game instantiates the objective into a run only when this is set.
    bool createInGame = false;

protected:
    int expValue = 0;
    std::string localizationKey;
    std::string localizationKeyPopup;

private:
    // Made on first use, since the content fills it during static initialisation.
    static UnlockAnalytic& UnlockAnalyticSlot();
};

} // namespace Tq_GameplayFramework
