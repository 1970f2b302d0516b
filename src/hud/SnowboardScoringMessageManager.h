#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "hud/SnowboardScoringMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

// The centre message queue of a local player's HUD: one message on screen at a time for
// MESSAGE_TIME, a small queue ordered by importance (a lower type first) and one forced
// message that overrides the queue. Headless the texts are the display; the manager also
// keeps every message it showed, in order, for whoever reads the run.
class SnowboardScoringMessageManager : public engine::Component
{
    ENGINE_CLASS(SnowboardScoringMessageManager)

public:
    static constexpr std::size_t MAX_QUEUED_MESSAGES = 6;
    static constexpr float MESSAGE_TIME = 3.0f;
    static constexpr float BACKSPLASH_EXTRA_WIDTH = 0.05f;

    void Start() override;
    void Update() override;

    void QueueMessage(const SnowboardScoringMessage& aMessage);
    const std::optional<SnowboardScoringMessage>& ForcedMessage() const { return m_forcedMessage; }
    // None clears it: the most important queued message shows first.
    void SetForcedMessage(std::optional<SnowboardScoringMessage> aMessage);
    // Drops every queued message of that type or a higher (less important) one.
    void ClearMessagesLowerThanType(SnowboardScoringMessage::eMessageType aType);
    // Drops every queued message whose type bit is not in the mask.
    void ClearMessagesExceptType(std::uint32_t aBitMask);
    void ClearAllMessages();
    static bool IsNegativeMessage(const SnowboardScoringMessage* aMessage);

    const std::vector<SnowboardScoringMessage>& QueuedMessages() const { return m_arMessages; }
    const std::optional<SnowboardScoringMessage>& CurrentMessage() const { return m_currentMessage; }
    const std::vector<SnowboardScoringMessage>& ShownHistory() const { return m_shown; }
    // What the display reads now: the large line, the points line (empty when hidden).
    const std::string& LargeText() const { return m_largeText; }
    const std::string& BottomText() const { return m_bottomText; }
    bool IsLargeTextRed() const { return m_red; }

private:
    void FindElements();
    void Append(const SnowboardScoringMessage& aMessage);
    void ShowMessage(const SnowboardScoringMessage& aMessage);
    void ShowQueuedMessage();
    void HideMessage();
    void ClearMessage();
    void UpdateMessages();
    void SetTexts(std::string aLarge, std::string aBottom);

    std::vector<SnowboardScoringMessage> m_arMessages;
    std::optional<SnowboardScoringMessage> m_currentMessage;
    std::optional<SnowboardScoringMessage> m_forcedMessage;
    std::vector<SnowboardScoringMessage> m_shown;
    engine::Ref<engine::KitText> m_largeMessageText;
    engine::Ref<engine::KitText> m_bottomMessageText;
    engine::Ref<engine::SceneObject> m_backsplashPivot;
    std::string m_largeText;
    std::string m_bottomText;
    std::string m_pointsFormat;
    bool m_red = false;
    bool m_elementsFound = false;
};
