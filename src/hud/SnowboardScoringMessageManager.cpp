#include "hud/SnowboardScoringMessageManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitText.h"

#include "hud/SnowboardHUD.h"
#include "ui/Utils.h"

#include <algorithm>

namespace
{
using Message = SnowboardScoringMessage;
using Type = Message::eMessageType;

constexpr const char* POINTS_FORMAT_KEY = "pts_text_generic";
const engine::Color RED = {1.0f, 0.0f, 0.0f, 1.0f};

bool MoreImportant(const Message& aLeft, const Message& aRight)
{
    return aLeft.Type() < aRight.Type();
}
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

void SnowboardScoringMessageManager::Update()
{
    UpdateMessages();
}

bool SnowboardScoringMessageManager::IsNegativeMessage(const SnowboardScoringMessage* aMessage)
{
    return aMessage && (aMessage->Type() == Type::missed_flag || aMessage->Type() == Type::points_lost);
}

void SnowboardScoringMessageManager::Append(const SnowboardScoringMessage& aMessage)
{
    if (m_arMessages.size() >= MAX_QUEUED_MESSAGES)
    {
        // The least important gives way; of equals the latest to arrive.
        std::stable_sort(m_arMessages.begin(), m_arMessages.end(), MoreImportant);
        m_arMessages.pop_back();
    }
    m_arMessages.push_back(aMessage);
}

void SnowboardScoringMessageManager::QueueMessage(const SnowboardScoringMessage& aMessage)
{
    if (m_forcedMessage || (m_currentMessage && m_currentMessage->Type() < aMessage.Type()))
    {
        Append(aMessage);
        return;
    }
    if (m_currentMessage && m_currentMessage->ShownTime() == engine::Time::GameTime() &&
        (m_currentMessage->Messages().size() > 1 ||
         m_currentMessage->Messages().front() != aMessage.Messages().front()))
    {
        // Shown this very frame: it has not been seen yet, so it waits its turn again.
        m_arMessages.push_back(*m_currentMessage);
    }
    if (!m_arMessages.empty())
    {
        ShowMessage(aMessage);
        return;
    }
    m_arMessages.push_back(aMessage);
    ShowQueuedMessage();
}

void SnowboardScoringMessageManager::ShowMessage(const SnowboardScoringMessage& aMessage)
{
    FindElements();
    m_red = IsNegativeMessage(&aMessage);
    if (engine::KitText* large = m_largeMessageText.Get())
    {
        large->SetColor(m_red ? RED : engine::Color::White());
    }
    SnowboardScoringMessage shown = aMessage;
    shown.SetShownTime(engine::Time::GameTime());
    // The same lines again (a double, the forced message each frame) only refresh the screen.
    const bool refresh = m_currentMessage && m_currentMessage->Messages() == aMessage.Messages();
    m_currentMessage = shown;
    if (!refresh)
    {
        m_shown.push_back(shown);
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

void SnowboardScoringMessageManager::ShowQueuedMessage()
{
    if (m_arMessages.empty())
    {
        engine::Log::Error("NO QUEUED MESSAGE TO SHOW!");
        return;
    }
    std::stable_sort(m_arMessages.begin(), m_arMessages.end(), MoreImportant);
    const SnowboardScoringMessage first = m_arMessages.front();
    ShowMessage(first);
    const std::vector<std::string>& lines = first.Messages();
    if (lines.size() > 1)
    {
        m_arMessages.front() = SnowboardScoringMessage(std::vector<std::string>(lines.begin() + 1, lines.end()),
                                                       Type::follow_up, first.Points(), first.Effect());
        return;
    }
    m_arMessages.erase(m_arMessages.begin());
}

void SnowboardScoringMessageManager::HideMessage()
{
    // Headless no clip takes the texts off screen, so every hide clears at once.
    ClearMessage();
    m_currentMessage.reset();
}

void SnowboardScoringMessageManager::ClearMessage()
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

void SnowboardScoringMessageManager::UpdateMessages()
{
    const float now = engine::Time::GameTime();
    if (m_forcedMessage)
    {
        if (m_currentMessage && m_currentMessage->Type() < m_forcedMessage->Type() &&
            now - m_currentMessage->ShownTime() < MESSAGE_TIME)
        {
            return;
        }
        ShowMessage(*m_forcedMessage);
        return;
    }
    if (m_currentMessage && now - m_currentMessage->ShownTime() >= MESSAGE_TIME)
    {
        HideMessage();
        if (!m_arMessages.empty())
        {
            ShowQueuedMessage();
        }
    }
}

void SnowboardScoringMessageManager::SetForcedMessage(std::optional<SnowboardScoringMessage> aMessage)
{
    if (m_forcedMessage)
    {
        HideMessage();
        if (!aMessage && !m_arMessages.empty())
        {
            ShowQueuedMessage();
        }
    }
    m_forcedMessage = std::move(aMessage);
    if (m_forcedMessage)
    {
        ClearMessagesLowerThanType(m_forcedMessage->Type());
    }
    UpdateMessages();
}

void SnowboardScoringMessageManager::ClearMessagesLowerThanType(SnowboardScoringMessage::eMessageType aType)
{
    std::erase_if(m_arMessages, [aType](const SnowboardScoringMessage& aMessage) { return aMessage.Type() >= aType; });
}

void SnowboardScoringMessageManager::ClearMessagesExceptType(std::uint32_t aBitMask)
{
    std::erase_if(m_arMessages,
                  [aBitMask](const SnowboardScoringMessage& aMessage) { return (aMessage.TypeBit() & aBitMask) == 0; });
}

void SnowboardScoringMessageManager::ClearAllMessages()
{
    m_currentMessage.reset();
    m_forcedMessage.reset();
    m_arMessages.clear();
    HideMessage();
}
