#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "hud/SnowboardScoringMessage.h"

#include <utility>
#include <vector>

class SnowboardScoringComponent;
class SnowboardSpeedBoostMultiplier;

// The scoring display of a local player's HUD, as far as the run rules and the rider
// use it: it follows the possessed rider's scoring and, in a boardercross run, lends its
// speed boost to the rider's physics and sound.
class SnowboardScoringHUD : public engine::Component
{
    ENGINE_CLASS(SnowboardScoringHUD)

public:
    // The scoring of the rider its HUD's controller possesses, or null.
    SnowboardScoringComponent* Scoring() const;
    // That rider's speed boost (it only ever boosts in boardercross), or null.
    SnowboardSpeedBoostMultiplier* SpeedBoost() const;
    // The score counter starts again from nothing (a timed-out run scores 0).
    void ClearPointsRoller() { m_pointsRollerCleared = true; }
    bool IsPointsRollerCleared() const { return m_pointsRollerCleared; }

    // The message queues as the course elements and objectives fill them; headless the
    // display keeps them in order for whoever reads them.
    void QueueMessage(SnowboardScoringMessage aMessage) { m_messages.push_back(std::move(aMessage)); }
    void QueueTimegateMessage(SnowboardTimegateMessage aMessage) { m_timegateMessages.push_back(std::move(aMessage)); }
    const std::vector<SnowboardScoringMessage>& QueuedMessages() const { return m_messages; }
    const std::vector<SnowboardTimegateMessage>& QueuedTimegateMessages() const { return m_timegateMessages; }
    // The start gate shows the boardercross speed display.
    void ShowBoardercrossSpeedHUD() { m_boardercrossSpeedShown = true; }
    bool IsBoardercrossSpeedShown() const { return m_boardercrossSpeedShown; }

private:
    bool m_pointsRollerCleared = false;
    bool m_boardercrossSpeedShown = false;
    std::vector<SnowboardScoringMessage> m_messages;
    std::vector<SnowboardTimegateMessage> m_timegateMessages;
};
