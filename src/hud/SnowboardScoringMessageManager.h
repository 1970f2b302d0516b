#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "hud/SnowboardScoringMessage.h"

#include <cstdint>
#include <vector>

// The centre message queue of a local player's HUD, as far as the run uses it: the
// countdown and the other senders queue their messages, and the end of the run keeps
// only the kinds still worth showing. Headless nothing is drawn; the queue is the state.
class SnowboardScoringMessageManager : public engine::Component
{
    ENGINE_CLASS(SnowboardScoringMessageManager)

public:
    // A full queue drops its least important message before taking a new one.
    static constexpr std::size_t MAX_QUEUED_MESSAGES = 6;

    void QueueMessage(const SnowboardScoringMessage& aMessage);
    // Drops every queued message whose type bit is not in the mask.
    void ClearMessagesExceptType(std::uint32_t aBitMask);

    const std::vector<SnowboardScoringMessage>& QueuedMessages() const { return m_arMessages; }

private:
    std::vector<SnowboardScoringMessage> m_arMessages;
};
