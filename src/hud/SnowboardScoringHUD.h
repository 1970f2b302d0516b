#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "hud/SnowboardScoringMessage.h"

#include <cstdint>
#include <utility>
#include <vector>

class SnowboardPlayerState;
class SnowboardScoringComponent;
class SnowboardScoringMessageManager;
class SnowboardSpeedBoostMultiplier;

// The scoring display of a local player's HUD, as far as the run rules and the rider
// use it: it follows the possessed rider's scoring and, in a boardercross run, lends its
// speed boost to the rider's physics and sound; in a networked race it keeps the two
// racers and their places.
class SnowboardScoringHUD : public engine::Component
{
    ENGINE_CLASS(SnowboardScoringHUD)

public:
    enum class ePlayerPlaceState : std::int32_t
    {
        FIRST = 0,
        SECOND = 1,
    };

    // The scoring of the rider its HUD's controller possesses, or null.
    SnowboardScoringComponent* Scoring() const;
    // That rider's speed boost (it only ever boosts in boardercross), or null.
    SnowboardSpeedBoostMultiplier* SpeedBoost() const;
    // The score counter starts again from nothing (a timed-out run scores 0).
    void ClearPointsRoller() { m_pointsRollerCleared = true; }
    bool IsPointsRollerCleared() const { return m_pointsRollerCleared; }

    engine::Ref<SnowboardScoringMessageManager> m_messageManager;
    engine::Ref<SnowboardPlayerState> PlayerOneState;
    engine::Ref<SnowboardPlayerState> PlayerTwoState;
    ePlayerPlaceState PlayerOnePlace = ePlayerPlaceState::FIRST;
    ePlayerPlaceState PlayerTwoPlace = ePlayerPlaceState::SECOND;
    // The message queues as the course elements and objectives fill them: a centre
    // message goes to the message manager when the display has one, which may drop or
    // clear it; headless the display also keeps every one it was given, in order, for
    // whoever reads the run.
    void QueueMessage(SnowboardScoringMessage aMessage);
    void QueueTimegateMessage(SnowboardTimegateMessage aMessage) { m_timegateMessages.push_back(std::move(aMessage)); }
    const std::vector<SnowboardScoringMessage>& ShownMessages() const { return m_messages; }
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
