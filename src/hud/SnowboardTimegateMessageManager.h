#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "hud/SnowboardMessageQueue.h"
#include "hud/SnowboardScoringMessage.h"

#include <string>

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

// The boardercross time extensions beside the combo display: the gate's text and a
// glowing "+" seconds line, under the shared queue rules.
class SnowboardTimegateMessageManager : public SnowboardMessageQueue<SnowboardTimegateMessage>
{
    ENGINE_CLASS(SnowboardTimegateMessageManager)

public:
    static constexpr float BACKSPLASH_EXTRA_WIDTH = 0.05f;

    // What the display reads now: the text and the seconds line ("" when hidden).
    const std::string& ExtensionText() const { return m_text; }
    const std::string& SecondsText() const { return m_seconds; }
    // "+" and the localised seconds of a gain, as the seconds line reads it.
    static std::string SecondsLine(double aSecondsGained);

protected:
    void FindElements(const engine::SceneObject& aLayout) override;
    const EffectTable& Effects() const override;
    void Display(const SnowboardTimegateMessage& aMessage) override;
    void ClearDisplay() override;

private:
    void SetTexts(std::string aText, std::string aSeconds);
    // The elements a hide clip shrank come back at full size.
    void RestoreScales() const;

    engine::Ref<engine::KitText> m_TimeExtensionText;
    engine::Ref<engine::KitText> m_TimeExtensionSecondsText;
    engine::Ref<engine::SceneObject> m_TimeExtensionGlow;
    std::string m_text;
    std::string m_seconds;
};
