/*
 * Follows the pause menu through events and writes time-stamped lines about it. The handlers added
 * in OnEnable print openings and presses at once but leave the rest as flags and a countdown.
 * LateUpdate works these off at the end of the frame: first the close, then a steering change,
 * then the description of the visible panels. OnDisable removes both handlers, which hold a
 * pointer to this component.
 */
#include "PauseMenuReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "hud/SkatingInGameOption.h"
#include "hud/SnowboardHUD.h"
#include "tools/ReportTimestamp.h"

#include <cstdio>

namespace
{
// A panel shown for the first time fills its texts on its next frame.
constexpr int DESCRIBE_DELAY = 2;

// Null while there is no HUD or the HUD has no option menu, so callers test the result.
SkatingInGameOption* Menu()
{
    const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
    return hud ? hud->ingameOption.Get() : nullptr;
}

// Climbs from the object itself through its parents, so the root counts as inside itself. A null
// root ends the loop at once and gives false.
bool IsInside(const engine::SceneObject& aObject, const engine::SceneObject* aRoot)
{
    for (const engine::Transform* at = &aObject.GetTransform(); at && aRoot; at = at->GetParent())
    {
        if (&at->GetSceneObject() == aRoot)
        {
            return true;
        }
    }
    return false;
}
} // namespace

ENGINE_REGISTER_CLASS(PauseMenuReporter);

const engine::ClassInfo& PauseMenuReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PauseMenuReporter, engine::Component>("PauseMenuReporter").Build();
    return info;
}

void PauseMenuReporter::OnEnable()
{
    SkatingInGameOption::OnShown.Add(
        [this](bool aShown) {
            // The close is told after the press that closed it, at the end of the frame.
            m_closed = !aShown;
            // 0 means that no description is pending, so closing the menu also drops one that was
            // still counting down.
            m_describeIn = aShown ? DESCRIBE_DELAY : 0;
            if (aShown)
            {
                Say("pause menu opened");
                // Taken as the baseline at opening, so only changes made while the menu is open
                // are reported.
                m_steering = SteeringText();
            }
        },
        this);
    engine::KitButton::Clicked.Add(
        [this](engine::KitButton& aButton) {
            // The click event covers buttons elsewhere too, so a press counts only if the button
            // lies under the menu's own root.
            const SkatingInGameOption* menu = Menu();
            if (menu && IsInside(aButton.GetSceneObject(), menu->templateGO.Get()))
            {
                Say("pause menu press " + aButton.GetName());
                // A further press restarts the countdown, so two quick presses lead to a single
                // description.
                m_describeIn = DESCRIBE_DELAY;
            }
        },
        this);
}

void PauseMenuReporter::OnDisable()
{
    SkatingInGameOption::OnShown.RemoveAll(this);
    engine::KitButton::Clicked.RemoveAll(this);
}

void PauseMenuReporter::LateUpdate()
{
    // Handled before the test for an active menu, which would otherwise return early and swallow
    // the line.
    if (m_closed)
    {
        m_closed = false;
        Say("pause menu closed");
    }
    const SkatingInGameOption* menu = Menu();
    if (!menu || !menu->IsActive())
    {
        return;
    }
    WatchSteering();
    // A countdown set to 2 earlier in the frame drops to 1 here and reaches 0 in the next frame,
    // when the texts are filled.
    if (m_describeIn > 0 && --m_describeIn == 0)
    {
        DescribePanel(*menu);
    }
}

void PauseMenuReporter::DescribePanel(const SkatingInGameOption& aMenu) const
{
    for (const engine::Ref<engine::SceneObject>& panel :
         {aMenu.gameOptionGO, aMenu.adjustOptionGO, aMenu.navigationGO, aMenu.positionGO, aMenu.achievementGO})
    {
        const engine::SceneObject* shown = panel.Get();
        if (!shown || !shown->IsActiveInHierarchy())
        {
            continue;
        }
        std::string line = "pause menu " + shown->GetName() + ":";
        for (const engine::KitText* label : shown->GetComponentsInChildren<engine::KitText>())
        {
            if (label->IsShown() && !label->ShownText().empty())
            {
                line += " | " + label->ShownText();
            }
        }
        Say(line);
    }
}

// WatchSteering compares this text, so a change that vanishes in two decimals goes unreported:
// 1.001 and 1.004 both read 1.00.
std::string PauseMenuReporter::SteeringText()
{
    char text[96];
    std::snprintf(text, sizeof text, "%s, sensitivity factor %.2f",
                  std::string(engine::EnumName(SnowboardConst::STERRING_TYPE)).c_str(),
                  static_cast<double>(SnowboardConst::STEERING_VALUE));
    return text;
}

void PauseMenuReporter::WatchSteering()
{
    const std::string text = SteeringText();
    if (m_steering != text)
    {
        Say("steering " + m_steering + " -> " + text);
        m_steering = text;
    }
}

void PauseMenuReporter::Say(const std::string& aText) const
{
    if (m_out)
    {
        *m_out << ReportTimestamp() << "  " << aText << '\n';
    }
}
