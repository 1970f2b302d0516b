#include "hud/SnowboardScoringMessageManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitText.h"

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
    engine::Transform* pivot = aLayout.GetTransform().Find("CENTER/BACKSPLASH_PIVOT");
    m_backsplashPivot = pivot ? &pivot->GetSceneObject() : nullptr;
}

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
    SetLines(m_largeMessageText.Get(), m_largeText, m_bottomMessageText.Get(), m_bottomText);
}
