#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "hud/SnowboardMessageQueue.h"
#include "hud/SnowboardScoringMessage.h"

#include <string>

namespace engine
{
class KitButton;
class KitText;
class SceneObject;
} // namespace engine

// The centre message queue of a local player's HUD: a large text on a backsplash sized
// to it, with the points line below it, red for the negative messages; the queue rules
// and the effects' play are the shared ones.
class SnowboardScoringMessageManager : public SnowboardMessageQueue<SnowboardScoringMessage>
{
    ENGINE_CLASS(SnowboardScoringMessageManager)

public:
    static constexpr float BACKSPLASH_EXTRA_WIDTH = 0.05f;
    // The backsplash's width scale stays within these, whatever the text.
    static constexpr float BACKSPLASH_MIN_SCALE = 0.35f;
    static constexpr float BACKSPLASH_MAX_SCALE = 100.0f;

    void Start() override;

    static bool IsNegativeMessage(const SnowboardScoringMessage* aMessage);

    // What the display reads now: the large line, the points line (empty when hidden).
    const std::string& LargeText() const { return m_largeText; }
    const std::string& BottomText() const { return m_bottomText; }
    bool IsLargeTextRed() const { return m_red; }

protected:
    void FindElements(const engine::SceneObject& aLayout) override;
    const EffectTable& Effects() const override;
    void Display(const SnowboardScoringMessage& aMessage) override;
    void ClearDisplay() override;

private:
    void SetTexts(std::string aLarge, std::string aBottom);
    // The elements a hide clip shrank come back at full size.
    void RestoreScales() const;
    void FitBacksplash() const;

    engine::Ref<engine::KitText> m_largeMessageText;
    engine::Ref<engine::KitText> m_bottomMessageText;
    engine::Ref<engine::SceneObject> m_backsplashPivot;
    engine::Ref<engine::KitButton> m_backsplash;
    float m_backsplashInitWidth = 0.0f;
    std::string m_largeText;
    std::string m_bottomText;
    std::string m_pointsFormat;
    bool m_red = false;
};
