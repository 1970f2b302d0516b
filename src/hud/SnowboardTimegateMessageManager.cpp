/*
 * Shows time extension messages as a text, a seconds line and a glow behind one condition.
 * FindElements resolves the three objects and registers the text and the seconds for animation,
 * with the clips supplied through Effects. Display and ClearDisplay both end in SetTexts, which
 * stores the strings, draws them and switches the glow, so the glow cannot get out of step with
 * the seconds line.
 */
#include "hud/SnowboardTimegateMessageManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitText.h"

#include "ui/Utils.h"

#include <cmath>

namespace
{
constexpr const char* SECONDS_KEY = "ingame_msg_seconds_extension";
constexpr const char* TEXT_PATH = "COMBO/TIME_EXTENSION/TIME_EXTENSION_TEXT";
constexpr const char* SECONDS_PATH = "COMBO/TIME_EXTENSION/TIME_EXTENSION_SECONDS";
constexpr const char* GLOW_PATH = "COMBO/TIME_EXTENSION/TIME_EXTENSION_SECONDS/GLOW";

// The text plays the main clips, the seconds line the second ones.
const SnowboardTimegateMessageManager::EffectTable EFFECTS = {{
    {},                                                                        // none
    {{"ScoringOn", "ScoringOnDelay"}, {"ScoringOffDelay", "ScoringOffDelay"}}, // pop_and_shake
    {{}, {}, true},                                                            // shake
    {{"PopOn", "PopOn"}, {"PopOff", "PopOff"}},                                // pop
    {{}, {"PopOff", "PopOff"}},                                                // popoff
    {},                                                                        // pan_down_and_fade
}};
} // namespace

ENGINE_REGISTER_CLASS(SnowboardTimegateMessageManager);

const engine::ClassInfo& SnowboardTimegateMessageManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardTimegateMessageManager, engine::Component>("SnowboardTimegateMessageManager")
            .Build();
    return info;
}

// Rounds to whole seconds with halves going away from zero: 2.4 is shown as 2 and 2.5 as 3. The
// plus sign stands outside the localised format, so translations should not contain one.
std::string SnowboardTimegateMessageManager::SecondsLine(double aSecondsGained)
{
    return "+" + engine::TextFormat::Format(engine::Localization::Instance().Get(SECONDS_KEY),
                                            Utils::FormatN0(std::llround(aSecondsGained)));
}

void SnowboardTimegateMessageManager::FindElements(const engine::SceneObject& aLayout)
{
    const auto find = [&aLayout](const char* aPath) -> engine::SceneObject* {
        engine::Transform* found = aLayout.GetTransform().Find(aPath);
        if (!found)
        {
            engine::Log::Warning(std::string("SnowboardTimegateMessageManager: the HUD layout has no ") + aPath);
        }
        return found ? &found->GetSceneObject() : nullptr;
    };
    engine::SceneObject* text = find(TEXT_PATH);
    engine::SceneObject* seconds = find(SECONDS_PATH);
    // The warning in find covers a missing object; an object that exists without a KitText gives a
    // null text silently and is still handed over for animation.
    m_TimeExtensionText = text ? text->GetComponent<engine::KitText>() : nullptr;
    m_TimeExtensionSecondsText = seconds ? seconds->GetComponent<engine::KitText>() : nullptr;
    m_TimeExtensionGlow = find(GLOW_PATH);
    SetAnimatedElements(text, seconds);
}

const SnowboardTimegateMessageManager::EffectTable& SnowboardTimegateMessageManager::Effects() const
{
    return EFFECTS;
}

void SnowboardTimegateMessageManager::RestoreScales() const
{
    for (engine::KitText* element : {m_TimeExtensionText.Get(), m_TimeExtensionSecondsText.Get()})
    {
        if (element)
        {
            element->GetTransform().SetLocalScale(engine::Vector3::One());
        }
    }
}

void SnowboardTimegateMessageManager::Display(const SnowboardTimegateMessage& aMessage)
{
    RestoreScales();
    // A message without a second line passes an empty string, which also turns the glow off in
    // SetTexts.
    SetTexts(aMessage.Message(), aMessage.HasSecondLine() ? SecondsLine(aMessage.SecondsGained()) : "");
}

void SnowboardTimegateMessageManager::ClearDisplay()
{
    SetTexts({}, {});
}

void SnowboardTimegateMessageManager::SetTexts(std::string aText, std::string aSeconds)
{
    m_text = std::move(aText);
    m_seconds = std::move(aSeconds);
    // The members are used from here on, since the arguments have been moved from.
    SetLines(m_TimeExtensionText.Get(), m_text, m_TimeExtensionSecondsText.Get(), m_seconds);
    if (engine::SceneObject* glow = m_TimeExtensionGlow.Get())
    {
        // An empty seconds line means no glow, which is how ClearDisplay hides it as well.
        glow->SetActive(!m_seconds.empty());
    }
}
