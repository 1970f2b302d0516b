/*
 * Polls the Android activity over the Java bridge and turns changes in window focus and in the
 * slide-out pad's state into controller events. Update follows focus first and then the pad, and
 * both compare the new reading with a stored one so that only changes are announced. The pad's
 * state lives in mKeypadVisible, which decides whether the rest of the input system regards this
 * controller as available. Key queries go through one shared table of engine key codes, while the
 * axes come from the rear touch pad.
 */
#include "input/TqControllerXperia.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoredSettings.h"

#include <array>
#include <initializer_list>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

using engine::KeyCode;

// Up to three key codes per action; None ends a cell.
constexpr std::array<std::array<KeyCode, 3>, 9> XPERIA_KEYS = {{
    {KeyCode::LeftArrow},
    {KeyCode::UpArrow},
    {KeyCode::RightArrow},
    {KeyCode::DownArrow},
    {KeyCode::JoystickButton0},
    {KeyCode::JoystickButton2, KeyCode::LeftShift, KeyCode::RightShift},
    {KeyCode::JoystickButton3},
    {KeyCode::JoystickButton1},
    {KeyCode::Return, KeyCode::Pause},
}};

// Returns true as soon as aQuery accepts one key code in the action's row, so alternatives act as
// one button: Action5 answers to JoystickButton2 or either shift key. The table has nine rows, so
// Action9 (index 9) and above read as not pressed.
template <class Query>
bool AskKeys(TqInput_Old::eKey aKey, Query aQuery)
{
    const auto index = static_cast<std::size_t>(aKey);
    if (index >= XPERIA_KEYS.size())
    {
        return false;
    }
    for (KeyCode code : XPERIA_KEYS[index])
    {
        if (code != KeyCode::None && aQuery(code))
        {
            return true;
        }
    }
    return false;
}

} // namespace

TqControllerXperia::TqControllerXperia()
{
    const bool match = TqInput_Old::IsSlideOutPadModel(engine::DeviceInfo::Model());
    // The result is stored on every construction, so a match saved earlier is overwritten with 0
    // on a model that does not match.
    engine::StoredSettings::SetInt(std::string(SONY_ERICSSON_DEVICE_KEY), match ? 1 : 0);
    mSonyEricssonDevice = match ? 1 : 0;
    if (match)
    {
        engine::Log::Info("This is SonyEricssonDevice!");
    }
    engine::AndroidJavaClass player(engine::AndroidBridge::PLAYER_CLASS);
    mActivity = player.GetObject("currentActivity");
    // This one configuration object is kept, and FollowPad reads navigationHidden from it every
    // frame.
    mCurrentConfig = mActivity.CallObject("getResources").CallObject("getConfiguration");
    player.Dispose();
    // Starting from the real focus state keeps the first Update from announcing a change that did
    // not happen.
    mFocusState = mActivity.CallBool("hasWindowFocus");
    const engine::Vector2 pad = engine::Input::RearTouchPadSize();
    engine::Log::Info("Secondary touch: " + std::string(engine::Input::RearTouchPadEnabled() ? "True" : "False") +
                      " Width: " + std::to_string(static_cast<int>(pad.x)) +
                      " Height: " + std::to_string(static_cast<int>(pad.y)));
}

void TqControllerXperia::Update()
{
    // After a bridge failure the catch below disposes mActivity, and this test then ends polling.
    if (mSonyEricssonDevice == 0 || mActivity.IsNull())
    {
        return;
    }
    try
    {
        FollowFocus();
        if (mSonyEricssonDevice == 1)
        {
            FollowPad();
        }
    }
    catch (const engine::AndroidJavaException& error)
    {
        // One line, then the pad reads closed for the rest of the session.
        engine::Log::Error(std::string("Slide-out pad: the Java bridge failed (") + error.what() +
                           "); the pad reads closed from now on");
        mActivity.Dispose();
        mCurrentConfig.Dispose();
        mKeypadVisible = false;
    }
}

void TqControllerXperia::FollowFocus()
{
    const bool focused = mActivity.CallBool("hasWindowFocus");
    if (focused == mFocusState)
    {
        return;
    }
    // Stored before the listeners run, so each change is announced once.
    mFocusState = focused;
    engine::AudioListener::SetPause(!focused);
    engine::Log::Info(std::string("Focus State has Changed -> ") + (focused ? "True" : "False"));
    OnFocusChange(focused);
}

