/*
 * Fills the labels of the profile panel by child name and builds the localized experience text
 * that the total and the gain line share. Show writes the name and total, hides the gain line and
 * hands both labels back through its reference parameters; ShowGain later reveals that line with
 * an amount. A missing label is skipped.
 */
#include "shop/ExperiencePanel.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardPlayerProfile.h"
#include "ui/Utils.h"

namespace ExperiencePanel
{

std::string ExperienceText(std::int64_t aValue)
{
    return engine::TextFormat::Format(engine::Localization::Instance().Get("profile_exp_text"),
                                      Utils::FormatN0(aValue));
}

engine::KitText* Label(engine::SceneObject* aParent, const char* aName)
{
    engine::SceneObject* found = Utils::FindChildByName(aParent, aName, true);
    return found != nullptr ? found->GetComponent<engine::KitText>() : nullptr;
}

void ShowName(engine::SceneObject* aPanel, const std::string& aName)
{
    if (engine::KitText* name = Label(aPanel, "NAME"))
    {
        name->SetText(engine::TextFormat::Format(engine::Localization::Instance().Get("profile_name_text"), aName));
    }
}

void Show(engine::SceneObject* aPanel, const SnowboardPlayerProfile& aProfile, engine::Ref<engine::KitText>& aTotal,
          engine::Ref<engine::KitText>& aLine)
{
    ShowName(aPanel, aProfile.GetPlayerName());
    // Both references are overwritten here, so a label the panel lacks leaves the caller's
    // reference null rather than at an earlier label.
    aTotal = Label(aPanel, "PTS");
    if (aTotal)
    {
        aTotal->SetText(ExperienceText(aProfile.profileEXP));
    }
    aLine = Label(aPanel, "EXP");
    if (aLine)
    {
        aLine->Hide(true);
    }
}

void ShowGain(engine::KitText* aLine, std::int64_t aAmount)
{
    if (aLine != nullptr)
    {
        aLine->Hide(false);
        aLine->SetText("+" + ExperienceText(aAmount));
    }
}

} // namespace ExperiencePanel
