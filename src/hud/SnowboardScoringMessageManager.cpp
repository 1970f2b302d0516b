#include "hud/SnowboardScoringMessageManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(SnowboardScoringMessageManager);

const engine::ClassInfo& SnowboardScoringMessageManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringMessageManager, engine::Component>("SnowboardScoringMessageManager")
            .Build();
    return info;
}

void SnowboardScoringMessageManager::QueueMessage(const SnowboardScoringMessage& aMessage)
{
    if (m_arMessages.size() >= MAX_QUEUED_MESSAGES)
    {
        // The least important message (the highest type, the oldest of equals) gives way.
        m_arMessages.erase(
            std::max_element(m_arMessages.begin(), m_arMessages.end(),
                             [](const SnowboardScoringMessage& aLeft, const SnowboardScoringMessage& aRight) {
                                 return aLeft.Type() < aRight.Type();
                             }));
    }
    m_arMessages.push_back(aMessage);
}

void SnowboardScoringMessageManager::ClearMessagesExceptType(std::uint32_t aBitMask)
{
    std::erase_if(m_arMessages,
                  [aBitMask](const SnowboardScoringMessage& aMessage) { return (aMessage.TypeBit() & aBitMask) == 0; });
}
