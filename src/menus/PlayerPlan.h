#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Engine;
class InputBackend;
} // namespace engine

// A scripted player's plan for a whole session, read from JSON. The step forms of the
// UI plans hold ({"press": NAME}, {"pad": DIR}, {"type": TEXT}, {"waitText"},
// {"waitControl"}, {"waitScreen"}, {"frames": N}, {"look": LABEL}; a pad input goes through
// a game pad the player plugs in at its first use), and a session adds:
//   {"waitScene": NAME}               the loaded scene of that name
//   {"waitPopup": true}               any popup shown
//   {"answer": BUTTON}                waits for a popup, then presses its button
//   {"ifPopup": BUTTON, "steps": [...]}  when a popup with that control shows within the
//                                     time-out (3 s), the steps (else a press of it)
//   {"seconds": S}                    plays on for S seconds of game time
//   {"mode": "Freestyle"}             presses the main menu's button of that mode
//   {"track": "Level1"}               browses track selection to the track (id or scene)
//   {"ride": SCRIPT, "replay": "watch"|"skip"}   the run under the input script
//      with "pauseAt": S, "paused": [...]   at S seconds after go the pause button (a
//                                     TV's pad start) is pressed and the steps play on the pause menu
//                                     (a restart there rides on, a quit ends the ride)
//   {"input": SCRIPT}                 from here on the player plays the input script under
//                                     the plan's presses ("none": hands off again)
//   {"scene": NAME, "else": OTHER, "steps": [...]}  the steps when the build has the
//                                     scene; else, once the game asks for it, OTHER
//   {"open": NAME}                    the shown screen switches to the scene, as its own
//                                     buttons do (for a screen no menu leads to)
//   {"store": {PRODUCT: OUTCOME}}     how the headless store answers the next purchases of
//                                     each product key: complete, cancel, fail or never
//   {"repeat": N or "runs", "steps": [...]}
//   {"network": "off"|"on"}           the device loses or regains its network
//   {"margin": LABEL}                 prints the shown controls a TV's margin would crop
//   {"screen": "1600x900"}            the screen changes size; prints the layouts' width
//                                     scales before and after
//   {"gui": LABEL}                    presses the debug GUI's button of that label, once a
//                                     GUI pass draws it, in the next pass
//   {"guiLook": TITLE}                plays a frame, then prints the labels and buttons its
//                                     GUI pass drew
//   {"quit": true}                    waits for the game to quit
//   {"tap": OBJECT}                   a touch on the centre of the shown object of that name
//                                     (a label, a touch area), which no control answers
//   {"drag": CONTROL, "by": [X, Y]}   a finger down on the control moves X, Y screen
//                                     pixels and lifts; prints where the control went
// From the first "gui" or "guiLook" step on, the lines the game logs are printed too
// ("  log: ..."), after the "gui", "guiLook" or "seconds" step during which they came.
// Waits take an optional "timeout" in seconds (game time on the virtual clock).
struct PlayerPlanStep
{
    std::string action;
    std::string value;
    std::string otherwise;
    std::string replay;
    double number = 0.0;
    double pauseAt = 0.0;
    int count = 0;
    bool repeatRuns = false;
    float timeout = 0.0f;
    std::vector<PlayerPlanStep> steps;
    std::vector<PlayerPlanStep> paused;
    // The store step's product keys and outcomes, by key.
    std::vector<std::pair<std::string, std::string>> storeOutcomes;
    // The drag step's distance, in screen pixels.
    std::pair<float, float> dragBy;
};

class PlayerPlan
{
public:
    static constexpr float DEFAULT_TIMEOUT = 10.0f;
    static constexpr float SCENE_TIMEOUT = 60.0f;
    static constexpr float RIDE_TIMEOUT = 900.0f;
    static constexpr float OPTIONAL_TIMEOUT = 3.0f;
    static constexpr int MAX_NESTING = 8;
    static constexpr int MAX_REPEAT = 100;

    // Null and a message naming the place ("LINE:COLUMN: ") and the step when the text is
    // not a valid plan; Load's message starts with the file ("FILE:LINE:COLUMN: ").
    static std::optional<PlayerPlan> Parse(std::string_view aJson, std::string& aError);
    static std::optional<PlayerPlan> Load(const std::string& aPath, std::string& aError);

    // The input scripts the plan's runs ride and its input steps play, each once, in the
    // plan's order.
    std::vector<std::string> Scripts() const;

    std::vector<PlayerPlanStep> steps;
};

// What the session around the plan provides: the run's input and reporters.
struct PlayerPlanHooks
{
    // The input backend of the run under the script (null: the script cannot be used).
    std::function<std::unique_ptr<engine::InputBackend>(const std::string&)> rideInput;
    // Called when the run's rider is on the track and the player takes control.
    std::function<void()> rideStarted;
};

struct PlayerPlanOptions
{
    std::string mode;
    std::string track;
    int runs = 1;
};

// Plays a plan in the running engine, printing one line for each thing a player notices:
// scenes, popups and presses. False after one line naming what never came.
class PlayerPlanRunner
{
public:
    PlayerPlanRunner(engine::Engine& aEngine, std::ostream& aOut, PlayerPlanHooks aHooks, PlayerPlanOptions aOptions);
    ~PlayerPlanRunner();
    PlayerPlanRunner(const PlayerPlanRunner&) = delete;
    PlayerPlanRunner& operator=(const PlayerPlanRunner&) = delete;

    bool Run(const PlayerPlan& aPlan);
    const std::string& Error() const { return m_error; }
    int RunsRidden() const { return m_runs; }

    // The main-menu button of a mode name ("Freestyle" -> "FREESTYLE"), or empty.
    static std::string ModeButton(std::string_view aMode);
    // Whether the content has that track, by id or scene.
    static bool IsTrack(std::string_view aTrack);

private:
    struct Listeners;

    bool RunSteps(const std::vector<PlayerPlanStep>& aSteps);
    bool RunStep(const PlayerPlanStep& aStep);
    bool Press(const std::string& aControl, float aTimeout);
    bool Answer(const std::string& aButton, float aTimeout);
    bool Drag(const PlayerPlanStep& aStep);
    bool Tap(const std::string& aObject, float aTimeout);
    void PrintOpenedLinks();
    bool WaitScene(const std::string& aScene, float aTimeout);
    bool BrowseTo(const std::string& aTrack);
    bool Ride(const PlayerPlanStep& aStep);
    bool PauseDuringRide(const PlayerPlanStep& aStep);
    bool PlayInput(const std::string& aScript);
    bool Pause();
    bool SceneOrElse(const PlayerPlanStep& aStep);
    bool Open(const std::string& aScene);
    bool SetStoreOutcomes(const PlayerPlanStep& aStep);
    bool IfPopup(const PlayerPlanStep& aStep);
    bool WaitFor(const std::function<bool()>& aCondition, float aTimeout, const std::string& aWhat);
    void UsePlayer(std::unique_ptr<engine::InputBackend> aInner);
    bool Fail(const std::string& aLine);
    bool PressGui(const std::string& aLabel, float aTimeout);
    void LookGui(const std::string& aTitle);
    void PrintGuiLog();

    engine::Engine& m_engine;
    std::ostream& m_out;
    PlayerPlanHooks m_hooks;
    PlayerPlanOptions m_options;
    std::unique_ptr<Listeners> m_listeners;
    std::string m_error;
    int m_runs = 0;
    // The opened links already printed.
    std::size_t m_linksSeen = 0;
};
