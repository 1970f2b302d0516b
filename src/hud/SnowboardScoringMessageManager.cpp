/*
 * Puts scoring messages in the centre of the HUD as a large line, an optional points line and a
 * backsplash stretched to fit. FindElements looks the elements up in the layout and hands the two
 * animated ones to the shared queue, which reads its clip names through Effects. Display fills the
 * lines and sizes the backsplash, while ClearDisplay empties them and hides the pivot. Both go
 * through SetTexts, so the stored strings and the drawn ones change together. Each element is
 * tested before use, so a missing one only skips its own steps.
 */
#include "hud/SnowboardScoringMessageManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "ui/Utils.h"

#include <algorithm>

namespace
{
using Message = SnowboardScoringMessage;
using Type = Message::eMessageType;

constexpr const char* POINTS_FORMAT_KEY = "pts_text_generic";
constexpr const char* PIVOT_PATH = "CENTER/BACKSPLASH_PIVOT";
constexpr const char* BACKSPLASH_PATH = "CENTER/BACKSPLASH_PIVOT/BACKSPLASH";
const engine::Color RED = {1.0f, 0.0f, 0.0f, 1.0f};

// The pivot plays the main clips, the points line the second ones.
const SnowboardScoringMessageManager::EffectTable EFFECTS = {{
    {},                                                                   // none
    {{"ScoringOn", "ScoringOnDelay"}, {"ScoringOff", "ScoringOffDelay"}}, // pop_and_shake
    {{}, {}, true},                                                       // shake
    {{"PopOn", "PopOn"}, {"PopOff", "PopOff"}},                           // pop
    {{}, {"PopOff", "PopOff"}},                                           // popoff
    {{"PopOn", nullptr}, {}},                                             // pan_down_and_fade
}};
} // namespace

ENGINE_REGISTER_CLASS(SnowboardScoringMessageManager);

const engine::ClassInfo& SnowboardScoringMessageManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringMessageManager, engine::Component>("SnowboardScoringMessageManager")
            .Build();
    return info;
}

void SnowboardScoringMessageManager::Start()
{
    // Looked up before the base Start, so the format is ready for whatever the queue displays from
    // then on; Display reuses this copy for each message.
    m_pointsFormat = engine::Localization::Instance().Get(POINTS_FORMAT_KEY);
    SnowboardMessageQueue::Start();
}

void SnowboardScoringMessageManager::FindElements(const engine::SceneObject& aLayout)
{
    const auto textAt = [&aLayout](const char* aPath) -> engine::KitText* {
        engine::Transform* found = aLayout.GetTransform().Find(aPath);
        engine::KitText* text = found ? found->GetSceneObject().GetComponent<engine::KitText>() : nullptr;
        if (!text)
        {
            engine::Log::Warning(std::string("SnowboardScoringMessageManager: the HUD layout has no text ") + aPath);
        }
        return text;
    };
    m_largeMessageText = textAt("CENTER/BACKSPLASH_PIVOT/LARGE_MESSAGE");
    m_bottomMessageText = textAt("CENTER/BOTTOM_MESSAGE");
    engine::Transform* pivot = aLayout.GetTransform().Find(PIVOT_PATH);
    m_backsplashPivot = pivot ? &pivot->GetSceneObject() : nullptr;
    engine::Transform* backsplash = aLayout.GetTransform().Find(BACKSPLASH_PATH);
    m_backsplash = backsplash ? backsplash->GetSceneObject().GetComponent<engine::KitButton>() : nullptr;
    // Zero stands for a missing backsplash and makes FitBacksplash return before it would divide
    // by the width.
    m_backsplashInitWidth = m_backsplash ? m_backsplash->GetWidth() : 0.0f;
    engine::KitText* bottom = m_bottomMessageText.Get();
    // The pivot is the parent of both the large text and the backsplash, so its clips move the two
    // as one; the bottom line lies outside it and needs clips of its own.
    SetAnimatedElements(m_backsplashPivot.Get(), bottom ? &bottom->GetSceneObject() : nullptr);
}

const SnowboardScoringMessageManager::EffectTable& SnowboardScoringMessageManager::Effects() const
{
    return EFFECTS;
}

// A null message counts as not negative.
bool SnowboardScoringMessageManager::IsNegativeMessage(const SnowboardScoringMessage* aMessage)
{
    return aMessage && (aMessage->Type() == Type::missed_flag || aMessage->Type() == Type::points_lost);
}

void SnowboardScoringMessageManager::Display(const SnowboardScoringMessage& aMessage)
{
    m_red = IsNegativeMessage(&aMessage);
    if (engine::KitText* large = m_largeMessageText.Get())
    {
        large->SetColor(m_red ? RED : engine::Color::White());
    }
    std::string bottom;
    // Zero points leave the string empty, so no points line is shown; a negative amount is still
    // formatted.
    if (aMessage.Points() != 0)
    {
        bottom = engine::TextFormat::Format(m_pointsFormat, Utils::FormatN0(aMessage.Points()));
    }
    RestoreScales();
    // The message needs at least one line, as front() requires a non-empty list. The texts go in
    // before FitBacksplash, which measures the large one.
    SetTexts(aMessage.Messages().front(), std::move(bottom));
    if (engine::SceneObject* pivot = m_backsplashPivot.Get())
    {
        pivot->SetActive(true);
    }
    FitBacksplash();
}

void SnowboardScoringMessageManager::RestoreScales() const
{
    for (engine::KitText* element : {m_largeMessageText.Get(), m_bottomMessageText.Get()})
    {
        if (element)
        {
            element->GetTransform().SetLocalScale(engine::Vector3::One());
        }
    }
    if (engine::SceneObject* pivot = m_backsplashPivot.Get())
    {
        pivot->GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

// The backsplash is as wide as the text plus a margin, in the layout's squeezed x units.
void SnowboardScoringMessageManager::FitBacksplash() const
{
    engine::KitButton* backsplash = m_backsplash.Get();
    const engine::KitText* large = m_largeMessageText.Get();
    const float ratio = SnowboardConst::DELTA_RATIO;
    // Both divisors must be above zero; otherwise the backsplash keeps its present scale.
    if (!backsplash || !large || m_backsplashInitWidth <= 0.0f || ratio <= 0.0f)
    {
        return;
    }
    // With a ratio of 0.5, an initial width of 200 and a text 100 wide, this gives 0.025 + 100 /
    // 100 = 1.025. An empty text of width 0 would give 0.025, which the clamp raises to 0.35.
    const float width = ratio * BACKSPLASH_EXTRA_WIDTH + large->TotalWidth() / (m_backsplashInitWidth * ratio);
    backsplash->GetTransform().SetLocalScale(
        {std::clamp(width, BACKSPLASH_MIN_SCALE, BACKSPLASH_MAX_SCALE), 1.0f, 1.0f});
}

void SnowboardScoringMessageManager::ClearDisplay()
{
    SetTexts({}, {});
    if (engine::SceneObject* pivot = m_backsplashPivot.Get())
    {
        pivot->SetActive(false);
    }
}

void SnowboardScoringMessageManager::SetTexts(std::string aLarge, std::string aBottom)
{
    m_largeText = std::move(aLarge);
    m_bottomText = std::move(aBottom);
    // The members are passed on because the arguments have already been moved from.
    SetLines(m_largeMessageText.Get(), m_largeText, m_bottomMessageText.Get(), m_bottomText);
}
