#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class KitButton;
class KitText;
} // namespace engine

// The main menu's music banner: slides up from below the bottom edge, stays, and slides
// back down HIDE_TIMER seconds after it began to show.
class MusicBarController : public engine::Component
{
    ENGINE_CLASS(MusicBarController)

public:
    static constexpr float HIDDEN_OFFSET = -2.0f;
    static constexpr float HIDDEN_OFFSET_OVERSCAN = -4.0f;

    void Awake() override;

    void UpdateMusicText(const std::string& aText);
    void ShowText();
    void HideText();
    void TweenComplete();

    float HIDE_TIMER = 10.0f;
    float ANIM_TIMER = 1.0f;
    bool m_destroyOnComplete = false;
    engine::Ref<engine::KitText> m_musicText;
    engine::Ref<engine::KitButton> m_musicLogo;
    float m_offsetY = HIDDEN_OFFSET;

private:
    void SlideTo(float aFromY, float aToY);
};
