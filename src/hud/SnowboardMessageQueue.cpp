#include "hud/SnowboardMessageQueue.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/KitText.h"

#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringMessage.h"

#include <algorithm>

namespace
{
template <class TMessage>
bool MoreImportant(const TMessage& aLeft, const TMessage& aRight)
{
    return aLeft.Type() < aRight.Type();
}
} // namespace

template <class TMessage>
void SnowboardMessageQueue<TMessage>::Append(const TMessage& aMessage)
{
    if (m_arMessages.size() >= MAX_QUEUED_MESSAGES)
    {
        // The least important gives way; of equals the latest to arrive.
        std::stable_sort(m_arMessages.begin(), m_arMessages.end(), MoreImportant<TMessage>);
        m_arMessages.pop_back();
    }
    m_arMessages.push_back(aMessage);
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::QueueMessage(const TMessage& aMessage)
{
    if (m_forcedMessage || (m_currentMessage && m_currentMessage->Type() < aMessage.Type()))
    {
        Append(aMessage);
        return;
    }
    if (m_currentMessage && m_currentMessage->ShownTime() == engine::Time::GameTime() &&
        !m_currentMessage->IsDoubleOf(aMessage))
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

template <class TMessage>
void SnowboardMessageQueue<TMessage>::ShowMessage(const TMessage& aMessage)
{
    TMessage shown = aMessage;
    shown.SetShownTime(engine::Time::GameTime());
    // The same text again (a double, the forced message each frame) only refreshes the screen.
    const bool refresh = m_currentMessage && m_currentMessage->HasSameText(aMessage);
    m_currentMessage = shown;
    if (!refresh)
    {
        m_shown.push_back(shown);
    }
    FindElementsOnce();
    Display(shown);
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::ShowQueuedMessage()
{
    if (m_arMessages.empty())
    {
        engine::Log::Error("NO QUEUED MESSAGE TO SHOW!");
        return;
    }
    std::stable_sort(m_arMessages.begin(), m_arMessages.end(), MoreImportant<TMessage>);
    const TMessage first = m_arMessages.front();
    ShowMessage(first);
    if (std::optional<TMessage> followUp = first.FollowUp())
    {
        m_arMessages.front() = std::move(*followUp);
        return;
    }
    m_arMessages.erase(m_arMessages.begin());
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::HideMessage()
{
    FindElementsOnce();
    ClearDisplay();
    m_currentMessage.reset();
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::FindElementsOnce()
{
    if (m_elementsFound)
    {
        return;
    }
    const engine::SceneObject& object = GetSceneObject();
    const SnowboardHUD* hud = object.GetComponent<SnowboardHUD>();
    const engine::SceneObject* root = hud ? hud->UI_HUD_GO.Get() : nullptr;
    if (!root)
    {
        return;
    }
    m_elementsFound = true;
    FindElements(*root);
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::SetLines(engine::KitText* aFirst, const std::string& aFirstText,
                                               engine::KitText* aSecond, const std::string& aSecondText)
{
    if (aFirst)
    {
        aFirst->SetText(aFirstText);
    }
    if (aSecond)
    {
        aSecond->SetText(aSecondText);
        aSecond->Hide(aSecondText.empty());
    }
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::UpdateMessages()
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

template <class TMessage>
void SnowboardMessageQueue<TMessage>::SetForcedMessage(std::optional<TMessage> aMessage)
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

template <class TMessage>
void SnowboardMessageQueue<TMessage>::ClearMessagesLowerThanType(Type aType)
{
    std::erase_if(m_arMessages, [aType](const TMessage& aMessage) { return aMessage.Type() >= aType; });
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::ClearMessagesExceptType(std::uint32_t aBitMask)
{
    std::erase_if(m_arMessages, [aBitMask](const TMessage& aMessage) { return (aMessage.TypeBit() & aBitMask) == 0; });
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::ClearAllMessages()
{
    m_currentMessage.reset();
    m_forcedMessage.reset();
    m_arMessages.clear();
    HideMessage();
}

template class SnowboardMessageQueue<SnowboardScoringMessage>;
template class SnowboardMessageQueue<SnowboardTimegateMessage>;
