/*
 * Plays the UI by script: it finds controls by name, feeds synthetic input and runs engine frames
 * until that input has been consumed. KitPlayerInput wraps another backend and adds queued
 * gestures to the input state at each Poll, ageing each one by a step per poll. KitPlayer installs
 * it in Input, and its actions follow one pattern: wait for or look up a target, queue the input,
 * then run enough frames for it to play out. Waiting also runs frames, so every call that waits
 * advances the game.
 */
#include "engine/ui/KitPlayer.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitControl.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine
{

namespace
{

// "ROW/LEFT" names the control "LEFT" whose parent is "ROW"; more segments go up the
// parent chain, so a plan can tell apart controls that share a name.
bool NameMatches(const Transform* aNode, std::string_view aName)
{
    const Transform* node = aNode;
    while (true)
    {
        // For "ROW/LEFT" the first pass compares the node with "LEFT", cuts the name to "ROW" and
        // steps to the parent; the second pass finds no slash and returns true on a match.
        // Ancestors above "ROW" are not looked at.
        const std::size_t slash = aName.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? aName : aName.substr(slash + 1);
        // Running out of parents before the path is used up is a mismatch.
        if (node == nullptr || node->GetSceneObject().GetName() != last)
        {
            return false;
        }
        if (slash == std::string_view::npos)
        {
            return true;
        }
        aName = aName.substr(0, slash);
        node = node->GetParent();
    }
}

// A wait never runs longer than this many frames, whatever the clock does.
constexpr int MAX_WAIT_FRAMES = 100000;
// Frames a press takes: the touch begins, then ends.
constexpr int PRESS_FRAMES = 2;
// A pushed stick reads as a menu move only from its second frame past the dead zone.
constexpr int STICK_FRAMES = 3;
constexpr const char* PAD_NAME = "Wireless Controller";

std::string Seconds(float aSeconds)
{
    // snprintf cuts the text to the buffer, so a huge value is shortened rather than written past
    // the end. A timeout of 2 reads "2.0".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(aSeconds));
    return buffer;
}

std::string Quoted(std::string_view aText)
{
    return "\"" + std::string(aText) + "\"";
}

} // namespace

KitPlayerInput::KitPlayerInput(std::unique_ptr<InputBackend> aInner)
    : m_inner(std::move(aInner))
{
}

// The wrapped backend fills the state first and the queued input goes on top, so scripted keys and
// axes override its values while scripted touches join its touches.
void KitPlayerInput::Poll(InputState& aState)
{
    if (m_inner)
    {
        m_inner->Poll(aState);
    }
    std::vector<Touch> touches = aState.Touches();
    for (Pending& pending : m_pending)
    {
        // Age counts the polls an entry has been through, so this is true on its first one only.
        const bool first = pending.age == 0;
        switch (pending.kind)
        {
            case Pending::Kind::Tap: {
                Touch touch;
                touch.fingerId = pending.finger;
                touch.position = pending.point;
                // A tap lives for two polls: the finger goes down at its point on the first and
                // lifts there on the second.
                touch.phase = first ? TouchPhase::Began : TouchPhase::Ended;
                touch.tapCount = pending.tapCount;
                touches.push_back(touch);
                break;
            }
            case Pending::Kind::Drag: {
                const auto at = [&pending](int aAge) {
                    // With 4 frames from x 0 to 100, ages 0 to 4 give 0, 25, 50, 75 and 100. The
                    // clamp also turns the age of -1, asked for on the first poll, into 0, so the
                    // opening delta is zero. QueueDrag keeps frames at 1 or more, so the division
                    // is sound.
                    const float share =
                        static_cast<float>(std::clamp(aAge, 0, pending.frames)) / static_cast<float>(pending.frames);
                    return pending.point + (pending.to - pending.point) * share;
                };
                Touch touch;
                touch.fingerId = pending.finger;
                touch.position = at(pending.age);
                touch.deltaPosition = touch.position - at(pending.age - 1);
                // In that example age 0 is Began, 1 to 3 are Moved and 4 is Ended. With a single
                // frame the touch goes straight from Began to Ended.
                touch.phase = first                           ? TouchPhase::Began
                              : pending.age >= pending.frames ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
                touches.push_back(touch);
                break;
            }
            case Pending::Kind::Key:
                // Down on the first poll and up on the next, so a queued key releases itself.
                aState.SetKey(pending.key, first);
                break;
            case Pending::Kind::Axis:
                // The closing zero is written explicitly, on the poll after the last held one, so
                // that the axis returns to rest.
                aState.SetAxis(pending.text, pending.age < pending.frames ? pending.value : 0.0f);
                break;
            case Pending::Kind::Connect:
                // The entry lives for at least two polls, so without this test the joystick would
                // be connected again on the second.
                if (first)
                {
                    aState.ConnectJoystick(pending.text, true);
                }
                break;
            case Pending::Kind::Text:
                if (first)
                {
                    aState.AppendInputString(pending.text);
                }
                break;
        }
        ++pending.age;
    }
    aState.SetTouches(std::move(touches));
    // The extra poll beyond frames is the one that delivers a drag's lift or an axis's return to
    // zero. An entry held for 3 frames therefore stays for 4 polls, and none goes before its
    // second.
    std::erase_if(m_pending,
                  [](const Pending& aPending) { return aPending.age >= std::max(PRESS_FRAMES, aPending.frames + 1); });
}

void KitPlayerInput::QueueTap(Vector2 aScreenPoint, int aTapCount)
{
    Pending pending;
    pending.kind = Pending::Kind::Tap;
    pending.point = aScreenPoint;
    // A fresh finger id per gesture keeps taps and drags that overlap apart as separate pointers.
    pending.finger = m_nextFinger++;
    pending.tapCount = aTapCount;
    m_pending.push_back(pending);
}

void KitPlayerInput::QueueDrag(Vector2 aFrom, Vector2 aTo, int aFrames)
{
    Pending pending;
    pending.kind = Pending::Kind::Drag;
    pending.point = aFrom;
    pending.to = aTo;
    pending.finger = m_nextFinger++;
    // Poll divides by this count, so zero or a negative number becomes one.
    pending.frames = std::max(aFrames, 1);
    m_pending.push_back(pending);
}

void KitPlayerInput::QueueKey(KeyCode aKey)
{
    Pending pending;
    pending.kind = Pending::Kind::Key;
    pending.key = aKey;
    m_pending.push_back(pending);
}

void KitPlayerInput::QueueAxis(std::string aAxis, float aValue, int aFrames)
{
    Pending pending;
    pending.kind = Pending::Kind::Axis;
    pending.text = std::move(aAxis);
    pending.value = aValue;
    pending.frames = aFrames;
    m_pending.push_back(pending);
}

void KitPlayerInput::QueueConnect(std::string aJoystick)
{
    Pending pending;
    pending.kind = Pending::Kind::Connect;
    pending.text = std::move(aJoystick);
    m_pending.push_back(pending);
}

void KitPlayerInput::QueueText(std::string aText)
{
    Pending pending;
    pending.kind = Pending::Kind::Text;
    pending.text = std::move(aText);
    m_pending.push_back(pending);
}

// True only once every entry has had its last poll, releases included.
bool KitPlayerInput::IsIdle() const
{
    return m_pending.empty();
}

KitPlayer::KitPlayer(Engine& aEngine, std::unique_ptr<InputBackend> aInner)
    : m_engine(aEngine)
{
    auto input = std::make_unique<KitPlayerInput>(std::move(aInner));
    // The raw pointer is taken before ownership moves to Input, and it is valid only while Input
    // keeps this backend.
    m_input = input.get();
    Input::SetBackend(std::move(input));
}

void KitPlayer::Frames(int aCount)
{
    m_engine.RunFrames(aCount);
}

// The condition is tested before any frame runs, so one that already holds costs no frame, and a
// timeout of zero still gets one test. On success the last error is cleared; on failure it says
// what was awaited.
bool KitPlayer::WaitUntil(const std::function<bool()>& aCondition, float aTimeout, std::string_view aWhat)
{
    const float start = Time::UnscaledTime();
    for (int frame = 0; frame < MAX_WAIT_FRAMES; ++frame)
    {
        if (aCondition())
        {
            m_error.clear();
            return true;
        }
        // Checked after the condition, so the result of the last frame run is still looked at
        // before giving up.
        if (Time::UnscaledTime() - start >= aTimeout)
        {
            break;
        }
        m_engine.RunFrame();
    }
    // Reached both by the clock and by the frame cap; the message names the timeout in either
    // case.
    m_error = "timed out after " + Seconds(aTimeout) + " s waiting for " + std::string(aWhat);
    return false;
}

IKitControl* KitPlayer::FindControl(std::string_view aName)
{
    IKitControl* best = nullptr;
    int bestDepth = 0;
    for (IKitControl* control : Engine::Instance().FindObjectsOfType<IKitControl>())
    {
        Rect area;
        int depth = 0;
        if (!NameMatches(&control->GetTransformOf(), aName) || !control->GetHitArea(area, depth))
        {
            continue;
        }
        // The greatest depth wins and, on a tie, the control visited last. Whether another control
        // covers it is not considered.
        if (best == nullptr || depth >= bestDepth)
        {
            best = control;
            bestDepth = depth;
        }
    }
    return best;
}

SceneObject* KitPlayer::FindEngineButton(std::string_view aName)
{
    for (UIButton* button : Engine::Instance().FindObjectsOfType<UIButton>())
    {
        const RectTransform* rect = button->GetSceneObject().GetComponent<RectTransform>();
        // The first button that matches is returned; depth plays no part here, unlike in
        // FindControl.
        if (rect != nullptr && rect->IsActiveAndEnabled() && NameMatches(&button->GetTransform(), aName))
        {
            return &button->GetSceneObject();
        }
    }
    return nullptr;
}

Vector2 KitPlayer::ScreenPointOf(const SceneObject& aEngineButton)
{
    const RectTransform* rect = aEngineButton.GetComponent<RectTransform>();
    return rect != nullptr ? rect->GetScreenRect().Center() : Vector2{};
}

// The control must have a touch area at this moment, because the result of GetHitArea is not
// checked; FindControl returns only controls that passed that test.
Vector2 KitPlayer::ScreenPointOf(const IKitControl& aControl)
{
    Rect area;
    int depth = 0;
    aControl.GetHitArea(area, depth);
    const Vector2 centre = area.Center();
    if (const KitCamera* camera = KitManager::Instance().UICamera())
    {
        // Undoes the conversion KitManager applies to a pointer, so the tap lands on the centre of
        // the area. Without a camera both sides use the coordinates unchanged.
        return camera->WorldToScreenPoint({centre.x, centre.y, 0.0f});
    }
    return centre;
}

std::vector<std::string> KitPlayer::VisibleTexts()
{
    std::vector<KitText*> labels;
    for (KitText* label : Engine::Instance().FindObjectsOfType<KitText>())
    {
        if (label->IsShown() && !label->ShownText().empty())
        {
            labels.push_back(label);
        }
    }
    // Greatest depth first; the stable sort leaves labels of equal depth in the order they were
    // found. The UIText labels follow after all of these, unsorted.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const KitText* a, const KitText* b) { return a->GetDepth() > b->GetDepth(); });
    std::vector<std::string> texts;
    texts.reserve(labels.size());
    for (const KitText* label : labels)
    {
        texts.push_back(label->ShownText());
    }
    for (const UIText* label : Engine::Instance().FindObjectsOfType<UIText>())
    {
        if (label->IsActiveAndEnabled() && !label->GetText().empty())
        {
            texts.push_back(label->GetText());
        }
    }
    return texts;
}

bool KitPlayer::WaitForControl(std::string_view aControlName, float aTimeout)
{
    // The lambda keeps only a view of the name, which is enough because WaitUntil is finished with
    // it before this call returns.
    return WaitUntil(
        [aControlName] { return FindControl(aControlName) != nullptr || FindEngineButton(aControlName) != nullptr; },
        aTimeout, "control " + Quoted(aControlName));
}

bool KitPlayer::WaitForText(std::string_view aText, float aTimeout)
{
    return WaitUntil(
        [aText] {
            const std::vector<std::string> texts = VisibleTexts();
            // A part of a label is enough: "Play" is found in "Play again". The comparison is
            // case-sensitive.
            return std::any_of(texts.begin(), texts.end(),
                               [aText](const std::string& aShown) { return aShown.find(aText) != std::string::npos; });
        },
        aTimeout, "text " + Quoted(aText));
}

bool KitPlayer::WaitForScreen(std::string_view aScreenName, float aTimeout)
{
    return WaitUntil(
        [aScreenName] {
            // Either an object of that name or an active scene of that name counts as the screen.
            return SceneObject::Find(aScreenName) != nullptr || SceneManager::GetActiveScene().GetName() == aScreenName;
        },
        aTimeout, "screen " + Quoted(aScreenName));
}

bool KitPlayer::Press(std::string_view aControlName, float aTimeout)
{
    if (!WaitForControl(aControlName, aTimeout))
    {
        return false;
    }
    // No frame runs between the successful wait and this lookup, so when no kit control is found,
    // the engine button that ended the wait is still there to dereference.
    const IKitControl* control = FindControl(aControlName);
    m_input->QueueTap(control != nullptr ? ScreenPointOf(*control) : ScreenPointOf(*FindEngineButton(aControlName)));
    // One frame for the touch going down and one for its lift, so the tap has been polled in full
    // on return.
    Frames(PRESS_FRAMES);
    return true;
}

bool KitPlayer::Drag(std::string_view aControlName, Vector2 aBy, int aFrames, float aTimeout)
{
    if (!WaitForControl(aControlName, aTimeout))
    {
        return false;
    }
    const IKitControl* control = FindControl(aControlName);
    const Vector2 from = control != nullptr ? ScreenPointOf(*control) : ScreenPointOf(*FindEngineButton(aControlName));
    // The offset is added to a screen point, so aBy is in screen coordinates, not the UI's world
    // units.
    m_input->QueueDrag(from, from + aBy, aFrames);
    // Down, the moves, the lift, and a frame with the finger off the screen.
    Frames(std::max(aFrames, 1) + 2);
    return true;
}

// Taps the bare point with no lookup and no wait, so nothing tells the caller whether a control
// was there.
void KitPlayer::TapAt(Vector2 aScreenPoint, int aTapCount)
{
    m_input->QueueTap(aScreenPoint, aTapCount);
    Frames(PRESS_FRAMES);
}

bool KitPlayer::Navigate(std::string_view aDirection)
{
    static const std::pair<std::string_view, KeyCode> KEYS[] = {
        {"Up", KeyCode::UpArrow},       {"Down", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Ok", KeyCode::Return},      {"Back", KeyCode::Escape},
    };
    const auto found = std::find_if(std::begin(KEYS), std::end(KEYS),
                                    [aDirection](const auto& aEntry) { return aEntry.first == aDirection; });
    // Names must match exactly, case included; an unknown one queues nothing and runs no frame.
    if (found == std::end(KEYS))
    {
        m_error = "unknown navigation " + Quoted(aDirection) + " (Up, Down, Left, Right, Ok or Back)";
        return false;
    }
    m_input->QueueKey(found->second);
    // An arrow drives the key and the matching axis together, with Left and Down as -1, so code
    // that reads either one sees the move. Ok and Back have a key only.
    if (found->second == KeyCode::LeftArrow || found->second == KeyCode::RightArrow)
    {
        m_input->QueueAxis("Horizontal", found->second == KeyCode::LeftArrow ? -1.0f : 1.0f);
    }
    else if (found->second == KeyCode::UpArrow || found->second == KeyCode::DownArrow)
    {
        m_input->QueueAxis("Vertical", found->second == KeyCode::DownArrow ? -1.0f : 1.0f);
    }
    Frames(PRESS_FRAMES);
    m_error.clear();
    return true;
}

// Returns true only when this call connected the pad; if its name is already listed, nothing is
// queued and no frame runs.
bool KitPlayer::ConnectPad()
{
    const std::vector<std::string> names = Input::JoystickNameList().value_or(std::vector<std::string>());
    if (std::find(names.begin(), names.end(), PAD_NAME) != names.end())
    {
        return false;
    }
    m_input->QueueConnect(PAD_NAME);
    // Lets the connection be polled before the caller queues buttons or stick input for the pad.
    Frames(PRESS_FRAMES);
    return true;
}

void KitPlayer::PressPadButton(int aButton)
{
    ConnectPad();
    // Buttons are counted from JoystickButton0, so aButton 2 is the key code two after it.
    m_input->QueueKey(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + aButton));
    Frames(PRESS_FRAMES);
}

void KitPlayer::PushPadStick(float aX, float aY)
{
    ConnectPad();
    m_input->QueueAxis("Horizontal", aX, STICK_FRAMES);
    m_input->QueueAxis("Vertical", aY, STICK_FRAMES);
    // Three frames hold the stick and the fourth brings both axes back to zero, so a following
    // push starts from rest.
    Frames(STICK_FRAMES + 1);
}

bool KitPlayer::Type(std::string_view aText)
{
    // An active on-screen keyboard takes the whole text in one Submit; otherwise the text is
    // appended to the input string on the next poll.
    if (TouchScreenKeyboard* keyboard = TouchScreenKeyboard::Current(); keyboard != nullptr && keyboard->IsActive())
    {
        keyboard->Submit(std::string(aText));
    }
    else
    {
        m_input->QueueText(std::string(aText));
    }
    Frames(PRESS_FRAMES);
    m_error.clear();
    return true;
}

} // namespace engine
