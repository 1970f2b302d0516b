/*
 * Counts points from a current score into a total over several frames. SetCurrentCombo gives both
 * values, Roll starts the transfer, and each UpdatePoints call moves one step and redraws the
 * labels until the current points are gone. Initialize binds the labels; a label that was not
 * found is skipped while the counting goes on.
 */
#include "ui/PointsRoller.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "ui/Utils.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(PointsRoller);

namespace
{

engine::KitText* LabelAt(engine::Transform& aRoot, const char* aPath)
{
    engine::Transform* found = aRoot.Find(aPath);
    return found != nullptr ? found->GetSceneObject().GetComponent<engine::KitText>() : nullptr;
}

} // namespace

const engine::ClassInfo& PointsRoller::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PointsRoller, Tq_GameplayFramework::TqFrameworkBehaviour>("PointsRoller")
            .Field("m_currentText", &PointsRoller::m_currentText)
            .Field("m_totalText", &PointsRoller::m_totalText)
            .Method("OnGamePause", &PointsRoller::OnGamePause)
            .Method("OnGameResume", &PointsRoller::OnGameResume)
            .Build();
    return info;
}

void PointsRoller::Initialize(engine::Transform& t)
{
    m_totalText = LabelAt(t, TOTAL_TEXT_PATH);
    m_currentText = LabelAt(t, CURRENT_TEXT_PATH);
    UpdateText();
}

void PointsRoller::SetCurrentCombo(std::int64_t currentPts, std::int64_t totalPts)
{
    m_current = currentPts;
    m_total = totalPts;
    UpdateText();
    m_isRolling = false;
}

void PointsRoller::Roll()
{
    m_isRolling = true;
    m_rollCurrent = m_current;
}

void PointsRoller::UpdatePoints()
{
    if (!m_isRolling)
    {
        return;
    }
    // The rate is based on m_rollCurrent, not the shrinking m_current: 1000 points and a frame of
    // 0.02 s move 20 a step, about 50 steps. With 10 points the product is 0.2, so the minimum of
    // 1 applies.
    const float rate = engine::Time::DeltaTime() * static_cast<float>(m_rollCurrent);
    const auto step = static_cast<std::int64_t>(std::max(rate, 1.0f));
    // The last step moves only what is left, so the sum of both scores is kept. When the step
    // equals the rest, the other branch leaves 0 and the roll ends on the next call.
    if (m_current - step < 0)
    {
        m_total += m_current;
        m_current = 0;
        m_isRolling = false;
    }
    else
    {
        m_current -= step;
        m_total += step;
    }
    UpdateText();
}

void PointsRoller::ClearScore()
{
    m_total = 0;
    if (engine::KitText* total = m_totalText.Get())
    {
        total->SetText(Utils::FormatN0(m_total));
    }
}

void PointsRoller::PauseRoll(bool aPause)
{
    m_isRolling = !aPause;
    if (!aPause)
    {
        // The rate is taken anew from the points still left, so the rest again takes about a
        // second.
        m_rollCurrent = m_current;
    }
}

void PointsRoller::UpdateText()
{
    if (engine::KitText* current = m_currentText.Get())
    {
        current->SetText(Utils::FormatN0(m_current));
    }
    if (engine::KitText* total = m_totalText.Get())
    {
        total->SetText(Utils::FormatN0(m_total));
    }
}
