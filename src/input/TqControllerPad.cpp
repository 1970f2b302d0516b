/*
 * Holds the presence poll and stick navigation that the concrete pads run from their own Update.
 * Reads go back through the virtual GetKeyDown and GetAxis, so each pad's key table and axis sums
 * decide what counts as a press or a push. Navigate must run once a frame, because it advances the
 * tracker states that limit a push to one event.
 */
#include "input/TqControllerPad.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

std::vector<TqInput_Old::eAxis> Joined(std::initializer_list<TqInput_Old::eAxis> aFirst,
                                       std::initializer_list<TqInput_Old::eAxis> aSecond)
{
    std::vector<TqInput_Old::eAxis> axes(aFirst);
    axes.insert(axes.end(), aSecond);
    return axes;
}

} // namespace

TqControllerPad::TqControllerPad(std::initializer_list<eAxis> aHorizontal, std::initializer_list<eAxis> aVertical)
    : m_horizontal(aHorizontal)
    , m_vertical(aVertical)
    , m_AxisList(Joined(aHorizontal, aVertical))
{
}

bool TqControllerPad::IsJoystickConnected()
{
    const std::optional<std::vector<std::string>> names = engine::Input::JoystickNameList();
    return names && !names->empty();
}

bool TqControllerPad::HasKeyActivity() const
{
    for (std::size_t k = 0; k < MAPPED_ACTIONS; ++k)
    {
        if (GetKeyDown(static_cast<eKey>(k)))
        {
            return true;
        }
    }
    return false;
}

void TqControllerPad::PollPresence()
{
    // The counter starts at 0, so the very first call polls; with a reload of 120 the next polls
    // fall on calls 121 and 241.
    m_updateCnt -= 1;
    if (m_updateCnt > 0)
    {
        return;
    }
    m_updateCnt = m_updateTotalCnt;
    const std::optional<std::vector<std::string>> names = engine::Input::JoystickNameList();
    // No list at all is different from an empty list: the connection state stays as it is until
    // the next poll, and only an empty list disconnects.
    if (!names)
    {
        return;
    }
    TqInput_Old* input = TqInput_Old::Instance();
    if (!m_isConnected && !names->empty())
    {
        m_isConnected = true;
        if (input)
        {
            // The pad is made the current controller before the active event goes out, so
            // listeners run after the switch. The event is raised even when there is no input
            // singleton.
            input->SetController(Type());
        }
        OnActive(Type());
    }
    else if (m_isConnected && names->empty())
    {
        m_isConnected = false;
        if (input)
        {
            input->SetAnotherController(Type());
        }
    }
}

void TqControllerPad::Navigate(float aDeadZone)
{
    // All axes are stepped before any direction is tested, so both tests below see states from the
    // same frame.
    for (const std::vector<eAxis>* axes : {&m_horizontal, &m_vertical})
    {
        for (eAxis axis : *axes)
        {
            m_AxisList.Step(axis, GetAxis(axis), aDeadZone);
        }
    }
    const auto raise = [this](eInputNavigation aDirection) {
        m_navigationEvent.isDirty = false;
        m_navigationEvent.controllerType = Type();
        OnNavigationChange(aDirection, m_navigationEvent);
    };
    // A D-pad push can move a summed axis and its own axis at once; testing the whole group in one
    // condition still raises a single Left.
    if (PushedBeyond(m_horizontal, true))
    {
        raise(eInputNavigation::Left);
    }
    else if (PushedBeyond(m_horizontal, false))
    {
        raise(eInputNavigation::Right);
    }
    if (PushedBeyond(m_vertical, false))
    {
        raise(eInputNavigation::Up);
    }
    else if (PushedBeyond(m_vertical, true))
    {
        raise(eInputNavigation::Down);
    }
}

bool TqControllerPad::PushedBeyond(const std::vector<eAxis>& aAxes, bool aNegative) const
{
    for (eAxis axis : aAxes)
    {
        // The down state lasts one frame, so a stick kept at -0.8 passes here once and is skipped
        // while held.
        if (!m_AxisList.GetAxisKeyDown(axis))
        {
            continue;
        }
        const float value = GetAxis(axis);
        if (aNegative ? value < -NAVIGATION_THRESHOLD : value > NAVIGATION_THRESHOLD)
        {
            return true;
        }
    }
    return false;
}

float TqControllerPad::SummedAxis(const engine::InputAxisId& aFirst, const engine::InputAxisId& aSecond,
                                  float aSecondSign)
{
    // The sign flips a second axis that runs the other way: first 0.3, second 1.0 and sign -1 give
    // -0.7.
    return engine::Mathf::Clamp(EngineAxis(aFirst) + aSecondSign * EngineAxis(aSecond), -1.0f, 1.0f);
}

} // namespace Tq_SnowboardGame::LegacyInput
