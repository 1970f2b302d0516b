#include "hud/SnowboardScoringMessageManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitText.h"

#include "hud/SnowboardHUD.h"
#include "ui/Utils.h"

namespace
{
using Message = SnowboardScoringMessage;
using Type = Message::eMessageType;

constexpr const char* POINTS_FORMAT_KEY = "pts_text_generic";
const engine::Color RED = {1.0f, 0.0f, 0.0f, 1.0f};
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
    m_pointsFormat = engine::Localization::Instance().Get(POINTS_FORMAT_KEY);
    HideMessage();
}

// The display lives in the HUD's layout, which the HUD loads in its own start.
void SnowboardScoringMessageManager::FindElements()
{
    if (m_elementsFound)
    {
        return;
    }
    const SnowboardHUD* hud = GetSceneObject().GetComponent<SnowboardHUD>();
    const engine::SceneObject* root = hud ? hud->UI_HUD_GO.Get() : nullptr;
    if (!root)
    {
        return;
    }
    m_elementsFound = true;
    const auto textAt = [root](const char* aPath) -> engine::KitText* {
        engine::Transform* found = root->GetTransform().Find(aPath);
        engine::KitText* text = found ? found->GetSceneObject().GetComponent<engine::KitText>() : nullptr;
        if (!text)
        {
            engine::Log::Warning(std::string("SnowboardScoringMessageManager: the HUD layout has no text ") + aPath);
        }
        return text;
    };
    m_largeMessageText = textAt("CENTER/BACKSPLASH_PIVOT/LARGE_MESSAGE");
    m_bottomMessageText = textAt("CENTER/BOTTOM_MESSAGE");
    engine::Transform* pivot = root->GetTransform().Find("CENTER/BACKSPLASH_PIVOT");
    m_backsplashPivot = pivot ? &pivot->GetSceneObject() : nullptr;
}

bool SnowboardScoringMessageManager::IsNegativeMessage(const SnowboardScoringMessage* aMessage)
{
    return aMessage && (aMessage->Type() == Type::missed_flag || aMessage->Type() == Type::points_lost);
}

void SnowboardScoringMessageManager::Display(const SnowboardScoringMessage& aMessage)
{
    FindElements();
    m_red = IsNegativeMessage(&aMessage);
    if (engine::KitText* large = m_largeMessageText.Get())
    {
        large->SetColor(m_red ? RED : engine::Color::White());
    }
    std::string bottom;
    if (aMessage.Points() != 0)
    {
        bottom = engine::TextFormat::Format(m_pointsFormat, Utils::FormatN0(aMessage.Points()));
    }
    SetTexts(aMessage.Messages().front(), std::move(bottom));
    if (engine::SceneObject* pivot = m_backsplashPivot.Get())
    {
        pivot->SetActive(true);
    }
}

void SnowboardScoringMessageManager::ClearDisplay()
{
    FindElements();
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
    if (engine::KitText* large = m_largeMessageText.Get())
    {
        large->SetText(m_largeText);
    }
    if (engine::KitText* bottom = m_bottomMessageText.Get())
    {
        bottom->SetText(m_bottomText);
        bottom->Hide(m_bottomText.empty());
    }
}
