#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include "hud/SnowboardScoringMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Animation;
class KitText;
class SceneObject;
} // namespace engine

class AutoShake;

// The queue rules the centre messages and the time extensions share: one message on
// screen for MESSAGE_TIME, a small queue ordered by importance (a lower type first) and
// one forced message that overrides it. A display in the HUD's layout shows and clears the
// message; the queue also keeps every message it showed, in order, for whoever reads the run.
// A message's effect plays clips on the display's two elements (the main text, the second
// line under it) and shakes them; a hide clip leaves the texts up until it has played.
template <class TMessage>
class SnowboardMessageQueue : public engine::Component
{
public:
    using Type = typename TMessage::eMessageType;

    static constexpr std::size_t MAX_QUEUED_MESSAGES = 6;
    static constexpr float MESSAGE_TIME = 3.0f;

    // The clips an effect plays on the main element and on the second line (null: none),
    // and whether it shakes them; the second line's part runs only when that line shows.
    struct EffectClips
    {
        const char* main = nullptr;
        const char* second = nullptr;
    };
    struct EffectRow
    {
        EffectClips show;
        EffectClips hide;
        bool shake = false;
    };
    // One row per effect, in the effects' order.
    using EffectTable = std::array<EffectRow, 6>;

    // Starts with the display cleared.
    void Start() override { HideMessage(); }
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
    // Looks the display up in the HUD's layout; called once, before the first display or
    // clear after the HUD has loaded its layout (in its own start).
    virtual void FindElements(const engine::SceneObject& aLayout) = 0;
    virtual const EffectTable& Effects() const = 0;
    // The objects whose clip animation and shaker the effects drive.
    void SetAnimatedElements(engine::SceneObject* aMain, engine::SceneObject* aSecond);
    // Puts the message (now current) on the display.
    virtual void Display(const TMessage& aMessage) = 0;
    virtual void ClearDisplay() = 0;

    // The two lines of a display: the second, hidden while empty, under the first.
    static void SetLines(engine::KitText* aFirst, const std::string& aFirstText, engine::KitText* aSecond,
                         const std::string& aSecondText);

    void ShowMessage(const TMessage& aMessage);
    void ShowQueuedMessage();
    // Plays the hide effect, or clears the display at once when nothing is to play.
    void HideMessage();
    void UpdateMessages();
    // Both shakers stop, and with UI animation on both clip animations too.
    void StopAnimation();

private:
    void Append(const TMessage& aMessage);
    void FindElementsOnce();
    void PlayShowEffect(const TMessage& aMessage);
    // False when no clip plays, so nothing would take the texts off screen.
    bool PlayHideEffect(const TMessage& aMessage);
    bool PlayClips(const EffectClips& aClips, bool aWithSecond);
    bool AnyClipPlaying() const;

    std::vector<TMessage> m_arMessages;
    std::optional<TMessage> m_currentMessage;
    std::optional<TMessage> m_forcedMessage;
    std::vector<TMessage> m_shown;
    engine::Ref<engine::Animation> m_mainAnimation;
    engine::Ref<engine::Animation> m_secondAnimation;
    engine::Ref<AutoShake> m_mainShake;
    engine::Ref<AutoShake> m_secondShake;
    // A hide clip is playing: the display clears once it has ended.
    bool m_clearAfterClips = false;
    bool m_elementsFound = false;
};

extern template class SnowboardMessageQueue<SnowboardScoringMessage>;
extern template class SnowboardMessageQueue<SnowboardTimegateMessage>;
