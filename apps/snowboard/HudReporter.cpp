/*
 * Prints a line when something the HUD shows differs from the last look. LateUpdate finds the
 * current HUD and passes it to the Watch methods, which compare its state with the copies kept in
 * members, print through Say and store the new value. Messages and the scoring display's sounds
 * come as growing lists, so an index marks how far each has been read; the HUD's own sounds arrive
 * through an event, bound between OnEnable and OnDisable. The stored copies move on even while no
 * output is set, so a stream given later starts with the next change.
 */
#include "HudReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "RunReporter.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "hud/SnowboardTimegateMessageManager.h"
#include "input/TqInput_Old.h"
#include "rules/SnowboardGame.h"
#include "tools/ReportTimestamp.h"
#include "ui/PointsRoller.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// The timer is shown at each quarter minute, and every second once it is red.
constexpr int TIMER_STEP_SECONDS = 15;
// Two digits, a separator and two digits: the part compared from frame to frame. Anything after it
// may run on without a new line being printed.
constexpr std::size_t MINUTES_AND_SECONDS = 5;
// Indexed by the value of SnowboardHUD::ButtonInput, so the order must match that enum, and a new
// button needs a name here.
constexpr std::array<const char*, 4> BUTTON_NAMES = {"GRAB_BUTTON", "GRIND_BUTTON", "KICK_BUTTON", "OLLIE_BUTTON"};
// A percentage on the tutorial's progress line is read in quarters.
constexpr int PERCENT_STEP = 25;
// Where the tip bar is: out of sight, on its way, or in.
enum TipBarPlace
{
    // Zero, the start value of m_tipBarPlace: a bar that is hidden from the beginning prints
    // nothing.
    TIP_BAR_OUT,
    TIP_BAR_MOVING,
    TIP_BAR_IN,
};

bool IsShownElsewhere(SnowboardScoringMessage::eMessageType aType)
{
    using Type = SnowboardScoringMessage::eMessageType;
    // The countdown and the tricks have their own lines.
    return aType == Type::none || aType == Type::trick_completed || aType == Type::follow_up;
}

// A message that another replaced in the frame it came up never reached the screen: it
// waits its turn and is printed once, when it does show.
template <class TMessage>
bool DisplacedAtOnce(const std::vector<TMessage>& aShown, std::size_t aIndex)
{
    // Shown times of 4.0, 4.0 and 6.5 drop the first and keep the other two. The newest entry has
    // no successor and is kept; writing aIndex + 1 avoids size() - 1, which would wrap on an empty
    // list.
    return aIndex + 1 < aShown.size() && aShown[aIndex + 1].ShownTime() == aShown[aIndex].ShownTime();
}
} // namespace

ENGINE_REGISTER_CLASS(HudReporter);

const engine::ClassInfo& HudReporter::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<HudReporter, engine::Component>("HudReporter").Build();
    return info;
}

void HudReporter::OnEnable()
{
    // The event belongs to the class, not to one HUD, so the binding survives a change of HUD. The
    // handler holds this, hence the token kept for OnDisable.
    m_soundToken =
        SnowboardHUD::OnSoundPlayed.Add([this](const std::string& aName) { Say("hud sound " + aName); }, this);
}

void HudReporter::OnDisable()
{
    SnowboardHUD::OnSoundPlayed.Remove(m_soundToken);
}

void HudReporter::LateUpdate()
{
    const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
    if (!hud)
    {
        return;
    }
    if (hud != m_hud.Get())
    {
        // The Ref takes a non-const pointer, hence the cast; the HUD is only read here. A new HUD
        // brings new lists, and the old indexes would skip its first messages and sounds.
        m_hud = const_cast<SnowboardHUD*>(hud);
        m_timer.clear();
        m_messagesSeen = 0;
        m_soundsSeen = 0;
    }
    WatchTimer(*hud);
    WatchControls(*hud);
    WatchMessages(*hud);
    WatchScoring(*hud);
    WatchTutorial(*hud);
}

