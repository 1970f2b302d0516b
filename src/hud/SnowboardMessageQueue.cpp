/*
 * Decides which of several timed messages is on screen, and runs the clips and shakes that bring
 * it in and take it out. QueueMessage and SetForcedMessage take messages in; whatever is to be
 * seen goes through ShowMessage, which makes it current, records it and hands it to the derived
 * class's Display. UpdateMessages, run each frame, ends the current message by game time and
 * brings up the next. Hiding can outlast the call: m_clearAfterClips then carries the clearing of
 * the texts over to a later frame.
 */
#include "hud/SnowboardMessageQueue.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/KitText.h"

#include "framework/TqQualitySettings.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringMessage.h"
#include "ui/AnimateColor.h"

#include <algorithm>

namespace
{
template <class TMessage>
bool MoreImportant(const TMessage& aLeft, const TMessage& aRight)
{
    return aLeft.Type() < aRight.Type();
}
} // namespace

// The newcomer is not weighed against the queue: when that is full, it gets in even if it is less
// important than the message dropped for it.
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

// A message waits only behind a forced one or a more important current one. Otherwise it is shown
// within this call, so one of equal type replaces the current message without waiting out
// MESSAGE_TIME.
template <class TMessage>
void SnowboardMessageQueue<TMessage>::QueueMessage(const TMessage& aMessage)
{
    if (m_forcedMessage || (m_currentMessage && m_currentMessage->Type() < aMessage.Type()))
    {
        Append(aMessage);
        return;
    }
    // Comparing the floats exactly works because ShowMessage stamps the message with this same
    // GameTime value.
    if (m_currentMessage && m_currentMessage->ShownTime() == engine::Time::GameTime() &&
        !m_currentMessage->IsDoubleOf(aMessage))
    {
        // Shown this very frame: it has not been seen yet, so it waits its turn again, whole;
        // the rest of its lines, queued as it came up, would otherwise show twice.
        if (const std::optional<TMessage> followUp = m_currentMessage->FollowUp())
        {
            const auto queued =
                std::find_if(m_arMessages.begin(), m_arMessages.end(), [&followUp](const TMessage& aQueued) {
                    return aQueued.Type() == followUp->Type() && aQueued.HasSameText(*followUp);
                });
            if (queued != m_arMessages.end())
            {
                m_arMessages.erase(queued);
            }
        }
        m_arMessages.push_back(*m_currentMessage);
    }
    // With others waiting, the sort in ShowQueuedMessage could put one of them first, so the new
    // message is shown directly and they stay queued.
    if (!m_arMessages.empty())
    {
        ShowMessage(aMessage);
        return;
    }
    // Passing through the empty queue lets ShowQueuedMessage put the message's follow-up in line
    // as well.
    m_arMessages.push_back(aMessage);
    ShowQueuedMessage();
}

