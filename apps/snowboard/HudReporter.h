#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <ostream>
#include <string>

class SnowboardHUD;

// Prints what the run's HUD shows and plays: its timer as it steps, the timer turning
// red, every HUD sound (beeps, GO, the end of the round), the centre messages other than
// the countdown and tricks and the time extensions, each when it reaches the screen, the
// touch stick taken and let go, the action buttons held and released, and the pause; from
// the scoring display the two trick lines, the score as a roll starts and ends, the
// multiplier, the boost stage and the display's own sounds; in the tutorial its tip bar
// sliding in and out, the lit glows and the task's progress line.
class HudReporter : public engine::Component
{
    ENGINE_CLASS(HudReporter)

public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }

private:
    void Say(const std::string& aText) const;
    void WatchTimer(const SnowboardHUD& aHud);
    void WatchControls(const SnowboardHUD& aHud);
    void WatchMessages(const SnowboardHUD& aHud);
    void WatchScoring(const SnowboardHUD& aHud);
    void WatchTutorial(const SnowboardHUD& aHud);

    std::ostream* m_out = nullptr;
    engine::EventToken m_soundToken;
    engine::Ref<SnowboardHUD> m_hud;
    std::string m_timer;
    bool m_red = false;
    bool m_stickHeld = false;
    int m_button = -1;
    bool m_paused = false;
    std::size_t m_messagesSeen = 0;
    std::size_t m_extensionsSeen = 0;
    std::string m_trickLines;
    std::string m_multiplier;
    int m_boostStage = 0;
    bool m_rolling = false;
    std::size_t m_soundsSeen = 0;
    int m_tipBarPlace = 0;
    std::string m_glows;
    std::string m_taskLine;
};