void HudReporter::WatchTimer(const SnowboardHUD& aHud)
{
    const std::string& text = aHud.TimerText();
    // Colour first: m_red decides below whether this second is printed.
    if (aHud.IsTimerRed() != m_red)
    {
        m_red = aHud.IsTimerRed();
        Say(m_red ? "hud timer turns red" : "hud timer back to white");
    }
    const std::string shown = text.substr(0, MINUTES_AND_SECONDS);
    // The length test also guards substr(3, 2) below, which throws on a text shorter than 3. An
    // unchanged minute and second ends the look here.
    if (text.size() < MINUTES_AND_SECONDS || shown == m_timer.substr(0, MINUTES_AND_SECONDS))
    {
        return;
    }
    m_timer = text;
    const int seconds = std::atoi(shown.substr(3, 2).c_str());
    // In white, 00:45 is printed because 45 % 15 is 0, and 00:44 is not; in red both are.
    if (m_red || seconds % TIMER_STEP_SECONDS == 0)
    {
        Say("hud timer " + text);
    }
}

void HudReporter::WatchControls(const SnowboardHUD& aHud)
{
    const bool held = aHud.LastRawJoystickInput != engine::Vector2() || aHud.stickTouchHoldCount > 0;
    if (held != m_stickHeld)
    {
        m_stickHeld = held;
        Say(held ? "hud stick taken" : "hud stick let go");
    }
    // -1 stands for no button, as 0 is a real index into BUTTON_NAMES.
    const int button =
        aHud.activeButton == SnowboardHUD::ButtonInput::NotActive ? -1 : static_cast<int>(aHud.activeButton);
    // A direct change from 0 to 2 prints GRAB_BUTTON released, then KICK_BUTTON held.
    if (button != m_button)
    {
        if (m_button >= 0)
        {
            Say(std::string("hud ") + BUTTON_NAMES[static_cast<std::size_t>(m_button)] + " released");
        }
        if (button >= 0)
        {
            Say(std::string("hud ") + BUTTON_NAMES[static_cast<std::size_t>(button)] + " held");
        }
        m_button = button;
    }
    if (aHud.IsPaused() != m_paused)
    {
        m_paused = aHud.IsPaused();
        Say(m_paused ? "hud paused" : "hud resumed");
    }
}

void HudReporter::WatchMessages(const SnowboardHUD& aHud)
{
    const SnowboardScoringHUD* scoring = aHud.ScoringHUD();
    const SnowboardScoringMessageManager* manager = scoring ? scoring->m_messageManager.Get() : nullptr;
    // Ends the look at the time extensions as well; past this point scoring is known to be
    // non-null.
    if (!manager)
    {
        return;
    }
    // As the centre display shows them, one after another.
    const std::vector<SnowboardScoringMessage>& messages = manager->ShownHistory();
    for (std::size_t index = m_messagesSeen; index < messages.size(); ++index)
    {
        const SnowboardScoringMessage& message = messages[index];
        if (IsShownElsewhere(message.Type()) || DisplacedAtOnce(messages, index))
        {
            continue;
        }
        std::string lines;
        for (const std::string& line : message.Messages())
        {
            lines += (lines.empty() ? "" : " / ") + line;
        }
        Say("hud message " + lines +
            (message.Points() != 0 ? ", " + RunReporter::Points(message.Points()) + " points" : ""));
    }
    // Skipped messages count as read too, so they are not looked at again.
    m_messagesSeen = messages.size();
    // The time extensions beside the combo display, as their queue shows them.
    const SnowboardTimegateMessageManager* extensions = scoring->TimegateMessageManager();
    if (!extensions)
    {
        return;
    }
    const std::vector<SnowboardTimegateMessage>& shown = extensions->ShownHistory();
    for (std::size_t index = m_extensionsSeen; index < shown.size(); ++index)
    {
        const SnowboardTimegateMessage& message = shown[index];
        if (DisplacedAtOnce(shown, index))
        {
            continue;
        }
        Say("hud time extension " + message.Message() +
            (message.SecondsGained() != 0.0
                 ? " " + SnowboardTimegateMessageManager::SecondsLine(message.SecondsGained())
                 : std::string()));
    }
    m_extensionsSeen = shown.size();
}

