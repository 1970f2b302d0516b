// The scoring display's answers to the run's rules: the race places and the course
// elements' messages (SnowboardRunScoringHUD).
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "rules/SnowboardPlayerState.h"

SnowboardPlayerState* SnowboardScoringHUD::PlayerOne() const
{
    return PlayerOneState.Get();
}

SnowboardPlayerState* SnowboardScoringHUD::PlayerTwo() const
{
    return PlayerTwoState.Get();
}

bool SnowboardScoringHUD::IsPlayerOneFirst() const
{
    // Only racer one's place is read, never PlayerTwoPlace, so code that swaps the places must
    // keep the two fields opposite. PlayerOnePlace starts as FIRST, so this is true until
    // something changes it.
    return PlayerOnePlace == ePlayerPlaceState::FIRST;
}

void SnowboardScoringHUD::QueueCheckpointMessage(const std::string& aText)
{
    // Zero points make HasSecondLine() false, so the message carries its text without a points
    // line.
    QueueMessage(SnowboardScoringMessage(aText, SnowboardScoringMessage::eMessageType::timegate_passed, 0,
                                         SnowboardScoringMessage::eMessageEffect::pop_and_shake));
}

void SnowboardScoringHUD::QueueTimeExtensionMessage(const std::string& aText, double aSecondsGained)
{
    // This goes to the timegate queue, whose second line depends on the seconds: a gain of 0
    // leaves the text alone.
    QueueTimegateMessage(SnowboardTimegateMessage(aText, SnowboardTimegateMessage::eMessageType::timegate_passed,
                                                  aSecondsGained, SnowboardTimegateMessage::eMessageEffect::pop));
}

void SnowboardScoringHUD::QueueMissedFlagMessage(const std::string& aText)
{
    QueueMessage(SnowboardScoringMessage(aText, SnowboardScoringMessage::eMessageType::missed_flag, 0,
                                         SnowboardScoringMessage::eMessageEffect::pop_and_shake));
}

void SnowboardScoringHUD::ClearMessagesAtRunEnd()
{
    SnowboardScoringMessageManager* messages = m_messageManager.Get();
    // Without a manager this does nothing, and m_messages keeps its entries either way.
    if (!messages)
    {
        return;
    }
    using Type = SnowboardScoringMessage::eMessageType;
    // A throwaway message is built just to reach TypeBit(), which keeps this mask in step with the
    // bits messages report. timeup (2) gives 4 and objective (7) gives 128, so the mask is 132.
    const auto bit = [](Type aType) { return SnowboardScoringMessage("", aType, 0, {}).TypeBit(); };
    messages->ClearMessagesExceptType(bit(Type::timeup) | bit(Type::objective));
}
