#pragma once

#include "engine/scene/Component.h"

#include "hud/SnowboardScoringMessage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The queue rules the centre messages and the time extensions share: one message on
// screen for MESSAGE_TIME, a small queue ordered by importance (a lower type first) and
// one forced message that overrides it. A display shows and clears the message; the queue
// also keeps every message it showed, in order, for whoever reads the run.
template <class TMessage>
class SnowboardMessageQueue : public engine::Component
{
public:
    using Type = typename TMessage::eMessageType;

    static constexpr std::size_t MAX_QUEUED_MESSAGES = 6;
    static constexpr float MESSAGE_TIME = 3.0f;

    void Update() override { UpdateMessages(); }

    void QueueMessage(const TMessage& aMessage);
    const std::optional<TMessage>& ForcedMessage() const { return m_forcedMessage; }
    // None clears it: the most important queued message shows first.
    void SetForcedMessage(std::optional<TMessage> aMessage);
    // Drops every queued message of that type or a higher (less important) one.
    void ClearMessagesLowerThanType(Type aType);
    // Drops every queued message whose type bit is not in the mask.
    void ClearMessagesExceptType(std::uint32_t aBitMask);
    void ClearAllMessages();

    const std::vector<TMessage>& QueuedMessages() const { return m_arMessages; }
    const std::optional<TMessage>& CurrentMessage() const { return m_currentMessage; }
    const std::vector<TMessage>& ShownHistory() const { return m_shown; }

protected:
    // Puts the message (now current) on the display.
    virtual void Display(const TMessage& aMessage) = 0;
    virtual void ClearDisplay() = 0;

    void ShowMessage(const TMessage& aMessage);
    void ShowQueuedMessage();
    // Headless no clip takes the texts off screen, so every hide clears at once.
    void HideMessage();
    void UpdateMessages();

private:
    void Append(const TMessage& aMessage);

    std::vector<TMessage> m_arMessages;
    std::optional<TMessage> m_currentMessage;
    std::optional<TMessage> m_forcedMessage;
    std::vector<TMessage> m_shown;
};

extern template class SnowboardMessageQueue<SnowboardScoringMessage>;
extern template class SnowboardMessageQueue<SnowboardTimegateMessage>;