// Each call stamps a new shown time, so a repeated text also starts its MESSAGE_TIME again, though
// it is not added to the history twice in a row.
template <class TMessage>
void SnowboardMessageQueue<TMessage>::ShowMessage(const TMessage& aMessage)
{
    TMessage shown = aMessage;
    shown.SetShownTime(engine::Time::GameTime());
    // The same text again (a double, the forced message each frame) only refreshes the screen.
    const bool refresh = m_currentMessage && m_currentMessage->HasSameText(aMessage);
    // A message of the type on screen takes its place without an effect of its own.
    const bool playEffect = !m_currentMessage || m_currentMessage->Type() != aMessage.Type();
    // Both flags above compare with the previous message, so they have to be worked out before it
    // is replaced.
    m_currentMessage = shown;
    if (!refresh)
    {
        m_shown.push_back(shown);
    }
    FindElementsOnce();
    if (playEffect)
    {
        StopAnimation();
    }
    // Cancels the clear a running hide clip had left pending; otherwise UpdateMessages would wipe
    // the new texts.
    m_clearAfterClips = false;
    Display(shown);
    if (playEffect)
    {
        PlayShowEffect(shown);
    }
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::SetAnimatedElements(engine::SceneObject* aMain, engine::SceneObject* aSecond)
{
    m_mainAnimation = aMain ? aMain->GetComponent<engine::Animation>() : nullptr;
    m_mainShake = aMain ? aMain->GetComponent<AutoShake>() : nullptr;
    m_secondAnimation = aSecond ? aSecond->GetComponent<engine::Animation>() : nullptr;
    m_secondShake = aSecond ? aSecond->GetComponent<AutoShake>() : nullptr;
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::PlayShowEffect(const TMessage& aMessage)
{
    // The effect's value picks the row, and at() throws if it lies beyond the table.
    const EffectRow& row = Effects().at(static_cast<std::size_t>(aMessage.Effect()));
    if (Tq_GameplayFramework::TqQualitySettings::UIAnimationActive())
    {
        PlayClips(row.show, aMessage.HasSecondLine());
    }
    // Shakes need no clip: they run with UI animation off as well.
    if (!row.shake)
    {
        return;
    }
    if (AutoShake* shake = m_mainShake.Get())
    {
        shake->Shake();
    }
    if (AutoShake* shake = m_secondShake.Get(); shake && aMessage.HasSecondLine())
    {
        shake->Shake();
    }
}

template <class TMessage>
bool SnowboardMessageQueue<TMessage>::PlayHideEffect(const TMessage& aMessage)
{
    if (!Tq_GameplayFramework::TqQualitySettings::UIAnimationActive())
    {
        return false;
    }
    return PlayClips(Effects().at(static_cast<std::size_t>(aMessage.Effect())).hide, aMessage.HasSecondLine());
}

template <class TMessage>
bool SnowboardMessageQueue<TMessage>::PlayClips(const EffectClips& aClips, bool aWithSecond)
{
    bool playing = false;
    if (engine::Animation* second = m_secondAnimation.Get(); second && aClips.second && aWithSecond)
    {
        playing = second->Play(aClips.second);
    }
    if (engine::Animation* main = m_mainAnimation.Get(); main && aClips.main)
    {
        // Play stands left of the || on purpose: the other way round, a playing second line would
        // keep the main clip from starting.
        playing = main->Play(aClips.main) || playing;
    }
    return playing;
}

template <class TMessage>
bool SnowboardMessageQueue<TMessage>::AnyClipPlaying() const
{
    // A clip on a hidden element stands still: nothing would ever end it.
    const auto playing = [](const engine::Animation* aAnimation) {
        return aAnimation && aAnimation->IsActiveAndEnabled() && aAnimation->IsPlaying();
    };
    return playing(m_mainAnimation.Get()) || playing(m_secondAnimation.Get());
}

template <class TMessage>
void SnowboardMessageQueue<TMessage>::StopAnimation()
{
    for (AutoShake* shake : {m_mainShake.Get(), m_secondShake.Get()})
    {
        if (shake)
        {
            shake->StopShake();
        }
    }
    if (!Tq_GameplayFramework::TqQualitySettings::UIAnimationActive())
    {
        return;
    }
    for (engine::Animation* animation : {m_mainAnimation.Get(), m_secondAnimation.Get()})
    {
        if (animation)
        {
            animation->Stop();
        }
    }
}

// Shows the most important message, the earliest of equals. Its follow-up takes over the front
// slot instead of going to the back, so the stable sort keeps it ahead of waiting messages of the
// same type.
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

// The order matters: old clips stop before the hide clip starts, and the current message is reset
// last because its effect selects that clip. With no current message the display is cleared at
// once.
template <class TMessage>
void SnowboardMessageQueue<TMessage>::HideMessage()
{
    FindElementsOnce();
    StopAnimation();
    // The hide clips take the texts off screen; until they have played the texts stay.
    m_clearAfterClips = m_currentMessage && PlayHideEffect(*m_currentMessage);
    if (!m_clearAfterClips)
    {
        ClearDisplay();
    }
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
    // Set only once the layout exists, so earlier calls leave the search open and the next show or
    // hide tries again.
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
    if (m_clearAfterClips && !AnyClipPlaying())
    {
        m_clearAfterClips = false;
        ClearDisplay();
    }
    const float now = engine::Time::GameTime();
    if (m_forcedMessage)
    {
        // A more important message keeps the screen for its full time: shown at 10.0, it holds the
        // forced one back until 13.0.
        if (m_currentMessage && m_currentMessage->Type() < m_forcedMessage->Type() &&
            now - m_currentMessage->ShownTime() < MESSAGE_TIME)
        {
            return;
        }
        // Repeated every frame, which renews the shown time, so the forced message does not expire
        // and the queue waits until it is cleared.
        ShowMessage(*m_forcedMessage);
        return;
    }
    if (m_currentMessage && now - m_currentMessage->ShownTime() >= MESSAGE_TIME)
    {
        // Hiding resets the current message, so the next one plays its own effect even when it has
        // the same type. If one is waiting, ShowMessage stops the hide clip just begun; it plays
        // out only when the queue is empty.
        HideMessage();
        if (!m_arMessages.empty())
        {
            ShowQueuedMessage();
        }
    }
}

// Replacing a forced message hides it first, so setting the same one again replays its effect and
// records it again. The closing UpdateMessages shows the new one within this call, unless a more
// important message still has time left.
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
    // Reset before HideMessage, which then finds no message to play a hide clip for and clears the
    // display at once.
    m_currentMessage.reset();
    m_forcedMessage.reset();
    m_arMessages.clear();
    HideMessage();
}

// The header declares these two instantiations extern, so other files rely on these lines to link;
// a further message type needs a line in both places.
template class SnowboardMessageQueue<SnowboardScoringMessage>;
template class SnowboardMessageQueue<SnowboardTimegateMessage>;
