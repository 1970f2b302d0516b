#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine
{
class KitText;
}

class TqTextController;

// One label of the combo display: it slides in from a parked place left of its layout
// position when a combo bonus starts and fades out when it ends. The scoring display owns
// three and steps them each frame.
class SnowboardScoringComboSlider
{
public:
    enum class eState : std::int32_t
    {
        None = 0,
        SlidingIn = 1,
        Active = 2,
        Fade = 3,
        qty = 4,
    };

    static constexpr float c_leftOffsetMult = 2.0f;
    static constexpr float c_slideInTime = 0.2f;
    static constexpr float c_fadeTime = 0.2f;
    // The widest label given to any slider: every label parks the same distance left.
    static inline float s_maxWidth = 0.0f;

    SnowboardScoringComboSlider(engine::KitText* aText, bool aCanSlide);

    eState State() const { return m_state; }
    // Runs the new state's entry step, then keeps the state.
    void SetState(eState aState);
    // One frame of the slide or the fade, in real time whatever the game speed.
    void Update();
    void ForceClear();
    engine::Vector3 GetNonePosition() const;
    void SetColor(engine::Color aColor) const;

private:
    void PlaceAt(engine::Vector3 aPosition) const;
    void SetActive(bool aActive) const;

    bool m_canSlide = true;
    eState m_state = eState::None;
    engine::Ref<engine::KitText> m_text;
    engine::Ref<TqTextController> m_rrtext;
    engine::Vector3 m_initPosition;
    float m_initRatio = 1.0f;
    engine::Color m_initColor = engine::Color::White();
    float m_timeCnt = 0.0f;
};
