#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqFrameworkBehaviour.h"

#include <cstdint>

namespace engine
{
class KitText;
class Transform;
} // namespace engine

// The HUD's score counter: the points of the trick or combo under way and the run's
// banked total. A roll moves the current points into the total at the rate the current
// points had when it started, so every roll lasts about a second, and at least one point
// moves each step. The scoring display drives it each frame.
class PointsRoller : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(PointsRoller)

public:
    static constexpr const char* TOTAL_TEXT_PATH = "TOP/SCORE/TOTAL_SCORE_TEXT";
    static constexpr const char* CURRENT_TEXT_PATH = "TOP/SCORE/CURRENT_SCORE_TEXT";

    void Initialize(engine::Transform& t);
    void SetCurrentCombo(std::int64_t currentPts, std::int64_t totalPts);
    void Roll();
    void UpdatePoints();
    void ClearScore();
    void PauseRoll(bool aPause);
    void UpdateText();
    void OnGamePause() { PauseRoll(true); }
    void OnGameResume() { PauseRoll(false); }

    std::int64_t Current() const { return m_current; }
    std::int64_t Total() const { return m_total; }
    bool IsRolling() const { return m_isRolling; }

    engine::Ref<engine::KitText> m_currentText;
    engine::Ref<engine::KitText> m_totalText;

private:
    std::int64_t m_current = 0;
    std::int64_t m_total = 0;
    std::int64_t m_rollCurrent = 0;
    bool m_isRolling = false;
};
