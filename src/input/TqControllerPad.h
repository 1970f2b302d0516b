#pragma once

#include "input/TqControllerBase.h"

#include <initializer_list>
#include <vector>

namespace Tq_SnowboardGame::LegacyInput
{

// What the three game-pad controllers share: the presence poll every 120 updates, the
// axis-as-button trackers and navigation from the tracked axes.
class TqControllerPad : public TqControllerBase
{
public:
    static constexpr int m_updateTotalCnt = 120;
    static constexpr float NAVIGATION_THRESHOLD = 0.5f;
    // The pads map actions 0-9 to keys; the rest read nothing.
    static constexpr std::size_t MAPPED_ACTIONS = 10;

    bool IsAvailable() const override { return m_isConnected; }
    // Asks only the mapped actions.
    bool HasKeyActivity() const override;
    // The engine lists at least one joystick name.
    static bool IsJoystickConnected();

    bool GetAxisKeyDown(eAxis aAxis) const { return m_AxisList.GetAxisKeyDown(aAxis); }
    bool GetAxisKey(eAxis aAxis) const { return m_AxisList.GetAxisKey(aAxis); }
    bool GetAxisKeyUp(eAxis aAxis) const { return m_AxisList.GetAxisKeyUp(aAxis); }

protected:
    TqControllerPad(std::initializer_list<eAxis> aHorizontal, std::initializer_list<eAxis> aVertical);

    // Connects on the first poll that lists a joystick, disconnects on one that lists none.
    void PollPresence();
    // Steps every tracked axis, then raises at most one horizontal and one vertical event.
    void Navigate(float aDeadZone);
    static float SummedAxis(const engine::InputAxisId& aFirst, const engine::InputAxisId& aSecond,
                            float aSecondSign = 1.0f);

    bool m_isConnected = false;

private:
    bool PushedBeyond(const std::vector<eAxis>& aAxes, bool aNegative) const;

    int m_updateCnt = 0;
    std::vector<eAxis> m_horizontal;
    std::vector<eAxis> m_vertical;
    AxisButtonTracker m_AxisList;
    eInputEvent m_navigationEvent;
};

} // namespace Tq_SnowboardGame::LegacyInput