void HudReporter::WatchScoring(const SnowboardHUD& aHud)
{
    const SnowboardScoringHUD* scoring = aHud.ScoringHUD();
    if (!scoring)
    {
        return;
    }
    const std::string& current = scoring->CurrentTrickLine();
    const std::string& previous = scoring->PreviousTrickLine();
    // One key for both lines; the bar tells a trick in the current line from the same text in the
    // previous one. With both empty the key is just the bar and its spaces, which differs from the
    // initial empty string, so the inner test keeps that first look silent.
    const std::string lines = current + " | " + previous;
    if (lines != m_trickLines)
    {
        m_trickLines = lines;
        if (!current.empty() || !previous.empty())
        {
            Say("hud tricks " + (current.empty() ? "-" : current) + " / " + (previous.empty() ? "-" : previous));
        }
    }
    // Both ends of a roll print: the start with the total and the points being added, the end with
    // the total alone.
    if (const PointsRoller* roller = scoring->Roller(); roller && roller->IsRolling() != m_rolling)
    {
        m_rolling = roller->IsRolling();
        Say(m_rolling ? "hud score " + RunReporter::Points(roller->Total()) + " + " +
                            RunReporter::Points(roller->Current()) + " rolling"
                      : "hud score " + RunReporter::Points(roller->Total()));
    }
    const std::string multiplier = scoring->MultiplierLine();
    if (multiplier != m_multiplier)
    {
        m_multiplier = multiplier;
        Say(multiplier.empty() ? "hud multiplier gone" : "hud multiplier " + multiplier);
    }
    if (scoring->BoostStage() != m_boostStage)
    {
        m_boostStage = scoring->BoostStage();
        Say("hud boost stage " + std::to_string(m_boostStage));
    }
    const std::vector<std::string>& sounds = scoring->PlayedSounds();
    for (std::size_t index = m_soundsSeen; index < sounds.size(); ++index)
    {
        Say("hud sound " + sounds[index]);
    }
    m_soundsSeen = sounds.size();
}

void HudReporter::WatchTutorial(const SnowboardHUD& aHud)
{
    if (!SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        return;
    }
    if (const engine::SceneObject* bar = aHud.tutorialBarGO.Get())
    {
        const float y = bar->GetTransform().GetLocalPosition().y;
        // A small tolerance, since a float that slid into place need not equal the constant
        // exactly.
        const int place = std::abs(y - SnowboardHUD::TIP_BAR_SHOWN_Y) < 1e-3f    ? TIP_BAR_IN
                          : std::abs(y - SnowboardHUD::TIP_BAR_HIDDEN_Y) < 1e-3f ? TIP_BAR_OUT
                                                                                 : TIP_BAR_MOVING;
        // A bar in transit is not stored, so in, moving, in prints nothing, and in, moving, out
        // prints once, at the end.
        if (place != m_tipBarPlace && place != TIP_BAR_MOVING)
        {
            const engine::KitText* text = aHud.tutorialText.Get();
            // A game pad keeps the touch controls, and with them the glows, hidden.
            const bool pad = Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController();
            Say(place == TIP_BAR_IN ? "hud tip bar in: " + (text ? text->ShownText() : std::string()) +
                                          (pad ? " (no glows: a game pad is in use)" : "")
                                    : std::string("hud tip bar out"));
        }
        m_tipBarPlace = place == TIP_BAR_MOVING ? m_tipBarPlace : place;
    }
    std::string glows;
    for (const std::string& glow : aHud.LitGlows())
    {
        glows += (glows.empty() ? "" : ", ") + glow;
    }
    if (glows != m_glows)
    {
        m_glows = glows;
        Say(glows.empty() ? "hud glows off" : "hud glows " + glows);
    }
    const SnowboardScoringHUD* scoring = aHud.ScoringHUD();
    std::string line = scoring ? scoring->TutorialTaskLine() : std::string();
    if (!line.empty() && line.back() == '%')
    {
        // A percentage counts on every frame: it is read at each quarter.
        const std::size_t digits = line.find_last_not_of("0123456789", line.size() - 2) + 1;
        // For "Grabs 62%" digits is 6, atoi reads 62 and stops at the sign, and 62 / 25 * 25 in
        // whole numbers is 50: the line becomes "Grabs 50%" and stays so up to 74.
        const int percent = std::atoi(line.c_str() + digits);
        line = line.substr(0, digits) + std::to_string(percent / PERCENT_STEP * PERCENT_STEP) + "%";
    }
    if (line != m_taskLine)
    {
        m_taskLine = line;
        Say(line.empty() ? "hud task progress hidden" : "hud task " + line);
    }
}

void HudReporter::Say(const std::string& aText) const
{
    if (!m_out)
    {
        return;
    }
    char line[320];
    std::snprintf(line, sizeof line, "%s  %s\n", ReportTimestamp().c_str(), aText.c_str());
    *m_out << line;
}
