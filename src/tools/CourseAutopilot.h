#pragma once

#include "engine/core/Ref.h"
#include "engine/input/InputBackend.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include "tools/CourseAirTricks.h"
#include "tools/TrackDescription.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SnowboardPawn;
class TrackCentreLine;

namespace engine
{
class ScriptedInputBackend;
} // namespace engine

// A player for scripted rides that follows the course. It is an input backend: each frame
// it looks at the rider and the track and writes the game pad's stick and buttons, so the
// rider is driven through the same controller path a player's pad takes. It steers toward
// the course line ahead, lines up with rails and holds grind over them, jumps off kickers
// with a spin or flip sized to the air and grabs in the air (CourseAirTricks), rides a
// halfpipe wall to wall, switches stance now and then on easy stretches and brakes before the
// fence at the bottom. It keeps its hands off the pad through the level intro, as a
// player watching it does. A script asks for it with
//   {"follow": "course", "skill": 0.7, "events": [...]}
// where skill (0 to 1) sets how fast it rides and how often it tries tricks; the script's
// own timeline events still play underneath.
class CourseAutopilot final : public engine::InputBackend
{
public:
    // Null when the script does not ask to follow the course (or cannot be read).
    static std::unique_ptr<CourseAutopilot> FromFile(const std::filesystem::path& aPath);
    static std::unique_ptr<CourseAutopilot> FromText(std::string_view aJson, std::string aSourceName);
    // Why the text is not a script that plays whole, the pilot's fields included:
    // "LINE:COLUMN: what", or empty.
    static std::string Problem(std::string_view aJson);
    // The same for a file, plain script or pilot's: one line naming the file and the place
    // ("FILE:LINE:COLUMN: what"), or empty when it plays whole.
    static std::string FileProblem(const std::filesystem::path& aPath);
    ~CourseAutopilot() override;

    void Poll(engine::InputState& aState) override;
    // Steers this rider instead of the running game's first one, so that each of several
    // riders can have a pilot of its own (its controller reading the pilot's state).
    void Follow(SnowboardPawn& aRider);

    float Skill() const { return m_skill; }
    // The pilot plays through the HUD's touch controls (a finger on the stick, a finger on
    // the held action button) instead of the game pad.
    bool UsesTouch() const { return m_touch; }

private:
    struct Rail
    {
        float from = 0.0f;
        float to = 0.0f;
        float offset = 0.0f;
        float height = 0.0f;
    };
    struct Span
    {
        float from = 0.0f;
        float to = 0.0f;
        float offset = 0.0f;
        float halfWidth = 0.0f;
        float height = 0.0f;
    };
    // The track features the pilot plans with, in track coordinates.
    struct Course
    {
        std::string file;
        std::vector<Rail> rails;
        std::vector<Span> kickers;
        std::vector<Span> obstacles;
        std::vector<Span> loops;
        std::vector<Span> rollers;
        std::vector<Span> pipes;
        // Where the finish line stands, 0 for a track without one.
        float finish = 0.0f;
    };
    struct Stick
    {
        float steer = 0.0f;
        float push = 0.0f;
        bool jump = false;
        bool grab = false;
        bool rearGrab = false;
        bool grind = false;
    };

    CourseAutopilot(float aSkill, bool aTouch, std::unique_ptr<engine::ScriptedInputBackend> aScript);

    static bool IsIntroOver();
    static bool IsPaused();
    bool LoadCourse();
    Stick Decide(const SnowboardPawn& aRider, const TrackCentreLine& aLine);
    float TargetOffset(float aAt, float aLook) const;
    float AvoidObstacles(float aAt, float aLook, float aOffset) const;
    const Rail* RailAhead(float aAt, float aReach) const;
    const Span* KickerAhead(float aAt, float aReach) const;
    const Span* PipeAt(float aAt) const;
    bool PipeAhead(float aAt, float aReach) const;
    // The stick's push that holds aHeld in and before a pipe: a tuck below it, a braking
    // skid past it by aMargin.
    static float PipePush(float aSpeed, float aHeld, float aMargin);
    // In a halfpipe: wall to wall, up each wall fast enough to fly above its lip.
    Stick RidePipe(const SnowboardPawn& aRider, const TrackCentreLine& aLine, float aAt, const Span& aPipe);
    bool RollerAhead(float aAt, float aReach) const;
    bool LoopAhead(float aAt, float aReach) const;
    float Steering(const SnowboardPawn& aRider, const TrackCentreLine& aLine, float aAt, float aOffset) const;
    float Push(float aSpeed, float aAt, const TrackCentreLine& aLine) const;
    Stick Fly(const SnowboardPawn& aRider, const TrackCentreLine& aLine, float aAt, float aSpeed);
    void StanceSwitch(const TrackCentreLine& aLine, float aAt, const Stick& aStick, float aSpeed, float aDelta,
                      Stick& aOut);
    static void Write(const Stick& aStick, engine::InputState& aState);
    void WriteTouches(const Stick& aStick, engine::InputState& aState);
    // The knob's place (in base radii from its centre) that offers what the pad's stick would.
    static engine::Vector2 TouchStick(const Stick& aStick);
    // One pilot finger: where it was last frame (none when lifted) and where it goes now.
    void MoveFinger(int aFingerId, std::optional<engine::Vector2>& aWas, std::optional<engine::Vector2> aNow,
                    std::vector<engine::Touch>& aTouches);

    float m_skill = 0.0f;
    // The rider steered when it is not the running game's first one.
    std::optional<engine::Ref<SnowboardPawn>> m_rider;
    std::unique_ptr<engine::ScriptedInputBackend> m_script;
    std::optional<Course> m_course;
    // Seconds of the current stall, of riding since the last switch, and of the switch taps.
    float m_stalled = 0.0f;
    float m_sinceSwitch = 0.0f;
    float m_switchClock = -1.0f;
    float m_unstick = 0.0f;
    float m_unstickSteer = 0.0f;
    float m_idle = 0.0f;
    float m_onSnow = 0.0f;
    CourseAirTricks m_airTricks;
    // The halfpipe wall ridden at next: 1 right, -1 left.
    float m_pipeSide = 1.0f;
    bool m_touch = false;
    std::optional<engine::Vector2> m_stickFinger;
    std::optional<engine::Vector2> m_buttonFinger;
    std::string m_heldButton;
};
