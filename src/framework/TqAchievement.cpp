/*
 * Supplies the shared parts of an achievement: its reflected fields, the trimming of its object's
 * name, the choice of description text and the hand-over of an unlock to a reporting function.
 * That function sits in one static slot common to all achievements. FillUnlockAnalytic writes the
 * slot and ReportUnlockedAnalytic reads it at each call, so a change counts from the next report
 * on.
 */
#include "framework/TqAchievement.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace Tq_GameplayFramework
{

namespace
{
constexpr std::string_view CLONE_SUFFIX = "(Clone)";
} // namespace

ENGINE_REGISTER_CLASS(TqAchievement);

const engine::ClassInfo& TqAchievement::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAchievement, TqFrameworkBehaviour>("Tq_GameplayFramework.TqAchievement")
            .SerializeField("expValue", &TqAchievement::expValue, engine::Visibility::Protected)
            .SerializeField("localizationKey", &TqAchievement::localizationKey, engine::Visibility::Protected)
            .SerializeField("localizationKeyPopup", &TqAchievement::localizationKeyPopup, engine::Visibility::Protected)
            .NonSerialized("isAvailable", &TqAchievement::isAvailable)
            .Field("requiresLocalizedUnits", &TqAchievement::requiresLocalizedUnits)
            .Field("createInGame", &TqAchievement::createInGame)
            .Build();
    return info;
}

void TqAchievement::Awake()
{
    engine::SceneObject& object = GetSceneObject();
    const std::string& name = object.GetName();
    // The last suffix is cut together with whatever follows it: "Jump(Clone)" becomes "Jump",
    // while "Jump(Clone)(Clone)" keeps one suffix.
    const std::size_t suffix = name.rfind(CLONE_SUFFIX);
    if (suffix != std::string::npos)
    {
        object.SetName(name.substr(0, suffix));
    }
}

std::string TqAchievement::GetDescription(bool isPopupLocalization) const
{
    return engine::Localization::Instance().Get(isPopupLocalization ? localizationKeyPopup : localizationKey);
}

void TqAchievement::ReportUnlockedAnalytic(TqPlayerProfile* aProfile) const
{
    const UnlockAnalytic report = UnlockAnalyticSlot();
    if (aProfile != nullptr && report != nullptr)
    {
        // The receiver gets the object's current name, so an instance reports its template's name
        // only after Awake has trimmed it.
        report(*aProfile, GetSceneObject().GetName());
    }
}

void TqAchievement::FillUnlockAnalytic(UnlockAnalytic aReport)
{
    // Replaces any earlier function; null switches reporting off.
    UnlockAnalyticSlot() = aReport;
}

TqAchievement::UnlockAnalytic& TqAchievement::UnlockAnalyticSlot()
{
    static UnlockAnalytic report = nullptr;
    return report;
}

} // namespace Tq_GameplayFramework
