#include "hud/SnowboardScoringMessage.h"

#include <utility>

namespace
{
constexpr std::int32_t TYPE_BITS = 32;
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
    // The type taken modulo 32 as a shift count wraps -1 round to 31.
    const std::int32_t shift = ((static_cast<std::int32_t>(m_type) % TYPE_BITS) + TYPE_BITS) % TYPE_BITS;
    return 1u << shift;
}
