#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;
class IKitControl;
class SceneObject;

// Input a scripted player adds on top of another backend (or none): touches that begin
// on one frame and end on the next, key presses that last one frame, typed text.
class KitPlayerInput final : public InputBackend
{
public:
    explicit KitPlayerInput(std::unique_ptr<InputBackend> aInner = nullptr);

    void Poll(InputState& aState) override;

    // `aTapCount` counts this tap in a quick series at one spot (2: a double tap).
    void QueueTap(Vector2 aScreenPoint, int aTapCount = 1);
    // A finger down at `aFrom` that moves in even steps and lifts at `aTo` `aFrames`
    // frames later.
    void QueueDrag(Vector2 aFrom, Vector2 aTo, int aFrames);
    void QueueKey(KeyCode aKey);
    // Held for `aFrames` frames, then back to 0 on the next.
    void QueueAxis(std::string aAxis, float aValue, int aFrames = 1);
    // A joystick of that name is plugged in and stays.
    void QueueConnect(std::string aJoystick);
    void QueueText(std::string aText);
    bool IsIdle() const;

private:
    struct Pending
    {
        enum class Kind
        {
            Tap,
            Drag,
            Key,
            Axis,
            Text,
            Connect,
        } kind = Kind::Tap;
        Vector2 point;
        Vector2 to;
        KeyCode key = KeyCode::None;
        std::string text;
        float value = 0.0f;
        int age = 0;
        int finger = 0;
        int tapCount = 1;
        // Frames from the first to the last: a drag lifts its finger at the last, an axis
        // is held until it (a tap: 1).
        int frames = 1;
    };

    std::unique_ptr<InputBackend> m_inner;
    std::vector<Pending> m_pending;
    // Far above the fingers a device or script reports.
    int m_nextFinger = 100;
};

// The scripted player of the menus: it finds controls by name, presses them with a real
// touch at their screen point (so hit testing, locks and blocking all take part), sends
// game-pad navigation, types text and waits for what it expects. Every wait has a
// timeout in unscaled seconds; a wait that runs out sets Error() to one line naming what
// never came.
class KitPlayer
{
public:
    static constexpr float DEFAULT_TIMEOUT = 5.0f;

    // Installs its input on the running engine, keeping `aInner` underneath.
    explicit KitPlayer(Engine& aEngine, std::unique_ptr<InputBackend> aInner = nullptr);

    // Waits for a shown control of that name (a kit control, else an engine-UI button),
    // then taps its centre.
    bool Press(std::string_view aControlName, float aTimeout = DEFAULT_TIMEOUT);
    // A touch at a screen point, counted as the `aTapCount`-th of a quick series there.
    void TapAt(Vector2 aScreenPoint, int aTapCount = 1);
    // Waits for the control, then drags a finger from its centre by `aBy` screen pixels
    // over `aFrames` frames and lifts it; it returns once a frame has run without it.
    bool Drag(std::string_view aControlName, Vector2 aBy, int aFrames, float aTimeout = DEFAULT_TIMEOUT);
    // "Up", "Down", "Left", "Right", "Ok" or "Back".
    bool Navigate(std::string_view aDirection);
    // A game pad in the player's hands, plugged in at its first use: a button (0 the
    // first) pressed and released, or the stick pushed (x right, y up) and let go.
    void PressPadButton(int aButton);
    void PushPadStick(float aX, float aY);
    // Plugs the pad in; false when it already is.
    bool ConnectPad();
    // Into the open on-screen keyboard, else as typed characters.
    bool Type(std::string_view aText);
    bool WaitForControl(std::string_view aControlName, float aTimeout = DEFAULT_TIMEOUT);
    // A shown label whose text holds `aText`.
    bool WaitForText(std::string_view aText, float aTimeout = DEFAULT_TIMEOUT);
    // An active object of that name (a screen's root) or the loaded scene's name.
    bool WaitForScreen(std::string_view aScreenName, float aTimeout = DEFAULT_TIMEOUT);
    // Runs frames until the condition holds; false (and Error()) after the timeout.
    bool WaitUntil(const std::function<bool()>& aCondition, float aTimeout, std::string_view aWhat);
    void Frames(int aCount);

    const std::string& Error() const { return m_error; }

    // A shown control of that name (the frontmost when several), or null. "PARENT/NAME"
    // also names the control's parents.
    static IKitControl* FindControl(std::string_view aName);
    // An active engine-UI button of that name ("PARENT/NAME" as above), or null.
    static SceneObject* FindEngineButton(std::string_view aName);
    // The texts of every shown label, frontmost first, then those of the engine UI in
    // hierarchy order.
    static std::vector<std::string> VisibleTexts();
    // Where a touch lands on the control's centre, in screen pixels.
    static Vector2 ScreenPointOf(const IKitControl& aControl);
    static Vector2 ScreenPointOf(const SceneObject& aEngineButton);

private:
    Engine& m_engine;
    KitPlayerInput* m_input = nullptr;
    std::string m_error;
};

} // namespace engine
