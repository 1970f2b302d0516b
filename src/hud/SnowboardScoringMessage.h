#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One centre-screen message of a run: its lines, its priority class (a lower type is
// more important), the points line and the show animation.
class SnowboardScoringMessage
{
public:
    enum class eMessageType : std::int32_t
    {
        none = -1,
        levelCompleted = 0,
        waiting_for_opponent = 1,
        timeup = 2,
        timegate_passed = 3,
        missed_flag = 4,
        trick_completed = 5,
        follow_up = 6,
        objective = 7,
        pickup = 8,
        points_lost = 9,
        balance_lost = 10,
        balance = 11,
        special_trick = 12,
        qty = 13,
    };

    enum class eMessageEffect : std::int32_t
    {
        none = 0,
        pop_and_shake = 1,
        shake = 2,
        pop = 3,
        popoff = 4,
        pan_down_and_fade = 5,
    };

    SnowboardScoringMessage(std::string aMessage, eMessageType aType, std::int64_t aPoints, eMessageEffect aEffect);
    SnowboardScoringMessage(std::vector<std::string> aMessages, eMessageType aType, std::int64_t aPoints,
                            eMessageEffect aEffect);

    const std::vector<std::string>& Messages() const { return m_messages; }
    eMessageType Type() const { return m_type; }
    std::int64_t Points() const { return m_points; }
    eMessageEffect Effect() const { return m_effect; }
    // The points line shows, and its effects play, only for points other than 0.
    bool HasSecondLine() const { return m_points != 0; }
    float ShownTime() const { return m_shownTime; }
    void SetShownTime(float aTime) { m_shownTime = aTime; }
    // 1 shifted by the type modulo 32, so type none takes bit 31.
    std::uint32_t TypeBit() const;
    // A single line the same as the new message's first: showing it again adds nothing.
    bool IsDoubleOf(const SnowboardScoringMessage& aNew) const;
    bool HasSameText(const SnowboardScoringMessage& aOther) const { return m_messages == aOther.m_messages; }
    // The lines after the first, as a follow-up of the same points and effect.
    std::optional<SnowboardScoringMessage> FollowUp() const;

private:
    std::vector<std::string> m_messages;
    eMessageType m_type = eMessageType::none;
    float m_shownTime = 0.0f;
    std::int64_t m_points = 0;
    eMessageEffect m_effect = eMessageEffect::none;
};

// One message of the boardercross time display: the seconds a gate gave.
class SnowboardTimegateMessage
{
public:
    enum class eMessageType : std::int32_t
    {
        none = -1,
        timegate_passed = 0,
        qty = 1,
    };
    using eMessageEffect = SnowboardScoringMessage::eMessageEffect;

    SnowboardTimegateMessage(std::string aMessage, eMessageType aType, double aSecondsGained, eMessageEffect aEffect);

    const std::string& Message() const { return m_message; }
    eMessageType Type() const { return m_type; }
    double SecondsGained() const { return m_secondsGained; }
    eMessageEffect Effect() const { return m_effect; }
    // The seconds line shows, and its effects play, only for a gain other than 0.
    bool HasSecondLine() const { return m_secondsGained != 0.0; }
    float ShownTime() const { return m_shownTime; }
    void SetShownTime(float aTime) { m_shownTime = aTime; }
    std::uint32_t TypeBit() const;
    bool IsDoubleOf(const SnowboardTimegateMessage& aNew) const { return m_message == aNew.m_message; }
    bool HasSameText(const SnowboardTimegateMessage& aOther) const { return m_message == aOther.m_message; }
    // One line only: nothing follows it.
    std::optional<SnowboardTimegateMessage> FollowUp() const { return std::nullopt; }

private:
    std::string m_message;
    eMessageType m_type = eMessageType::none;
    float m_shownTime = 0.0f;
    eMessageEffect m_effect = eMessageEffect::none;
    double m_secondsGained = 0.0;
};