// Raises events only on a change, by comparing the reading with mKeypadVisible. The flag is
// updated after the listeners ran, so IsAvailable still gives the old answer inside OnActive and
// OnInactive.
void TqControllerXperia::FollowPad()
{
    const int navigationHidden = mCurrentConfig.GetInt("navigationHidden");
    TqInput_Old* input = TqInput_Old::Instance();
    if (navigationHidden == NAVIGATION_EXPOSED)
    {
        if (!mKeypadVisible)
        {
            // Instance may be null, for example while quitting; the events are raised all the
            // same.
            if (input)
            {
                // Made current before OnActive, so a listener that asks for the current controller
                // gets this one.
                input->SetController(Type());
            }
            OnActive(Type());
            engine::Log::Info("Activating " + engine::EnumName(Type()));
        }
        mKeypadVisible = true;
        RaiseReleases();
        return;
    }
    if (navigationHidden == NAVIGATION_HIDDEN && mKeypadVisible)
    {
        OnInactive(Type());
        if (input)
        {
            // The search leaves out this controller's type, which is needed because IsAvailable
            // still answers true here.
            input->SetAnotherController(Type());
        }
        engine::Log::Info("DeActivating " + engine::EnumName(Type()));
    }
    mKeypadVisible = false;
}

// Menu events fire on release, not on press, and only while the pad is open. The tests are
// independent, so several keys released in one frame each raise their event, directions first.
void TqControllerXperia::RaiseReleases()
{
    const auto navigate = [this](eInputNavigation aDirection) {
        // The event object is a member shared by all four directions, so both fields are set again
        // before each raise.
        m_navigationEvent.isDirty = false;
        m_navigationEvent.controllerType = Type();
        OnNavigationChange(aDirection, m_navigationEvent);
    };
    if (GetKeyUp(eKey::Action0))
    {
        navigate(eInputNavigation::Left);
    }
    if (GetKeyUp(eKey::Action2))
    {
        navigate(eInputNavigation::Right);
    }
    if (GetKeyUp(eKey::Action1))
    {
        navigate(eInputNavigation::Up);
    }
    if (GetKeyUp(eKey::Action3))
    {
        navigate(eInputNavigation::Down);
    }
    if (GetKeyUp(eKey::Action4))
    {
        OnOk(Type());
    }
    if (GetKeyUp(eKey::Action7))
    {
        OnCancel(Type());
    }
    if (GetKeyUp(eKey::Action8))
    {
        OnStart(Type());
    }
    if (GetKeyUp(eKey::Action5))
    {
        OnSelect(Type());
    }
}

// Does not look at mKeypadVisible; TqInput_Old asks IsAvailable before it calls this.
bool TqControllerXperia::GetKey(eKey aKey) const
{
    return AskKeys(aKey, [](KeyCode aCode) { return engine::Input::GetKey(aCode); });
}

bool TqControllerXperia::GetKeyUp(eKey aKey) const
{
    return AskKeys(aKey, [](KeyCode aCode) { return engine::Input::GetKeyUp(aCode); });
}

bool TqControllerXperia::GetKeyDown(eKey aKey) const
{
    return AskKeys(aKey, [](KeyCode aCode) { return engine::Input::GetKeyDown(aCode); });
}

// Only the left rear stick is mapped; further axes read 0, which TqInput_Old::GetAxis takes as no
// value and moves on to the next controller.
float TqControllerXperia::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            return TqInput_Old::LeftStick().x;
        case eAxis::Axis1:
            return TqInput_Old::LeftStick().y;
        default:
            return 0.0f;
    }
}

bool TqControllerXperia::HasActivity() const
{
    // Needs an open pad, unlike HasKeyActivity, so keys pressed with the pad closed do not make
    // this controller current.
    return engine::Input::AnyKey() && mKeypadVisible;
}

bool TqControllerXperia::HasKeyActivity() const
{
    return engine::Input::AnyKey();
}

void TqControllerXperia::AdjustTimeScale(float aScale)
{
    engine::Time::SetTimeScale(aScale);
}

} // namespace Tq_SnowboardGame::LegacyInput
