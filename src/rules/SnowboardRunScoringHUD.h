#pragma once

#include <string>

class SnowboardPlayerState;
class SnowboardScoringComponent;

// The scoring half of a local player's HUD as the run's rules use it: the course
// elements' messages, the end of the run's clean-up, the places of a networked race and
// the rider's scoring. The display lives above the rules and derives from this; the
// rules reach it through SnowboardRunHUD::ScoringHUD.
class SnowboardRunScoringHUD
{
public:
    virtual ~SnowboardRunScoringHUD() = default;

    // The scoring of the rider its HUD's controller possesses, or null.
    virtual SnowboardScoringComponent* Scoring() const = 0;
    // In a networked race: the two racers, and whether racer one is in first place.
    virtual SnowboardPlayerState* PlayerOne() const = 0;
    virtual SnowboardPlayerState* PlayerTwo() const = 0;
    virtual bool IsPlayerOneFirst() const = 0;

    // The start gate shows the boardercross speed display.
    virtual void ShowBoardercrossSpeedHUD() = 0;
    // A time gate passed: its centre message, then the seconds it gave on the time display.
    virtual void QueueCheckpointMessage(const std::string& aText) = 0;
    virtual void QueueTimeExtensionMessage(const std::string& aText, double aSecondsGained) = 0;
    virtual void QueueMissedFlagMessage(const std::string& aText) = 0;
    // At the end of a run only the time-up and objective messages stay queued.
    virtual void ClearMessagesAtRunEnd() = 0;
};
