/*
 * Builds the centre and timegate messages and answers what a queue asks of them: the type as a
 * mask bit, whether a new message repeats this one, and what comes next. A message with several
 * lines is worked through by calling FollowUp() on each result until it returns nothing.
 */
#include "hud/SnowboardScoringMessage.h"

#include <utility>

namespace
{
constexpr std::int32_t TYPE_BITS = 32;

// The type taken modulo 32 as a shift count wraps -1 round to 31.
std::uint32_t BitOf(std::int32_t aType)
{
    // In C++ -1 % 32 is -1, and shifting by a negative count is undefined, hence the added 32 and
    // second modulo: -1 becomes 31, while 2 stays 2 and gives 4.
    return 1u << (((aType % TYPE_BITS) + TYPE_BITS) % TYPE_BITS);
}
} // namespace

SnowboardScoringMessage::SnowboardScoringMessage(std::string aMessage, eMessageType aType, std::int64_t aPoints,
                                                 eMessageEffect aEffect)
    : SnowboardScoringMessage(std::vector<std::string>{std::move(aMessage)}, aType, aPoints, aEffect)
{
}

SnowboardScoringMessage::SnowboardScoringMessage(std::vector<std::string> aMessages, eMessageType aType,
                                                 std::int64_t aPoints, eMessageEffect aEffect)
    : m_messages(std::move(aMessages))
    , m_type(aType)
    , m_points(aPoints)
    , m_effect(aEffect)
{
}

std::uint32_t SnowboardScoringMessage::TypeBit() const
{
    return BitOf(static_cast<std::int32_t>(m_type));
}

bool SnowboardScoringMessage::IsDoubleOf(const SnowboardScoringMessage& aNew) const
{
    // The test is one-way: "A" is a double of "A, B", but "A, B" is not a double of "A", since its
    // second line is still to come.
    return m_messages.size() == 1 && !aNew.m_messages.empty() && m_messages.front() == aNew.m_messages.front();
}

std::optional<SnowboardScoringMessage> SnowboardScoringMessage::FollowUp() const
{
    if (m_messages.size() < 2)
    {
        // Stopping here for empty messages too keeps begin() + 1 below within range.
        return std::nullopt;
    }
    // Lines A, B, C yield B, C, then C, then nothing. The original type is replaced by follow_up,
    // while points and effect carry over.
    return SnowboardScoringMessage(std::vector<std::string>(m_messages.begin() + 1, m_messages.end()),
                                   eMessageType::follow_up, m_points, m_effect);
}

SnowboardTimegateMessage::SnowboardTimegateMessage(std::string aMessage, eMessageType aType, double aSecondsGained,
                                                   eMessageEffect aEffect)
    : m_message(std::move(aMessage))
    , m_type(aType)
    , m_effect(aEffect)
    , m_secondsGained(aSecondsGained)
{
}

std::uint32_t SnowboardTimegateMessage::TypeBit() const
{
    return BitOf(static_cast<std::int32_t>(m_type));
}
