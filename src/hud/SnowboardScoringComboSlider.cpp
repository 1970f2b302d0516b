/*
 * Takes one label through a cycle of states: hidden, sliding in, active, fading out and hidden
 * again. SetState applies what a state needs on entry, while Update moves the two timed states on
 * and enters the next one itself. The owner therefore starts the slide and the fade and has to
 * call Update each frame. The instances share s_maxWidth, the widest label built so far, from
 * which the start of the slide is worked out.
 */
#include "hud/SnowboardScoringComboSlider.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "ui/TqTextController.h"

#include <algorithm>

// The label's position and colour at this moment become the rest values that later states return
// to. Without a label the object stays usable, as the other methods test m_text first.
SnowboardScoringComboSlider::SnowboardScoringComboSlider(engine::KitText* aText, bool aCanSlide)
    : m_canSlide(aCanSlide)
    , m_text(aText)
    , m_initRatio(SnowboardConst::WIDTH_RATIO)
{
    if (!aText)
    {
        engine::Log::Warning("SnowboardScoringComboSlider: no label to slide");
        return;
    }
    m_initPosition = aText->GetTransform().GetPosition();
    m_initColor = aText->color;
    s_maxWidth = std::max(s_maxWidth, aText->TotalWidth());
    m_rrtext = aText->GetSceneObject().GetComponent<TqTextController>();
}

engine::Vector3 SnowboardScoringComboSlider::GetNonePosition() const
{
    return m_initPosition - engine::Vector3(c_leftOffsetMult * s_maxWidth, 0.0f, 0.0f);
}

void SnowboardScoringComboSlider::SetColor(engine::Color aColor) const
{
    if (engine::KitText* text = m_text.Get())
    {
        text->SetColor(aColor);
    }
    if (TqTextController* fitted = m_rrtext.Get())
    {
        fitted->SetColor(aColor);
    }
}

// The x follows the screen's aspect factor as it is now against the one at construction.
void SnowboardScoringComboSlider::PlaceAt(engine::Vector3 aPosition) const
{
    if (engine::KitText* text = m_text.Get())
    {
        // With a factor of 1.2 now against 1.0 at construction, an x of 100 becomes 120.
        aPosition.x *= SnowboardConst::WIDTH_RATIO / m_initRatio;
        text->GetTransform().SetPosition(aPosition);
    }
}

void SnowboardScoringComboSlider::SetActive(bool aActive) const
{
    if (engine::KitText* text = m_text.Get())
    {
        text->GetSceneObject().SetActive(aActive);
    }
}

void SnowboardScoringComboSlider::SetState(eState aState)
{
    switch (aState)
    {
        case eState::None:
            if (m_canSlide)
            {
                if (engine::KitText* text = m_text.Get())
                {
                    text->GetTransform().SetPosition(GetNonePosition());
                }
            }
            SetColor(m_initColor);
            SetActive(false);
            break;
        // Only restarts the clock; the label is placed and made visible by the next Update. A
        // wrong previous state is logged, but the change still goes through.
        case eState::SlidingIn:
            if (m_state != eState::None)
            {
                engine::Log::Warning("How can it slide without being none?");
            }
            m_timeCnt = 0.0f;
            break;
        case eState::Active:
            SetColor(m_initColor);
            if (m_canSlide)
            {
                PlaceAt(m_initPosition);
            }
            break;
        case eState::Fade:
            if (m_state != eState::Active)
            {
                engine::Log::Warning("How can it fade without being active?");
            }
            m_timeCnt = 0.0f;
            break;
        case eState::qty:
            break;
    }
    // Assigned last because the checks above need the state being left.
    m_state = aState;
}

void SnowboardScoringComboSlider::Update()
{
    if (m_state != eState::SlidingIn && m_state != eState::Fade)
    {
        return;
    }
    const float timeScale = engine::Time::TimeScale();
    // A stopped game holds the label where it is.
    if (timeScale <= 0.0f)
    {
        return;
    }
    m_timeCnt += engine::Time::DeltaTime();
    const float duration = m_state == eState::SlidingIn ? c_slideInTime : c_fadeTime;
    // The time scale shortens the span to be counted: at 0.5, half the duration in summed
    // DeltaTime completes it. A scale of 0 would divide by zero, hence the return above.
    const float progress = m_timeCnt / (timeScale * duration);
    if (m_state == eState::SlidingIn)
    {
        if (progress >= 1.0f)
        {
            SetState(eState::Active);
        }
        else if (m_canSlide)
        {
            // A straight blend: at progress 0.25 the label is a quarter of the way to its rest
            // position.
            PlaceAt(GetNonePosition() * (1.0f - progress) + m_initPosition * progress);
        }
        SetActive(true);
        return;
    }
    if (progress < 1.0f)
    {
        SetColor(engine::Color(m_initColor.r, m_initColor.g, m_initColor.b, 1.0f - progress));
        return;
    }
    SetColor(engine::Color(m_initColor.r, m_initColor.g, m_initColor.b, 0.0f));
    SetState(eState::None);
}

// A label still sliding passes through Active in the same call, which snaps it to its rest
// position and meets the check SetState makes before a fade. A fade already running is not
// restarted.
void SnowboardScoringComboSlider::ForceClear()
{
    if (m_state == eState::SlidingIn)
    {
        SetState(eState::Active);
    }
    if (m_state == eState::Active)
    {
        SetState(eState::Fade);
    }
}
