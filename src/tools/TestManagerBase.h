#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string_view>

// Base of the layout-style service test screens: the text-size buttons, the screen's own
// drawing and QUIT in the top-left flow, and the on-screen log console on the screen's
// object. The screen is drawn in every GUI pass while it is enabled.
class TestManagerBase : public engine::Component
{
    ENGINE_CLASS(TestManagerBase)

public:
    // A test button's height as a share of the screen height.
    static inline float GUILAYOUTBUTTONHEIGHT_PERCENT = 0.05f;
    static constexpr const char* TEXT_SIZE_KEY = "TEXT_SIZE";
    static constexpr float DEFAULT_TEXT_SIZE = 0.05f;
    static constexpr float MIN_TEXT_SIZE = 0.01f;
    static constexpr float MAX_TEXT_SIZE = 1.0f;
    static constexpr float TEXT_SIZE_STEP = 0.01f;

    // Clamped on read; stored as given, without flushing the stored settings.
    static float TextSize();
    static void SetTextSize(float aValue);
    // A layout button GUILAYOUTBUTTONHEIGHT_PERCENT of the screen high; true in the pass
    // that handles its tap.
    static bool Button(std::string_view aLabel);

    // Adds the log console; screens that override it call it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

protected:
    virtual void DrawGUI() = 0;
};
